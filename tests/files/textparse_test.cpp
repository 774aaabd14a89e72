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

TEST(ForEachLine, DropsACarriageReturnOnlyBeforeALineFeed) {
    std::vector<std::string> lines;
    forEachLine("a\r\nb\n\r\n\rc\r", [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "\rc\r"}));
    lines.clear();
    forEachLine("x\n", [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(lines, (std::vector<std::string>{"x", ""}));
}

}  // namespace
}  // namespace vun
