// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/windowrules.h"

#include <gtest/gtest.h>

namespace vun::test {
namespace {

// The limits of the fields of the property windows, at and around each boundary: what is stored
// and whether the status bar is told.
TEST(WindowRules, FieldsStoreWithinTheirLimitsAndTellOfTheRest) {
    const struct {
        const char* what;
        int typed;
        int stored;
        bool noted;
    } keys[] = {{"key -1", -1, 0, true},
                {"key 0", 0, 0, false},
                {"key 255", 255, 255, false},
                {"key 256", 256, 0, true}};
    for (const auto& c : keys) {
        ButtonRecord b;
        b.key = 40;
        b.style_status = 1;
        const std::optional<RuleNote> note = applyKeyField(b, c.typed);
        EXPECT_EQ(b.key, c.stored) << c.what;
        EXPECT_EQ(note.has_value(), c.noted) << c.what;
        EXPECT_EQ(b.style_status, c.typed == 0 ? 0 : 1) << c.what << ": a typed 0 switches the state off";
    }

    PageSettings page;  // 320 × 240
    const struct {
        int typed;
        int stored;
    } widths[] = {{3, 50}, {4, 4}, {320, 320}, {321, 50}};
    for (const auto& c : widths) {
        ButtonRecord b;
        b.size_x = 50;
        b.size_y = 60;
        const std::vector<RuleNote> notes = applySizeFields(b, c.typed, 999, page);
        EXPECT_EQ(b.size_x, c.stored) << c.typed;
        EXPECT_EQ(b.size_y, 60) << c.typed << ": the other field is checked too, against its own side";
        EXPECT_EQ(notes.size(), c.stored == c.typed ? 1u : 2u) << c.typed;
    }

    const struct {
        int typed;
        int stored;
    } grids[] = {{1, kDefaultGridStep}, {2, 2}, {160, 160}, {161, kDefaultGridStep}};
    for (const auto& c : grids) {
        Design d;
        initDesign(d);
        std::vector<RuleNote> notes;
        setGridSteps(d, c.typed, 120, notes);
        EXPECT_EQ(d.page.grid_x, c.stored) << c.typed;
        EXPECT_EQ(d.page.grid_y, 120) << "half of 240";
        EXPECT_EQ(notes.size(), c.stored == c.typed ? 0u : 1u) << c.typed;
    }

    const struct {
        int typed;
        int stored;
    } pages[] = {{69, kDefaultPageWidth}, {70, 70}, {1024, 1024}, {1025, kDefaultPageWidth}};
    for (const auto& c : pages) {
        Design d;
        initDesign(d);
        std::vector<RuleNote> notes;
        resizePage(d, c.typed, 240, notes);
        EXPECT_EQ(d.page.res_x, c.stored) << c.typed;
        EXPECT_EQ(notes.size(), c.stored == c.typed ? 0u : 1u) << c.typed;
    }
}

TEST(WindowRules, EnterAppliesItsFieldsInOrderOrNothing) {
    PageSettings page;
    ButtonRecord b;
    b.style_status = 1;
    const ButtonRecord before = b;
    EXPECT_EQ(applyButtonEnter(b, {0, 500, "x", 1, 2}, page), EnterRefusal::Width);
    EXPECT_EQ(applyButtonEnter(b, {1, 241, "x", 1, 2}, page), EnterRefusal::Height);
    EXPECT_TRUE(b == before) << "a refused Enter stores nothing";
    EXPECT_EQ(applyButtonEnter(b, {1, 240, "Go", 14, 3}, page), EnterRefusal::None);
    EXPECT_EQ(b.size_x, 1);
    EXPECT_EQ(b.size_y, 240);
    EXPECT_EQ(b.text, (OnOffPair<std::string>{"", "Go"})) << "in the state shown";
    EXPECT_EQ(b.textlinedistance[1], 14);
    EXPECT_EQ(b.bitmap[1], 3);

    ButtonRecord t;
    t.size_x = 40;
    EXPECT_FALSE(stepButtonSize(t, 0, true, true)) << "the template has no size to step";
    EXPECT_TRUE(stepButtonSize(t, 1, true, true));
    EXPECT_EQ(t.size_x, 40 + kResizeStep);
}

// The text field leaves a double quote out, which would end the text's string in the script,
// and makes every line break CR LF, whichever of CR and LF a paste brought.
TEST(WindowRules, TheTextFieldTakesNoQuoteAndEveryLineBreakAsCrLf) {
    const struct {
        std::string_view typed;
        std::string_view stored;
        bool quote_left_out;
    } cases[] = {
        {"Pump\r\non", "Pump\r\non", false},
        {"say \"hi\"", "say hi", true},
        {"one\ntwo", "one\r\ntwo", false},
        {"one\rtwo", "one\r\ntwo", false},
        {"\r\r\n\n", "\r\n\r\n\r\n", false},
        {"end\r", "end\r\n", false},
        {"\"", "", true},
    };
    for (const auto& c : cases) {
        const TextFieldEntry entry = buttonTextFromField(c.typed);
        EXPECT_EQ(entry.text, c.stored) << c.typed;
        EXPECT_EQ(entry.quote_left_out, c.quote_left_out) << c.typed;
    }
}

TEST(WindowRules, AnySaveStatusAboveZeroSavesTheState) {
    for (const auto& [status, saves] : {std::pair{-1, false}, {0, false}, {1, true}, {2, true}}) {
        ButtonRecord b;
        b.save_status = status;
        EXPECT_EQ(savesState(b), saves) << status;
    }
}

}  // namespace
}  // namespace vun::test
