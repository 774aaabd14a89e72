// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/paneltest.h"

#include <gtest/gtest.h>

#include <string>

namespace vun {
namespace {

using Kind = PanelTestStep::Kind;

TEST(PanelTest, ReadsEveryStepAndExpectationWithItsLine) {
    const struct {
        const char* line;
        Kind kind;
        std::int32_t a, b;
        std::uint32_t color;
        const char* name;
        const char* value;
    } kCases[] = {
        {"tap 59,39", Kind::Tap, 59, 39, 0, "", ""},
        {"  tap -1, 7  # beside the page", Kind::Tap, -1, 7, 0, "", ""},
        {"key 40", Kind::Key, 40, 0, 0, "", ""},
        {"set level=99", Kind::Set, 99, 0, 0, "level", "99"},
        {"memory 540=1", Kind::Memory, 540, 1, 0, "", ""},
        {"power-cycle", Kind::PowerCycle, 0, 0, 0, "", ""},
        {"reset\r", Kind::Reset, 0, 0, 0, "", ""},
        {"expect cell 540 = 1", Kind::ExpectCell, 540, 1, 0, "", ""},
        {"expect variable label = \"Pump on\"", Kind::ExpectVariable, 0, 0, 0, "label", "\"Pump on\""},
        {"expect pixel 25,25 = #00ff80", Kind::ExpectPixel, 25, 25, 0x00FF80, "", ""},
        {"expect picture pictures/on.png", Kind::ExpectPicture, 0, 0, 0, "pictures/on.png", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        const auto read = readPanelTest(std::string("# a test\n\n") + c.line + "\n");
        ASSERT_TRUE(std::holds_alternative<std::vector<PanelTestStep>>(read)) << std::get<std::string>(read);
        const auto& steps = std::get<std::vector<PanelTestStep>>(read);
        ASSERT_EQ(steps.size(), 1u);
        const PanelTestStep& s = steps.front();
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.line, 3);
        EXPECT_EQ(s.a, c.a);
        EXPECT_EQ(s.b, c.b);
        EXPECT_EQ(s.color, c.color);
        EXPECT_EQ(s.name, c.name);
        if (c.kind == Kind::ExpectVariable) {
            EXPECT_EQ(s.value, c.value);
        }
    }
}

TEST(PanelTest, NamesTheLineThatDoesNotRead) {
    const struct {
        const char* line;
        const char* error;
    } kCases[] = {
        {"tap 59", "line 2: write tap X,Y"},
        {"key forty", "line 2: write key N"},
        {"set level", "line 2: write set NAME=VALUE"},
        {"set level=high", "line 2: write set NAME=VALUE"},
        {"memory 12=1", "line 2: the panel's cells are 500 to 755"},
        {"reset now", "line 2: write reset"},
        {"expect cell 540", "line 2: write expect cell CELL = VALUE"},
        {"expect pixel 1,1 = green", "line 2: write expect pixel X,Y = #RRGGBB"},
        {"expect picture", "line 2: write expect picture FILE.png"},
        {"expect colour 1", "line 2: no step \"expect colour 1\""},
        {"press 40", "line 2: no step \"press 40\""},
    };
    for (const auto& c : kCases) {
        const auto read = readPanelTest(std::string("power-cycle\n") + c.line);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.line;
        EXPECT_EQ(std::get<std::string>(read), c.error);
    }
}

}  // namespace
}  // namespace vun
