// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/textparse.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace vun {
namespace {

TEST(ParseNumber, ReadsTheWholeValueLikeAtoiAndSaturates) {
    const struct {
        const char* text;
        int value;
    } kCases[] = {
        {"320", 320},
        {"  \t320", 320},
        {"          320", 320},
        {"-17", -17},
        {"+7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"00000000000000042", 42},
    };
    for (const auto& c : kCases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

// Every line of a text read with one bound, and whether the reader met the end after each.
std::vector<std::string> readLines(std::string_view text, std::size_t bound, int reads) {
    LineReader in(text);
    std::vector<std::string> lines;
    for (int i = 0; i < reads; ++i) {
        lines.emplace_back(in.line(bound));
        if (in.atEnd()) lines.back() += "|end";
    }
    return lines;
}

TEST(LineReader, ReadsLinesWholeOrUpToTheirBound) {
    const struct {
        const char* text;
        std::size_t bound;
        std::vector<std::string> lines;
    } kCases[] = {
        // A carriage return goes only where a line feed follows it.
        {"a\r\nb\n\r\n\rc\r", kWholeLine, {"a", "b", "", "\rc\r|end"}},
        {"x\n", kWholeLine, {"x", "|end", "|end"}},
        {"", kWholeLine, {"|end"}},
        // A longer line continues as the next read; the line feed after a full bound is a line of
        // its own, and so is the carriage return when the bound ends before it.
        {"abcdef\ngh", 4, {"abcd", "ef", "gh|end"}},
        {"abcd\nef\n", 4, {"abcd", "", "ef", "|end"}},
        {"abc\r\nd", 3, {"abc", "", "d|end"}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(readLines(c.text, c.bound, static_cast<int>(c.lines.size())), c.lines)
            << '"' << c.text << "\" bound " << c.bound;
    }
}

TEST(LineReader, ReadsBytesAndSkipsAfterLines) {
    LineReader in("2\n\x01\xFF\n\nrest\n");
    EXPECT_EQ(in.line(), "2");
    EXPECT_EQ(in.byte(), 1);
    EXPECT_EQ(in.byte(), 0xFF);
    in.skip(2);
    in.skip(-5);
    EXPECT_EQ(in.line(), "rest");
    in.skip(1000);
    EXPECT_EQ(in.byte(), -1);
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.line(), "");
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
}  // namespace vun
