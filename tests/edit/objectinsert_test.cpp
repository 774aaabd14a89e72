// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/objectinsert.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vun::test {
namespace {

std::unique_ptr<Design> designWithKeys(const std::vector<int>& keys) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    for (int key : keys) {
        ButtonRecord b = design->buttons[0];
        b.key = key;
        insertButton(*design, b);
    }
    return design;
}

TEST(NewButtonKeyTest, FollowsTheLargestKeyAndFillsGapsPast255) {
    std::vector<int> all(255);
    for (int k = 1; k <= 255; ++k) all[static_cast<std::size_t>(k - 1)] = k;
    std::vector<int> all_but_17 = all;
    all_but_17.erase(all_but_17.begin() + 16);
    const struct {
        const char* what;
        std::vector<int> keys;
        int expected;
    } cases[] = {
        {"first button", {}, 40},
        {"next after the first", {40}, 41},
        {"largest plus one", {3, 7}, 8},
        {"keys below 0 count as 0", {-1, -5}, 1},
        {"a key without touch", {0}, 1},
        {"254 gives 255", {254}, 255},
        {"past 255: the lowest free key", {255, 1, 2}, 3},
        {"past 255 with 0 in use: 0 is left out", {0, 255}, 1},
        {"a hand-edited key far past 255", {1000}, 1},
        {"the only free key", all_but_17, 17},
        {"every key used: largest plus one", all, 256},
    };
    for (const auto& c : cases) EXPECT_EQ(newButtonKey(*designWithKeys(c.keys)), c.expected) << c.what;
}

TEST(NewButtonTest, CopiesTheSourceAtTheInsertPointWithoutName) {
    auto design = designWithKeys({5});
    ButtonRecord& source = design->buttons[1];
    source.name = "pump";
    source.save_status = 1;
    source.style_status = 1;
    source.text = {"a", "b"};
    const std::optional<ButtonRecord> b = newButton(*design, 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pos_x, 50);
    EXPECT_EQ(b->pos_y, 50);
    EXPECT_EQ(b->key, 6);
    EXPECT_EQ(b->name, "");
    EXPECT_EQ(b->save_status, 1);
    EXPECT_EQ(b->style_status, 1);
    EXPECT_EQ(b->text, source.text);
}

TEST(NewObjectTest, AFullTableGivesNothing) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    design->lastbutton = kSlots;
    design->lastbargraph = kSlots;
    EXPECT_FALSE(newButton(*design, 0));
    EXPECT_FALSE(newBargraph(*design, 0));
    design->lastbutton = kSlots - 1;
    design->lastbargraph = kSlots - 1;
    EXPECT_TRUE(newButton(*design, 0));
    EXPECT_TRUE(newBargraph(*design, 0));
}

TEST(NewBargraphNameTest, TakesTheSlotUnlessAnotherBargraphHasThatName) {
    const struct {
        const char* what;
        std::vector<const char*> names;
        const char* expected;
    } cases[] = {
        {"first", {}, "bar_1"},
        {"slot number", {"bar_1", "level"}, "bar_3"},
        {"after a delete", {"bar_2"}, "bar_3"},
        {"the next free number", {"bar_3", "bar_4", "bar_2"}, "bar_5"},
        {"names are exact", {"Bar_2"}, "bar_2"},
    };
    for (const auto& c : cases) {
        auto design = std::make_unique<Design>();
        initDesign(*design);
        for (const char* name : c.names) {
            BargraphRecord g = design->bargraphs[0];
            g.name = name;
            insertBargraph(*design, g);
        }
        EXPECT_EQ(newBargraphName(*design), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace vun::test
