// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/fieldvalues.h"

#include <gtest/gtest.h>

namespace vun::test {
namespace {

TEST(FieldNumberTest, ReadsSignedDecimalAndAnythingElseAsZero) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"  7", 7},
        {"-5", -5},
        {" -12", -12},
        {"", 0},
        {"-", 0},
        {"+5", 0},
        {"12a", 0},
        {"1 2", 0},
        {"7 ", 0},
        {"x", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(FieldTextTest, LineBreaksCrossAsCrLf) {
    EXPECT_EQ(designText(QStringLiteral("Pump\nOn")), "Pump\r\nOn");
    EXPECT_EQ(fieldText(std::string_view("Pump\r\nOn")), QStringLiteral("Pump\nOn"));
    EXPECT_EQ(designText(fieldText(std::string_view("a\r\nb\r\n"))), "a\r\nb\r\n");
}

TEST(FieldTextTest, TextsCrossThroughWindows1252) {
    EXPECT_EQ(designText(QStringLiteral("Größe €")),
              "Gr\xF6\xDF"
              "e \x80");
    EXPECT_EQ(designText(QStringLiteral("\u0101\u4E2D\U0001F600")), "???")
        << "characters that the code page lacks";
    EXPECT_EQ(designText(QStringLiteral("\x1A")), "\x1A") << "a control character that it has";
    // Bytes without a character of their own show as their counterparts and come back unchanged.
    const std::string unassigned = "\x81\x8D\x8F\x90\x9D\xA0";
    EXPECT_EQ(designText(fieldText(unassigned)), unassigned);
}

}  // namespace
}  // namespace vun::test
