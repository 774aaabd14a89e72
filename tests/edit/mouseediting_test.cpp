// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/mouseediting.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "edit/editfixture.h"
#include "edit/editsupport.h"

namespace vun::test {
namespace {

using MouseEditingTest = EditTest;

TEST_F(MouseEditingTest, PressAndFirstMoveOfTheWorkedExample) {
    const int slot = addButton(50, 50);

    EXPECT_EQ(flagsOf(leftPress(design(), 54, 54)), "consumed");
    EXPECT_EQ(design().grab_dx, 4);
    EXPECT_EQ(design().grab_dy, 4);
    EXPECT_EQ(design().cur_button, slot);
    EXPECT_EQ(design().drag_button, slot);

    EXPECT_EQ(flagsOf(mouseMove(design(), 55, 54)), "consumed");
    EXPECT_EQ(button(slot).pos_x, 59);
    EXPECT_EQ(button(slot).pos_y, 59);
    EXPECT_EQ(flagsOf(mouseMove(design(), 56, 54)), "");

    EXPECT_EQ(flagsOf(leftRelease(design())), "");
    EXPECT_EQ(design().drag_button, 0);
    EXPECT_EQ(design().cur_button, slot);
    EXPECT_EQ(flagsOf(mouseMove(design(), 150, 150)), "");
    EXPECT_EQ(button(slot).pos_x, 59);
}

// Sweeping the mouse over the whole canvas and far beyond it on one axis visits every grid line
// on which the button fits the page, and no other centre.
TEST_F(MouseEditingTest, DragReachesEveryGridLineInsideThePage) {
    const int slot = addButton(50, 50);
    leftPress(design(), 54, 54);
    mouseMove(design(), 55, 54);
    std::set<int> xs;
    std::set<int> ys;
    for (int m = -100; m <= 2200; ++m) {
        mouseMove(design(), m, 54);
        xs.insert(button(slot).pos_x);
    }
    for (int m = 2200; m >= -100; --m) {
        mouseMove(design(), 54, m);
        ys.insert(button(slot).pos_y);
    }
    std::set<int> expected_x;
    for (int x = 59; x <= 279; x += 20) expected_x.insert(x);
    std::set<int> expected_y;
    for (int y = 39; y <= 219; y += 20) expected_y.insert(y);
    EXPECT_EQ(xs, expected_x);
    EXPECT_EQ(ys, expected_y);
}

struct DragCase {
    const char* what;
    int x, y;            // centre before the press, which grabs it 4 pixels right and below
    int mx, my;          // where the mouse moves
    int want_x, want_y;  // centre after the move
};

// Each axis moves only where the button then stays inside the page; the mouse far off the canvas
// looks up the table's first or last entry.
TEST_F(MouseEditingTest, DragStepKeepsTheAxisThatWouldLeaveThePage) {
    const DragCase cases[] = {
        {"left edge", 59, 59, 43, 103, 59, 99},
        {"top edge", 59, 59, 103, 23, 99, 59},
        {"right edge", 279, 99, 313, 143, 279, 139},
        {"bottom edge", 99, 219, 143, 243, 139, 219},
        {"far right and below", 279, 219, INT_MAX, INT_MAX, 279, 219},
        {"far left and above", 59, 39, INT_MIN, INT_MIN, 59, 39},
        {"just past the last table entry", 99, 99, 2014, 103, 99, 99},
        {"far right, moving down", 99, 99, INT_MAX, 143, 99, 139},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        initDesign(design());
        const int slot = addButton(c.x, c.y);
        leftPress(design(), c.x + 4, c.y + 4);
        mouseMove(design(), c.mx, c.my);
        EXPECT_EQ(button(slot).pos_x, c.want_x);
        EXPECT_EQ(button(slot).pos_y, c.want_y);
    }
}

TEST_F(MouseEditingTest, WithTheGridOffABargraphFollowsThePixel) {
    design().page.grid_x = design().page.grid_y = 1;
    for (int i = 0; i < kSnapSize; ++i) design().snap_x[i] = design().snap_y[i] = i;
    const int slot = addBargraph(100, 100, 72, 20);

    EXPECT_EQ(flagsOf(leftPress(design(), 110, 106)), "consumed");
    EXPECT_EQ(design().drag_bargraph, slot);
    EXPECT_EQ(flagsOf(mouseMove(design(), 111, 109)), "consumed");
    EXPECT_EQ(bargraph(slot).pos_x, 101);
    EXPECT_EQ(bargraph(slot).pos_y, 103);
}

struct PickCase {
    const char* what;
    int mx, my;
    ObjectKind kind;
    int slot;
};

// Buttons 1 and 2 overlap, 2 with the higher key (drawn on top); bargraph 1 lies over button 3 and
// overlaps bargraph 2; button 4 has a key the canvas does not draw; the free slots cover (250, 200).
TEST_F(MouseEditingTest, PickOrder) {
    addButton(100, 100, 80, 40, 40);
    addButton(120, 100, 80, 40, 41);
    addButton(200, 100, 80, 40, 42);
    addButton(60, 200, 40, 20, 300);
    addBargraph(200, 100, 72, 20);
    addBargraph(210, 100, 72, 20);
    ButtonRecord& free_button = button(design().lastbutton);
    free_button = button(1);
    free_button.pos_x = 250;
    free_button.pos_y = 200;
    BargraphRecord& free_bargraph = bargraph(design().lastbargraph);
    free_bargraph = bargraph(1);
    free_bargraph.pos_x = 250;
    free_bargraph.pos_y = 200;

    const PickCase cases[] = {
        {"lower slot over higher key", 104, 104, ObjectKind::Button, 1},
        {"only the upper button", 154, 104, ObjectKind::Button, 2},
        {"left edge included", 64, 104, ObjectKind::Button, 1},
        {"left of the edge", 63, 104, ObjectKind::None, 0},
        {"right edge included", 164, 104, ObjectKind::Button, 2},
        {"bargraph over button", 204, 104, ObjectKind::Bargraph, 1},
        {"lower bargraph slot first", 184, 104, ObjectKind::Bargraph, 1},
        {"only the second bargraph", 244, 104, ObjectKind::Bargraph, 2},
        {"button under a bargraph, beside it", 204, 118, ObjectKind::Button, 3},
        {"key outside 0 … 255", 64, 204, ObjectKind::Button, 4},
        {"free slots", 254, 204, ObjectKind::None, 0},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PickedObject picked = pickObject(design(), c.mx, c.my);
        EXPECT_EQ(picked.kind, c.kind);
        EXPECT_EQ(picked.slot, c.slot);
    }
}

struct HitCase {
    int mx, x, w;
    bool hit;
};

// One axis at a time: the other coordinates always hit.
TEST(HitTest, OuterRectangleWithHalvesRoundedTowardZero) {
    const HitCase cases[] = {
        {64, 100, 80, true},
        {144, 100, 80, true},
        {63, 100, 80, false},
        {145, 100, 80, false},
        {144, 100, 81, true},
        {145, 100, 81, false},
        {104, 100, 1, true},
        {105, 100, 1, false},
        {104, 100, 0, true},
        {104, 100, -80, false},
        {INT_MAX, INT_MAX, INT_MAX, true},
        {INT_MIN, INT_MIN, INT_MAX, true},
        {INT_MIN, INT_MAX, INT_MAX, false},
        {INT_MAX, INT_MIN, INT_MIN, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mx " << c.mx << " x " << c.x << " w " << c.w);
        EXPECT_EQ(hitsObject(c.mx, 14, c.x, 10, c.w, 2), c.hit);
        EXPECT_EQ(hitsObject(14, c.mx, 10, c.x, 2, c.w), c.hit);
    }
}

TEST_F(MouseEditingTest, LeftPressOnEmptyCanvasDeselects) {
    addButton(100, 100);
    leftPress(design(), 104, 104);
    leftRelease(design());

    EXPECT_EQ(flagsOf(leftPress(design(), 300, 200)), "");
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(design().drag_button, 0);
}

TEST_F(MouseEditingTest, PickingTheCurrentObjectAgainGrabsItWhereItIsPressed) {
    const int slot = addButton(100, 100);
    leftPress(design(), 104, 104);
    leftRelease(design());
    EXPECT_EQ(flagsOf(leftPress(design(), 110, 104)), "consumed");
    EXPECT_EQ(design().grab_dx, 10);
    EXPECT_EQ(design().cur_button, slot);
}

struct RightClickCase {
    const char* what;
    int mx, my;
    const char* press;
    const char* release;
    int cur_button, cur_bargraph;
};

TEST_F(MouseEditingTest, RightClickAsksForTheWindowOfWhatItPicks) {
    const RightClickCase cases[] = {
        {"button", 104, 104,
         "consumed show_button_window hide_selection_window "
         "hide_bargraph_window",
         "", 1, 0},
        {"bargraph", 204, 204,
         "consumed show_bargraph_window "
         "hide_selection_window hide_button_window",
         "", 0, 1},
        {"empty canvas", 300, 30, "", "show_selection_window", 0, 0},
    };
    for (const RightClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        initDesign(design());
        addButton(100, 100);
        addBargraph(200, 200, 72, 20);
        EXPECT_EQ(flagsOf(rightPress(design(), c.mx, c.my)), c.press);
        EXPECT_EQ(design().cur_button, c.cur_button);
        EXPECT_EQ(design().cur_bargraph, c.cur_bargraph);
        EXPECT_EQ(design().drag_button, 0);
        EXPECT_EQ(design().drag_bargraph, 0);
        EXPECT_EQ(flagsOf(rightRelease(design())), c.release);
        EXPECT_EQ(flagsOf(mouseMove(design(), 150, 50)), "");
    }
}

// A drag whose release was lost (the release went to a window that opened meanwhile) ends with the
// next press instead of moving the old object together with the new one.
TEST_F(MouseEditingTest, NextPressEndsADragWhoseReleaseWasLost) {
    const int bar = addBargraph(200, 200, 72, 20);
    const int slot = addButton(99, 99);
    leftPress(design(), 204, 204);
    EXPECT_EQ(design().drag_bargraph, bar);

    leftPress(design(), 103, 103);
    EXPECT_EQ(design().drag_bargraph, 0);
    EXPECT_EQ(design().cur_bargraph, 0);
    EXPECT_EQ(design().drag_button, slot);
    // The button stays on its grid line, so a stale bargraph drag would take the step.
    EXPECT_EQ(flagsOf(mouseMove(design(), 103, 103)), "");
    EXPECT_EQ(bargraph(bar).pos_x, 200);
    EXPECT_EQ(bargraph(bar).pos_y, 200);
}

// Every mouse rule on designs whose numbers are the extremes a hand-edited file can carry; the
// sanitizers watch the arithmetic and the table accesses.
TEST_F(MouseEditingTest, ExtremeValuesStayDefined) {
    const int values[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 2, INT_MAX - 1, INT_MAX};
    const int points[] = {INT_MIN, -1, 0, 4, 150, 2003, INT_MAX};
    for (const int v : values) {
        SCOPED_TRACE(v);
        initDesign(design());
        addButton(v, v, v, v);
        addButton(100, 100, v, v);
        addBargraph(v, 100, v, 20);
        design().page.grid_x = design().page.grid_y = v;
        design().page.res_x = design().page.res_y = v;
        rebuildSnapTables(design());
        const auto selectionIsAnObject = [this] {
            EXPECT_TRUE(design().cur_button == 0 || isButtonSlot(design(), design().cur_button));
            EXPECT_TRUE(design().cur_bargraph == 0 || isBargraphSlot(design(), design().cur_bargraph));
        };
        for (const int p : points) {
            for (const int q : points) {
                leftPress(design(), p, q);
                selectionIsAnObject();
                for (const int m : points) mouseMove(design(), m, q);
                leftRelease(design());
                EXPECT_EQ(design().drag_button + design().drag_bargraph, 0) << "a release ends every drag";
                rightPress(design(), q, p);
                rightRelease(design());
                selectionIsAnObject();
                EXPECT_EQ(design().lastbutton, 3) << "the mouse never adds or removes an object";
            }
        }
        design().drag_button = design().drag_bargraph = v;
        design().grab_dx = design().grab_dy = v;
        for (const int m : points) mouseMove(design(), m, m);
        design().lastbutton = design().lastbargraph = v;
        for (const int p : points) leftPress(design(), p, p);
    }
}

}  // namespace
}  // namespace vun::test
