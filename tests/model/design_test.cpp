// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "model/design.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace vun {
namespace {

class DesignTest : public testing::Test {
protected:
    void SetUp() override { initDesign(*m_design); }
    Design& design() { return *m_design; }

    // Inserts `count` buttons whose key tells their original slot.
    void addButtons(int count) {
        for (int i = 1; i <= count; ++i) {
            ButtonRecord b = design().buttons[0];
            b.key = i;
            ASSERT_TRUE(insertButton(design(), b));
        }
    }

private:
    std::unique_ptr<Design> m_design = std::make_unique<Design>();
};

TEST_F(DesignTest, StartsEmptyWithTheTemplateObjects) {
    const Design& d = design();
    EXPECT_EQ(d.lastbutton, 1);
    EXPECT_EQ(d.lastbargraph, 1);
    EXPECT_EQ(d.project_path, "*.vun");
    EXPECT_EQ(d.title_base, "VUN-Design V1.77");
    EXPECT_EQ(d.page.backcolor, 0xFFFFFF);
    EXPECT_EQ(d.page.paneltyp, 1);

    const ButtonRecord& b = d.buttons[0];
    EXPECT_EQ(b.key, -1);
    EXPECT_EQ(b.pos_x, 220);
    EXPECT_EQ(b.pos_y, 50);
    EXPECT_EQ(b.size_x, 80);
    EXPECT_EQ(b.size_y, 40);
    EXPECT_EQ(b.style_form, (OnOffPair<int>{2, 2}));
    EXPECT_EQ(b.style_color1, (OnOffPair<ColorRef>{0, 0}));
    EXPECT_EQ(b.style_color2, (OnOffPair<ColorRef>{0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(b.bitmap, (OnOffPair<int>{-1, -1}));
    EXPECT_EQ(b.textstyle, (OnOffPair<int>{2, 2}));
    EXPECT_EQ(b.textlinedistance, (OnOffPair<int>{10, 10}));

    const BargraphRecord& g = d.bargraphs[0];
    EXPECT_EQ(g.style_form, 1);
    EXPECT_EQ(g.pos_x, 100);
    EXPECT_EQ(g.pos_y, 100);
    EXPECT_EQ(g.min, 0);
    EXPECT_EQ(g.max, 36);
    EXPECT_EQ(g.multi, 2);
    EXPECT_EQ(g.size_set, 20);
    EXPECT_EQ(g.test, 10);

    const std::array<ColorRef, kUserColors> colors = {
        255, 65280, 16711680, 16711935, 65535, 16776960, 16777215, 0,
        200, 51200, 13107200, 13107400, 51400, 13158400, 13158600, 0};
    EXPECT_EQ(d.user_color, colors);
}

// Start-up defaults are set field by field; every field must come back as a new design has it.
TEST_F(DesignTest, StartupDefaultsBringBackEveryFieldOfANewDesignButTheTemplates) {
    addButtons(3);
    Design& d = design();
    d.page = PageSettings{5, 6, 700, 800, 0x123, 1, 0, "lib.hob"};
    d.bargraphs[2].name = "bar";
    d.lastbargraph = 3;
    d.foreign.entries.resize(4);
    d.foreign.defines_count = 4;
    d.bitmaps.entries.resize(kBitmapEntries);
    d.bitmaps.count = 7;
    d.cur_button = d.cur_bargraph = d.drag_button = d.drag_bargraph = 2;
    d.grab_dx = d.grab_dy = 9;
    d.project_path = "x.vun";
    d.project_title = "x";
    d.title_base = "y";
    d.user_color[3] = 1;
    d.stamp_path = "x.vun";
    d.project_stamp = FileStamp{true, 7, 8};
    const std::string template_name = d.buttons[0].name = "template";
    applyStartupDefaults(d);

    const auto fresh = std::make_unique<Design>();
    EXPECT_EQ(d.buttons[0].name, template_name);
    EXPECT_EQ(d.page.res_x, fresh->page.res_x);
    EXPECT_EQ(d.page.grid_x, fresh->page.grid_x);
    EXPECT_EQ(d.page.backcolor, fresh->page.backcolor);
    EXPECT_EQ(d.page.last_bmp_filename, fresh->page.last_bmp_filename);
    for (int slot = 1; slot < kSlots; ++slot) {
        EXPECT_EQ(d.buttons[slot].key, fresh->buttons[slot].key) << slot;
        EXPECT_EQ(d.buttons[slot].name, fresh->buttons[slot].name) << slot;
        EXPECT_EQ(d.bargraphs[slot].name, fresh->bargraphs[slot].name) << slot;
    }
    EXPECT_EQ(d.lastbutton, fresh->lastbutton);
    EXPECT_EQ(d.lastbargraph, fresh->lastbargraph);
    EXPECT_TRUE(d.foreign.entries.empty());
    EXPECT_EQ(d.foreign.defines_count, 0);
    EXPECT_TRUE(d.bitmaps.entries.empty()) << "no store until a library is read";
    EXPECT_EQ(d.bitmaps.count, 0);
    EXPECT_EQ(d.cur_button + d.cur_bargraph + d.drag_button + d.drag_bargraph + d.grab_dx + d.grab_dy, 0);
    EXPECT_EQ(d.snap_x, fresh->snap_x);
    EXPECT_EQ(d.project_path, fresh->project_path);
    EXPECT_EQ(d.project_title, fresh->project_title);
    EXPECT_EQ(d.title_base, fresh->title_base);
    EXPECT_EQ(d.stamp_path, fresh->stamp_path);
    EXPECT_EQ(d.project_stamp, fresh->project_stamp);
    EXPECT_NE(d.user_color[3], 1);
}

TEST_F(DesignTest, BargraphExtentFollowsDirection) {
    BargraphRecord g = design().bargraphs[0];
    applyBargraphExtent(g);
    EXPECT_EQ(g.size_x, 72);
    EXPECT_EQ(g.size_y, 20);
    g.style_form = 2;
    applyBargraphExtent(g);
    EXPECT_EQ(g.size_x, 20);
    EXPECT_EQ(g.size_y, 72);
    g.style_form = 7;
    g.max = 100;
    applyBargraphExtent(g);
    EXPECT_EQ(g.size_x, 20);
    EXPECT_EQ(g.size_y, 72);
}

TEST_F(DesignTest, BargraphExtentWrapsLikeThePanelOnExtremeValues) {
    BargraphRecord g = design().bargraphs[0];
    g.max = INT_MAX;
    g.min = INT_MIN;
    g.multi = 2;
    applyBargraphExtent(g);
    EXPECT_EQ(g.size_x, -2);  // (2^32 - 1) * 2 in 32 bits
}

TEST_F(DesignTest, InsertAppendsAndSelects) {
    addButtons(3);
    EXPECT_EQ(design().lastbutton, 4);
    EXPECT_EQ(design().cur_button, 3);
    EXPECT_EQ(design().buttons[3].key, 3);

    BargraphRecord g = design().bargraphs[0];
    ASSERT_TRUE(insertBargraph(design(), g));
    EXPECT_EQ(design().lastbargraph, 2);
    EXPECT_EQ(design().cur_bargraph, 1);
}

TEST_F(DesignTest, InsertIntoFullTableDoesNothing) {
    addButtons(kSlots - 1);
    EXPECT_EQ(design().lastbutton, kSlots);
    ButtonRecord extra = design().buttons[0];
    extra.key = 999;
    EXPECT_FALSE(insertButton(design(), extra));
    EXPECT_EQ(design().lastbutton, kSlots);
    EXPECT_EQ(design().buttons[kSlots - 1].key, kSlots - 1);
}

TEST(UsedSlotsTest, CountsBecomeTheSlotsInUseWithinTheTable) {
    const struct {
        int count;
        int bound;
    } cases[] = {{1, 1},  {4, 4},       {kSlots, kSlots},     {0, 1},
                 {-5, 1}, {INT_MIN, 1}, {kSlots + 1, kSlots}, {INT_MAX, kSlots}};
    for (const auto& c : cases) {
        const UsedSlots used = usedSlots(c.count);
        EXPECT_EQ(used.bound, c.bound) << c.count;
        std::vector<int> visited;
        for (const int slot : used) visited.push_back(slot);
        ASSERT_EQ(visited.size(), static_cast<std::size_t>(c.bound - 1)) << c.count;
        if (!visited.empty()) {
            EXPECT_EQ(visited.front(), 1);
            EXPECT_EQ(visited.back(), c.bound - 1);
        }
        EXPECT_FALSE(used.contains(0));
        EXPECT_FALSE(used.contains(c.bound));
        EXPECT_EQ(used.contains(1), c.bound > 1);
    }
}

TEST_F(DesignTest, DeleteMovesTheLaterSlotsAndTheFreeSlotDown) {
    addButtons(4);
    Design& d = design();
    // Stale values in the free slot 5 and the slot after it show which slot took which.
    d.buttons[5].key = 50;
    d.buttons[5].name = "free";
    d.buttons[6].key = 60;
    d.buttons[6].name = "after";
    d.cur_button = 2;
    deleteButton(d, 2);
    EXPECT_EQ(d.lastbutton, 4);
    EXPECT_EQ(d.cur_button, 0);
    EXPECT_EQ(d.buttons[1].key, 1);
    EXPECT_EQ(d.buttons[2].key, 3);
    EXPECT_EQ(d.buttons[3].key, 4);
    // The new free slot holds the old free slot, and the old free slot the slot after it, keyless.
    EXPECT_EQ(d.buttons[4].key, 50);
    EXPECT_EQ(d.buttons[4].name, "free");
    EXPECT_EQ(d.buttons[5].key, -1);
    EXPECT_EQ(d.buttons[5].name, "after");
    EXPECT_EQ(d.buttons[6].key, 60);
}

TEST_F(DesignTest, DeleteBargraphMovesTheFreeSlotDownToo) {
    Design& d = design();
    for (int test : {1, 2, 3}) {
        BargraphRecord g = d.bargraphs[0];
        g.test = test;
        ASSERT_TRUE(insertBargraph(d, g));
    }
    d.bargraphs[4].test = 40;
    d.bargraphs[5].test = 50;
    deleteBargraph(d, 1);
    EXPECT_EQ(d.lastbargraph, 3);
    EXPECT_EQ(d.cur_bargraph, 0);
    EXPECT_EQ(d.bargraphs[1].test, 2);
    EXPECT_EQ(d.bargraphs[2].test, 3);
    EXPECT_EQ(d.bargraphs[3].test, 40);
    EXPECT_EQ(d.bargraphs[4].test, 50);
}

TEST_F(DesignTest, DeleteInFullTableStaysInside) {
    addButtons(kSlots - 1);
    deleteButton(design(), kSlots - 1);
    EXPECT_EQ(design().lastbutton, kSlots - 1);
    deleteButton(design(), 1);
    EXPECT_EQ(design().buttons[1].key, 2);
    EXPECT_EQ(design().buttons[kSlots - 1].key, -1);
}

// A count that a caller or a file left past the table counts as a full table.
TEST_F(DesignTest, DeleteWithACountPastTheTableStaysInside) {
    Design& d = design();
    for (int count : {kSlots + 1, 1000, INT_MAX}) {
        initDesign(d);
        addButtons(kSlots - 1);
        d.lastbutton = count;
        d.lastbargraph = count;
        d.bargraphs[kSlots - 1].test = 7;
        deleteButton(d, 5);
        deleteBargraph(d, 5);
        EXPECT_EQ(d.lastbutton, kSlots - 1) << count;
        EXPECT_EQ(d.lastbargraph, kSlots - 1) << count;
        EXPECT_EQ(d.buttons[5].key, 6) << count;
        EXPECT_EQ(d.buttons[kSlots - 2].key, kSlots - 1) << count;
        EXPECT_EQ(d.buttons[kSlots - 1].key, -1) << count;
        EXPECT_EQ(d.bargraphs[kSlots - 2].test, 7) << count;
    }
}

// Undoing a delete gives back the table as it was, free slots and counts past the table included.
TEST_F(DesignTest, RestoreUndoesADeleteExactly) {
    Design& d = design();
    for (const int objects : {1, 5, kSlots - 2, kSlots - 1}) {
        for (const int count_past : {0, 1, 1000}) {
            initDesign(d);
            addButtons(objects);
            for (int i = 1; i <= objects; ++i) {
                BargraphRecord g = d.bargraphs[0];
                g.test = i;
                insertBargraph(d, g);
            }
            if (count_past > 0) d.lastbutton = d.lastbargraph = objects + count_past;
            const auto buttons = d.buttons;
            const auto bargraphs = d.bargraphs;
            const int lastbutton = d.lastbutton;
            for (const int slot : {1, objects / 2 + 1, objects}) {
                SCOPED_TRACE(testing::Message()
                             << objects << " objects, count +" << count_past << ", slot " << slot);
                const ButtonRecord button = d.buttons[static_cast<std::size_t>(slot)];
                const BargraphRecord bargraph = d.bargraphs[static_cast<std::size_t>(slot)];
                deleteButton(d, slot);
                deleteBargraph(d, slot);
                restoreButton(d, slot, button, lastbutton);
                restoreBargraph(d, slot, bargraph, lastbutton);
                EXPECT_TRUE(d.buttons == buttons);
                EXPECT_TRUE(d.bargraphs == bargraphs);
                EXPECT_EQ(d.lastbutton, lastbutton);
                EXPECT_EQ(d.lastbargraph, lastbutton);
            }
        }
    }
}

TEST_F(DesignTest, NamesWithLineBreaksAreNamed) {
    addButtons(2);
    EXPECT_EQ(lineBreakInNames(design()), "");
    design().buttons[2].name = "a\nb";
    EXPECT_EQ(lineBreakInNames(design()), "button 2: its name holds a line break");
    design().buttons[2].name = "ab";
    BargraphRecord g = design().bargraphs[0];
    g.name = "level\r";
    insertBargraph(design(), g);
    EXPECT_EQ(lineBreakInNames(design()), "bargraph 1: its name holds a line break");
    design().buttons[5].name = "free\nslot";
    design().bargraphs[1].name = "level";
    EXPECT_EQ(lineBreakInNames(design()), "") << "slots past the count are no objects";
}

TEST_F(DesignTest, DeleteOutsideTheObjectsChangesNothing) {
    addButtons(2);
    for (int slot : {0, 3, -1, kSlots, INT_MAX}) deleteButton(design(), slot);
    EXPECT_EQ(design().lastbutton, 3);
    EXPECT_EQ(design().buttons[2].key, 2);
}

TEST_F(DesignTest, ClearBeforeLoadEmptiesObjectsButKeepsTheRest) {
    Design& d = design();
    addButtons(2);
    d.buttons[1].text = {"on", "off"};
    d.buttons[1].pos_x = 77;
    d.page = {5, 6, 700, 500, 123, 1, 0, "lib.hob"};
    d.user_color[3] = 42;
    d.foreign.entries = {{"other.vun", "Pump", 3}};
    d.foreign.defines_count = 1;
    clearBeforeLoad(d);

    EXPECT_EQ(d.lastbutton, 1);
    EXPECT_EQ(d.lastbargraph, 1);
    EXPECT_EQ(d.page.grid_x, 20);
    EXPECT_EQ(d.page.res_y, 240);
    EXPECT_EQ(d.page.backcolor, 1);
    EXPECT_EQ(d.page.subpage, 0);
    EXPECT_EQ(d.page.paneltyp, 0);
    EXPECT_EQ(d.page.last_bmp_filename, "lib.hob");
    EXPECT_EQ(d.buttons[1].key, -1);
    EXPECT_EQ(d.buttons[1].name, " ");
    EXPECT_EQ(d.buttons[1].text, (OnOffPair<std::string>{"", ""}));
    EXPECT_EQ(d.buttons[1].pos_x, 77);
    EXPECT_EQ(d.buttons[0].key, -1);
    EXPECT_EQ(d.user_color[3], 42);
    EXPECT_EQ(d.foreign.entries[0].defines_page, "other.vun");
    EXPECT_EQ(d.foreign.entries[0].defines_name, " ");
    EXPECT_EQ(d.foreign.entries[0].defines_key, 0);
    EXPECT_EQ(d.foreign.defines_count, 1);
}

TEST_F(DesignTest, WindowTitleNamesTheProject) {
    EXPECT_EQ(windowTitle(design(), ""), "VUN-Design V1.77");
    EXPECT_EQ(windowTitle(design(), "start.vun"), "VUN-Design V1.77  -  start.vun");
}

}  // namespace
}  // namespace vun
