// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/designpatch.h"

#include <gtest/gtest.h>

#include "edit/editfixture.h"

namespace vun::test {
namespace {

class DesignPatchTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        for (int i = 0; i < 4; ++i) addButton(40 + 50 * i, 60, 40, 30, 40 + i);
    }
};

TEST_F(DesignPatchTest, KeepsOnlyWhatChangedAndSwapsBothWays) {
    const Design before = design();
    DesignPatch patch = DesignPatch::capture(design(), EditScope::button(2));
    patch.withBargraph(kSlots, {}).withButton(-1, {});
    patch.dropUnchanged(design());
    EXPECT_TRUE(patch.empty()) << "nothing changed, and slots outside the table name nothing";

    patch = DesignPatch::capture(design(), EditScope::button(2));
    button(2).pos_x = 222;
    patch.dropUnchanged(design());
    ASSERT_FALSE(patch.empty());
    patch.swapWith(design());
    EXPECT_EQ(button(2).pos_x, before.buttons[2].pos_x);
    patch.swapWith(design());
    EXPECT_EQ(button(2).pos_x, 222);
}

TEST_F(DesignPatchTest, AbsorbKeepsTheEarliestStateOfEachPart) {
    const int start = button(1).pos_x;
    DesignPatch first = DesignPatch::capture(design(), EditScope::button(1));
    button(1).pos_x += 20;
    DesignPatch second = DesignPatch::capture(design(), EditScope::button(1));
    second.withPage(design().page);
    button(1).pos_x += 20;
    design().page.grid_x = 7;
    first.absorb(std::move(second));
    first.swapWith(design());
    EXPECT_EQ(button(1).pos_x, start) << "the first step's state wins";
    EXPECT_EQ(design().page.grid_x, 20) << "the later step's page comes along";
}

TEST_F(DesignPatchTest, ARemovalSwapsTheTableBackExactly) {
    const Design before = design();
    DesignPatch patch = DesignPatch::capture(design(), EditScope::buttonRemoval(2));
    deleteButton(design(), 2);
    patch.dropUnchanged(design());
    ASSERT_FALSE(patch.empty());
    patch.swapWith(design());
    EXPECT_EQ(design().lastbutton, before.lastbutton);
    EXPECT_TRUE(design().buttons == before.buttons);
    patch.swapWith(design());
    EXPECT_EQ(design().lastbutton, before.lastbutton - 1);
    EXPECT_EQ(design().buttons[2].key, before.buttons[3].key);

    DesignPatch none = DesignPatch::capture(design(), EditScope::buttonRemoval(9));
    none.dropUnchanged(design());
    EXPECT_TRUE(none.empty()) << "a slot that holds no button removes nothing";
}

TEST_F(DesignPatchTest, TheTemplateSlotIsForgotten) {
    DesignPatch patch = DesignPatch::capture(design(), EditScope::button(0));
    button(0).size_x = 99;
    patch.dropUnchanged(design());
    EXPECT_TRUE(patch.forgetTemplateSlots());
    EXPECT_TRUE(patch.empty());
}

TEST_F(DesignPatchTest, ChangesOutsideTheScopeAreNamed) {
    const Design before = design();
    button(3).pos_y = 1;
    EXPECT_EQ(changedOutside(before, design(), EditScope::button(2)), "button 3");
    EXPECT_EQ(changedOutside(before, design(), EditScope::button(3)), std::nullopt);
    design() = before;
    button(0).size_x = 5;
    EXPECT_EQ(changedOutside(before, design(), {}), std::nullopt) << "the template slot is editing state";
    deleteButton(design(), 2);
    EXPECT_EQ(changedOutside(before, design(), EditScope::button(2)), "button 3");
    EXPECT_EQ(changedOutside(before, design(), EditScope::buttonRemoval(2)), std::nullopt);
    design().page.grid_x = 3;
    EXPECT_EQ(changedOutside(before, design(), EditScope::buttonRemoval(2)), "the page settings");
}

}  // namespace
}  // namespace vun::test
