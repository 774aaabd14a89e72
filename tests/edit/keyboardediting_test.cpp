// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/keyboardediting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "edit/editfixture.h"
#include "edit/mouseediting.h"

namespace vun::test {
namespace {

using KeyboardEditingTest = EditTest;

struct MoveCase {
    const char* what;
    int x, y;
    int grid;
    EditKey key;
    int want_x, want_y;
};

// An 80 × 40 button on the default page, moved without Shift.
TEST_F(KeyboardEditingTest, CursorKeysMoveOneGridStepWithinThePage) {
    const MoveCase cases[] = {
        {"left edge", 59, 59, 20, EditKey::Left, 59, 59},
        {"away from the left edge", 59, 59, 20, EditKey::Right, 79, 59},
        {"right edge", 279, 59, 20, EditKey::Right, 279, 59},
        {"up to the top edge", 59, 59, 20, EditKey::Up, 59, 39},
        {"top edge", 59, 39, 20, EditKey::Up, 59, 39},
        {"down to the bottom edge", 59, 199, 20, EditKey::Down, 59, 219},
        {"bottom edge", 59, 219, 20, EditKey::Down, 59, 219},
        {"off the grid stays off it", 63, 57, 20, EditKey::Right, 83, 57},
        {"grid off", 100, 100, 1, EditKey::Left, 99, 100},
        {"grid step 0 from a file", 100, 100, 0, EditKey::Down, 100, 101},
        {"negative grid step from a file", 100, 100, -20, EditKey::Up, 100, 99},
        // Only the edge that leads the move must stay inside: a button over an edge comes back.
        {"over the right edge moves left", 300, 59, 20, EditKey::Left, 280, 59},
        {"over the right edge does not move right", 300, 59, 20, EditKey::Right, 300, 59},
        {"over the top edge moves down", 59, 10, 20, EditKey::Down, 59, 30},
        {"over the left edge moves right", 10, 59, 20, EditKey::Right, 30, 59},
        {"over the bottom edge moves up", 59, 235, 20, EditKey::Up, 59, 215},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        initDesign(design());
        design().page.grid_x = design().page.grid_y = c.grid;
        design().cur_button = addButton(c.x, c.y);
        EXPECT_EQ(flagsOf(keyDown(design(), clipboard, c.key, false)), "consumed");
        EXPECT_EQ(button(1).pos_x, c.want_x);
        EXPECT_EQ(button(1).pos_y, c.want_y);
        EXPECT_EQ(button(1).size_x, 80);
        EXPECT_EQ(button(1).size_y, 40);
    }
}

struct ResizeCase {
    EditKey key;
    int size;
    int want;
};

// The size grows while below 320 and shrinks while above 5; the page bounds play no part, so the
// button sits at the right and bottom edges.
TEST_F(KeyboardEditingTest, ShiftWithCursorKeysResizesWithinItsLimits) {
    const ResizeCase cases[] = {
        {EditKey::Up, 318, 320},
        {EditKey::Up, 320, 320},
        {EditKey::Up, 319, 321},
        {EditKey::Down, 6, 4},
        {EditKey::Down, 5, 5},
        {EditKey::Down, 320, 318},
        {EditKey::Right, 318, 320},
        {EditKey::Right, 320, 320},
        {EditKey::Left, 6, 4},
        {EditKey::Left, 5, 5},
        {EditKey::Up, INT_MIN, INT_MIN + 2},
        {EditKey::Down, INT_MAX, INT_MAX - 2},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key) << " size " << c.size);
        initDesign(design());
        const bool across = c.key == EditKey::Left || c.key == EditKey::Right;
        design().cur_button = addButton(279, 219, across ? c.size : 80, across ? 40 : c.size);
        EXPECT_EQ(flagsOf(keyDown(design(), clipboard, c.key, true)), "consumed");
        EXPECT_EQ(across ? button(1).size_x : button(1).size_y, c.want);
        EXPECT_EQ(across ? button(1).size_y : button(1).size_x, across ? 40 : 80);
        EXPECT_EQ(button(1).pos_x, 279);
        EXPECT_EQ(button(1).pos_y, 219);
    }
}

