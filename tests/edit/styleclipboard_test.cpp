// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/styleclipboard.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "edit/editfixture.h"
#include "edit/mouseediting.h"

namespace vun::test {
namespace {

using StyleClipboardTest = EditTest;

// Gives a button a value of its own in every field, derived from `seed`.
void giveDistinctValues(ButtonRecord& b, int seed) {
    b.key = seed;
    b.name = "name" + std::to_string(seed);
    b.pos_x = seed + 1;
    b.pos_y = seed + 2;
    b.size_x = seed + 3;
    b.size_y = seed + 4;
    b.style_status = 1;
    b.save_status = 1;
    b.style_form = {seed + 5, seed + 6};
    b.style_color1 = {seed + 7, seed + 8};
    b.style_color2 = {seed + 9, seed + 10};
    b.bitmap = {seed + 11, seed + 12};
    b.bitmap_color = {seed + 13, seed + 14};
    b.textstyle = {seed + 15, seed + 16};
    b.textcolor = {seed + 17, seed + 18};
    b.textlinedistance = {seed + 19, seed + 20};
    b.text = {"off" + std::to_string(seed), "on" + std::to_string(seed)};
}

void expectStyleOf(const ButtonRecord& b, const ButtonRecord& source) {
    EXPECT_EQ(b.style_form, source.style_form);
    EXPECT_EQ(b.style_color1, source.style_color1);
    EXPECT_EQ(b.style_color2, source.style_color2);
    EXPECT_EQ(b.bitmap_color, source.bitmap_color);
    EXPECT_EQ(b.textstyle, source.textstyle);
    EXPECT_EQ(b.textcolor, source.textcolor);
    EXPECT_EQ(b.textlinedistance, source.textlinedistance);
}

// Everything S and W never give: position, key, name, texts, bitmaps and both statuses.
void expectOwnFieldsOf(const ButtonRecord& b, const ButtonRecord& before) {
    EXPECT_EQ(b.key, before.key);
    EXPECT_EQ(b.name, before.name);
    EXPECT_EQ(b.pos_x, before.pos_x);
    EXPECT_EQ(b.pos_y, before.pos_y);
    EXPECT_EQ(b.style_status, before.style_status);
    EXPECT_EQ(b.save_status, before.save_status);
    EXPECT_EQ(b.bitmap, before.bitmap);
    EXPECT_EQ(b.text, before.text);
}

TEST_F(StyleClipboardTest, GetThenApplyCopiesStyleAndSizeOnly) {
    giveDistinctValues(button(addButton(0, 0)), 100);
    giveDistinctValues(button(addButton(0, 0)), 200);
    const ButtonRecord source = button(1);
    const ButtonRecord target = button(2);

    design().cur_button = 1;
    EXPECT_EQ(flagsOf(GetStyleAndSize(design(), clipboard)), "consumed");
    design().cur_button = 2;
    EXPECT_EQ(flagsOf(ApplyStyle(design(), clipboard)), "consumed");
    expectStyleOf(button(2), source);
    EXPECT_EQ(button(2).size_x, target.size_x);
    EXPECT_EQ(flagsOf(ApplySize(design(), clipboard)), "consumed");
    EXPECT_EQ(button(2).size_x, source.size_x);
    EXPECT_EQ(button(2).size_y, source.size_y);
    expectOwnFieldsOf(button(2), target);
}

TEST_F(StyleClipboardTest, ApplyBeforeAnyGetGivesTheClipboardsZeros) {
    design().cur_button = addButton(100, 100);
    const ButtonRecord before = button(1);
    ApplyStyle(design(), clipboard);
    expectStyleOf(button(1), ButtonRecord{});
    EXPECT_EQ(button(1).size_x, 80);
    ApplySize(design(), clipboard);
    EXPECT_EQ(button(1).size_x, 0);
    EXPECT_EQ(button(1).size_y, 0);
    expectOwnFieldsOf(button(1), before);
}

// With no button current S and W give to the template slot, which the next insert copies.
TEST_F(StyleClipboardTest, ApplyWithoutACurrentButtonGivesToTheTemplate) {
    ButtonRecord& source = button(addButton(100, 100));
    giveDistinctValues(source, 300);
    design().cur_button = 1;
    GetStyleAndSize(design(), clipboard);
    design().cur_button = 0;
    const ButtonRecord before = button(0);

    // The template is not in the project file: nothing for a close to ask about.
    EXPECT_EQ(flagsOf(ApplyStyle(design(), clipboard)), "consumed");
    EXPECT_EQ(flagsOf(ApplySize(design(), clipboard)), "consumed");
    expectStyleOf(button(0), source);
    EXPECT_EQ(button(0).size_x, source.size_x);
    expectOwnFieldsOf(button(0), before);
}

TEST_F(StyleClipboardTest, GetWithoutACurrentButtonKeepsTheClipboard) {
    clipboard.width = 7;
    clipboard.style_form = {3, 4};
    addButton(100, 100);
    EXPECT_EQ(flagsOf(GetStyleAndSize(design(), clipboard)), "consumed");
    EXPECT_EQ(clipboard.width, 7);
    EXPECT_EQ(clipboard.style_form, (OnOffPair<int>{3, 4}));
}

TEST_F(StyleClipboardTest, DeleteFromTheMiddleMovesTheLaterButtonsDown) {
    for (int i = 1; i <= 3; ++i) giveDistinctValues(button(addButton(0, 0)), 100 * i);
    const ButtonRecord third = button(3);
    design().cur_button = 2;

    EXPECT_EQ(flagsOf(deleteCurrentButton(design())), "consumed");
    EXPECT_EQ(design().lastbutton, 3);
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(button(1).key, 100);
    EXPECT_EQ(button(2).key, third.key);
    EXPECT_EQ(button(2).name, third.name);
    EXPECT_EQ(button(2).text, third.text);
    expectStyleOf(button(2), third);

    EXPECT_EQ(flagsOf(deleteCurrentButton(design())), "consumed");
    EXPECT_EQ(design().lastbutton, 3);
}

// Slots 1 … 299 all hold buttons; deleting the last one or the first stays inside the table, and
// so does a count past the table that no file can give.
TEST_F(StyleClipboardTest, DeleteInAFullTableStaysInsideIt) {
    for (int i = 1; i < kSlots; ++i) addButton(i, i, 10, 10, i);
    design().cur_button = kSlots - 1;
    deleteCurrentButton(design());
    EXPECT_EQ(design().lastbutton, kSlots - 1);
    EXPECT_EQ(button(kSlots - 2).key, kSlots - 2);

    design().cur_button = 1;
    deleteCurrentButton(design());
    EXPECT_EQ(design().lastbutton, kSlots - 2);
    EXPECT_EQ(button(1).key, 2);
    EXPECT_EQ(button(kSlots - 3).key, kSlots - 2);

    design().lastbutton = INT_MAX;
    design().cur_button = 5;
    deleteCurrentButton(design());
    EXPECT_EQ(design().lastbutton, kSlots - 1);
    EXPECT_EQ(button(5).key, 7);
}

TEST_F(StyleClipboardTest, DeletingTheDraggedButtonEndsTheDrag) {
    addButton(100, 100);
    const int other = addButton(99, 99);
    leftPress(design(), 104, 104);
    deleteCurrentButton(design());
    EXPECT_EQ(design().drag_button, 0);
    EXPECT_EQ(flagsOf(mouseMove(design(), 204, 164)), "");
    EXPECT_EQ(button(other - 1).pos_x, 99);
}

}  // namespace
}  // namespace vun::test
