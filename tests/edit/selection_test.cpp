// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/selection.h"

#include <gtest/gtest.h>

#include <string>

#include "edit/editfixture.h"
#include "edit/mouseediting.h"
#include "edit/smartguides.h"

namespace vun::test {
namespace {

// Three buttons in a row and a bargraph below them.
class SelectionTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        addButton(50, 50, 40, 20);
        addButton(100, 50, 40, 20);
        addButton(150, 50, 40, 20);
        addBargraph(100, 150, 72, 20);
    }
    // The selection as "b1 b3 g1", the current object marked with a star.
    std::string selection() {
        std::string text;
        const SelectedObjects objects = selectedObjects(design());
        const auto add = [&text](char kind, int slot, bool current) {
            if (!text.empty()) text += ' ';
            text += kind + std::to_string(slot) + (current ? "*" : "");
        };
        for (const int s : objects.buttons) add('b', s, s == design().cur_button);
        for (const int s : objects.bargraphs) add('g', s, s == design().cur_bargraph);
        return text;
    }
    static constexpr int kOffset = kPageOffset;
};

TEST_F(SelectionTest, ShiftClickAddsAndTakesAwayWithoutADrag) {
    leftPress(design(), 100 + kOffset, 50 + kOffset);
    leftRelease(design());
    EXPECT_EQ(selection(), "b2*");
    EXPECT_TRUE(shiftLeftPress(design(), 150 + kOffset, 50 + kOffset).consumed);
    EXPECT_EQ(selection(), "b2* b3");
    EXPECT_EQ(design().drag_button, 0);
    shiftLeftPress(design(), 100 + kOffset, 150 + kOffset);
    EXPECT_EQ(selection(), "b2* b3 g1");
    EXPECT_EQ(selectedCount(design()), 3);
    // Taking the current one away makes the first in pick order current: bargraphs first.
    shiftLeftPress(design(), 100 + kOffset, 50 + kOffset);
    EXPECT_EQ(selection(), "b3 g1*");
    shiftLeftPress(design(), 150 + kOffset, 50 + kOffset);
    EXPECT_EQ(selection(), "g1*");
    EXPECT_EQ(flagsOf(shiftLeftPress(design(), 300 + kOffset, 220 + kOffset)), "") << "empty canvas";
    EXPECT_EQ(selection(), "g1*");
}

TEST_F(SelectionTest, RubberBandSelectsWhatLiesWhollyInside) {
    // Outer rectangles 30 … 70, 80 … 120 and 130 … 170 across, 40 … 60 down.
    selectInside(design(), PageRect{30, 40, 120, 60}, false);
    EXPECT_EQ(selection(), "b1* b2");
    selectInside(design(), PageRect{31, 40, 200, 60}, false);
    EXPECT_EQ(selection(), "b2* b3") << "an edge outside leaves the object out";
    selectInside(design(), PageRect{0, 100, 319, 239}, true);
    EXPECT_EQ(selection(), "b2* b3 g1") << "Shift adds and keeps the current one";
    selectInside(design(), PageRect{0, 0, 5, 5}, false);
    EXPECT_EQ(selection(), "");
    EXPECT_EQ(design().cur_button, 0);
}

TEST_F(SelectionTest, SelectAllKeepsTheCurrentAndAPressElsewhereClears) {
    design().cur_button = 3;
    selectAll(design());
    EXPECT_EQ(selection(), "b1 b2 b3* g1");
    leftPress(design(), 300 + kOffset, 220 + kOffset);
    EXPECT_EQ(selection(), "");
    selectAll(design());
    EXPECT_EQ(selection(), "b1 b2 b3 g1*");
    rightPress(design(), 50 + kOffset, 50 + kOffset);
    EXPECT_EQ(selection(), "b1*");
}

TEST_F(SelectionTest, AUndoneTableLeavesNoSelectionPastItsCount) {
    selectAll(design());
    design().lastbutton = 2;
    EXPECT_EQ(selectedCount(design()), 2);
    dropVacantSelection(design());
    design().lastbutton = 4;
    EXPECT_EQ(selection(), "b1 g1*");
}

TEST_F(SelectionTest, APressOnASelectedObjectDragsTheWholeSelection) {
    selectInside(design(), PageRect{0, 0, 319, 239}, false);
    EXPECT_EQ(flagsOf(leftPress(design(), 150 + kOffset, 50 + kOffset)), "consumed");
    EXPECT_EQ(design().drag_button, 3);
    EXPECT_EQ(selection(), "b1 b2 b3 g1*");
    // Grid 20: the grabbed button goes to 179 across, 59 down; the others keep their offsets.
    mouseMove(design(), 180 + kOffset, 60 + kOffset);
    EXPECT_EQ(button(3).pos_x, 179);
    EXPECT_EQ(button(1).pos_x, 79);
    EXPECT_EQ(bargraph(1).pos_x, 129);
    EXPECT_EQ(bargraph(1).pos_y, 159);
    // 319 across would take the selection's right edge to 339, so that axis keeps while down goes on.
    mouseMove(design(), 310 + kOffset, 80 + kOffset);
    EXPECT_EQ(button(3).pos_x, 179);
    EXPECT_EQ(button(3).pos_y, 79);
    EXPECT_EQ(bargraph(1).pos_y, 179);
    // The bargraph's bottom edge is the one that stops the selection going further down.
    mouseMove(design(), 180 + kOffset, 120 + kOffset);
    EXPECT_EQ(button(3).pos_y, 119);
    EXPECT_EQ(bargraph(1).pos_y, 219);
    mouseMove(design(), 180 + kOffset, 140 + kOffset);
    EXPECT_EQ(bargraph(1).pos_y, 219);
    EXPECT_EQ(button(3).pos_y, 119);
}

TEST_F(SelectionTest, SnappingToObjectsTakesTheNearestLineInPlaceOfTheGrid) {
    // Lines across: buttons 30 50 70, 80 100 120, the bargraph 64 100 136, the page's centre 159;
    // down: the buttons 40 50 60. Button 3 is grabbed at its centre.
    leftPress(design(), 150 + kOffset, 50 + kOffset);
    const DragSnap snap{true, 4};
    const auto dragTo = [&](int x, int y, const DragSnap& s) {
        mouseMove(design(), x + kOffset, y + kOffset, s);
    };
    struct Case {
        const char* what;
        int x, y;
        DragSnap snap;
        int want_x, want_y;
    };
    const Case cases[] = {
        {"no line near across: the grid; the row down", 193, 50, snap, 199, 50},
        {"left edge 137 onto the bargraph's right 136, nearer than the centre", 157, 50, snap, 156, 50},
        {"centre onto the page's centre, nearer than an edge 4 away", 160, 50, snap, 159, 50},
        {"snapping off: the grid on both axes", 157, 50, DragSnap{}, 159, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragTo(c.x, c.y, c.snap);
        EXPECT_EQ(button(3).pos_x, c.want_x);
        EXPECT_EQ(button(3).pos_y, c.want_y);
    }
    dragTo(160, 50, snap);
    EXPECT_EQ(
        guideLines(design()),
        (std::vector<GuideLine>{
            {Axis::Horizontal, 159}, {Axis::Vertical, 40}, {Axis::Vertical, 50}, {Axis::Vertical, 60}}));
    leftRelease(design());
    EXPECT_TRUE(guideLines(design()).empty());
}

}  // namespace
}  // namespace vun::test