TEST_F(KeyboardEditingTest, CursorKeysWithoutACurrentButtonChangeNothing) {
    addButton(100, 100);
    const ButtonRecord before = button(0);
    for (const EditKey key : {EditKey::Left, EditKey::Right, EditKey::Up, EditKey::Down}) {
        for (const bool shift : {false, true}) {
            EXPECT_EQ(flagsOf(keyDown(design(), clipboard, key, shift)), "consumed");
        }
    }
    EXPECT_EQ(button(1).pos_x, 100);
    EXPECT_EQ(button(1).size_x, 80);
    EXPECT_EQ(button(0).pos_x, before.pos_x);
    EXPECT_EQ(button(0).size_x, before.size_x);
    EXPECT_EQ(button(0).size_y, before.size_y);
}

struct KeyCase {
    EditKey key;
    const char* flags;
    int lastbutton_after;
};

// The keys other than the cursor keys, with and without Shift, on button 1 of two.
TEST_F(KeyboardEditingTest, OtherKeysDoTheSameWithShift) {
    const KeyCase cases[] = {
        {EditKey::Delete, "consumed", 2}, {EditKey::G, "consumed", 3},
        {EditKey::S, "consumed", 3},      {EditKey::W, "consumed", 3},
        {EditKey::Escape, "consumed", 3}, {EditKey::Help, "consumed open_help", 3},
        {EditKey::Other, "", 3},
    };
    for (const KeyCase& c : cases) {
        for (const bool shift : {false, true}) {
            SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key) << " shift " << shift);
            initDesign(design());
            addButton(100, 100);
            addButton(200, 100);
            design().cur_button = 1;
            EXPECT_EQ(flagsOf(keyDown(design(), clipboard, c.key, shift)), c.flags);
            EXPECT_EQ(design().lastbutton, c.lastbutton_after);
            EXPECT_EQ(button(1).pos_x, c.lastbutton_after == 2 ? 200 : 100);
        }
    }
}

// Every key on designs whose numbers are the extremes a hand-edited file can carry: the sanitizers
// watch the arithmetic, and a centre never leaves the 32-bit range.
TEST_F(KeyboardEditingTest, ExtremeValuesStayDefined) {
    const int values[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 5, 320, INT_MAX - 1, INT_MAX};
    const EditKey keys[] = {EditKey::Left, EditKey::Right, EditKey::Up, EditKey::Down,
                            EditKey::G,    EditKey::S,     EditKey::W,  EditKey::Delete};
    for (const int v : values) {
        for (const int size : values) {
            SCOPED_TRACE(testing::Message() << "value " << v << " size " << size);
            initDesign(design());
            design().page.grid_x = design().page.grid_y = v;
            design().page.res_x = design().page.res_y = v;
            addButton(v, v, size, size);
            for (const EditKey key : keys) {
                for (const bool shift : {false, true}) {
                    design().cur_button = 1;
                    const ButtonRecord before = button(1);
                    const int count = design().lastbutton;
                    keyDown(design(), clipboard, key, shift);
                    if (key == EditKey::Delete) {
                        EXPECT_EQ(design().lastbutton, count - 1);
                        addButton(v, v, size, size);
                    } else if (key != EditKey::S && key != EditKey::W) {
                        // A move changes one coordinate by one step, a resize one size by 2.
                        const std::int64_t moved =
                            std::llabs(std::int64_t{button(1).pos_x} - before.pos_x) +
                            std::llabs(std::int64_t{button(1).pos_y} - before.pos_y) +
                            std::llabs(std::int64_t{button(1).size_x} - before.size_x) +
                            std::llabs(std::int64_t{button(1).size_y} - before.size_y);
                        EXPECT_TRUE(moved == 0 || moved == 2 || moved == std::max<std::int64_t>(v, 1))
                            << moved;
                    }
                }
            }
            design().cur_button = v;
            design().lastbutton = v;
            for (const EditKey key : keys) keyDown(design(), clipboard, key, false);
        }
    }
}

// A huge negative size passes the page test for any centre, so only the 32-bit range stops the move.
TEST_F(KeyboardEditingTest, MoveStopsAtTheEndOfTheIntegerRange) {
    design().page.res_x = INT_MAX;
    design().cur_button = addButton(INT_MAX - 5, 100, INT_MIN, 40);
    EXPECT_EQ(flagsOf(keyDown(design(), clipboard, EditKey::Right, false)), "consumed");
    EXPECT_EQ(button(1).pos_x, INT_MAX - 5);
    EXPECT_EQ(flagsOf(keyDown(design(), clipboard, EditKey::Left, false)), "consumed");
    EXPECT_EQ(button(1).pos_x, INT_MAX - 25);
}

}  // namespace
}  // namespace vun::test
