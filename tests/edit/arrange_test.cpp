// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/arrange.h"

#include <gtest/gtest.h>

#include <vector>

#include "edit/editfixture.h"
#include "edit/keyboardediting.h"
#include "edit/mouseediting.h"

namespace vun::test {
namespace {

class ArrangeTest : public EditTest {
protected:
    void select(std::vector<int> buttons, std::vector<int> bargraphs = {}) {
        selectOnly(design(), SelectedObjects{std::move(buttons), std::move(bargraphs)});
    }
    // A horizontal bargraph of 0 … 36 at 2 pixels a unit, 20 thick: 72 × 20.
    int addLevel(int x, int y) {
        const int slot = addBargraph(x, y, 72, 20);
        BargraphRecord& g = bargraph(slot);
        g.style_form = kBargraphHorizontal;
        g.min = 0;
        g.max = 36;
        g.multi = 2;
        g.size_set = 20;
        return slot;
    }
    std::vector<int> xs() {
        std::vector<int> out;
        for (int s = 1; s < design().lastbutton; ++s) out.push_back(button(s).pos_x);
        return out;
    }
    std::vector<int> ys() {
        std::vector<int> out;
        for (int s = 1; s < design().lastbutton; ++s) out.push_back(button(s).pos_y);
        return out;
    }
};

TEST_F(ArrangeTest, AlignBringsEveryEdgeOntoTheSelectionsOutermostOne) {
    struct Case {
        AlignEdge edge;
        std::vector<int> x, y;
    };
    // Outer rectangles: 30 … 70 × 40 … 60, 90 … 110 × 90 … 110 and 170 … 230 × 40 … 80; the fourth
    // button is not selected and stays.
    const Case cases[] = {
        {AlignEdge::Left, {50, 40, 60, 300}, {50, 100, 60, 200}},
        {AlignEdge::Centre, {130, 130, 130, 300}, {50, 100, 60, 200}},
        {AlignEdge::Right, {210, 220, 200, 300}, {50, 100, 60, 200}},
        {AlignEdge::Top, {50, 100, 200, 300}, {50, 50, 60, 200}},
        {AlignEdge::Middle, {50, 100, 200, 300}, {75, 75, 75, 200}},
        {AlignEdge::Bottom, {50, 100, 200, 300}, {100, 100, 90, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        initDesign(design());
        addButton(50, 50, 40, 20);
        addButton(100, 100, 20, 20);
        addButton(200, 60, 60, 40);
        addButton(300, 200, 20, 20);
        select({1, 2, 3});
        EXPECT_TRUE(alignSelection(design(), c.edge));
        EXPECT_EQ(xs(), c.x);
        EXPECT_EQ(ys(), c.y);
    }
}

TEST_F(ArrangeTest, AlignTakesBargraphsAlongAndNeverLeavesThePage) {
    // A button that a hand-edited file left over the left edge: its edge is the line, but the
    // objects come back onto the page.
    addButton(-10, 100, 40, 20);
    addButton(100, 150, 20, 20);
    addBargraph(200, 50, 72, 20);
    select({1, 2}, {1});
    EXPECT_TRUE(alignSelection(design(), AlignEdge::Left));
    EXPECT_EQ(xs(), (std::vector<int>{20, 10}));
    EXPECT_EQ(bargraph(1).pos_x, 36);
    EXPECT_FALSE(alignSelection(design(), AlignEdge::Left)) << "aligned objects stay";
    select({1});
    EXPECT_FALSE(canAlign(design()));
    EXPECT_FALSE(alignSelection(design(), AlignEdge::Right));
}

TEST_F(ArrangeTest, DistributeMakesTheGapsEqualWithTheLargerOnesFirst) {
    struct Case {
        const char* what;
        int last_x;
        std::vector<int> x;
    };
    // Four buttons 20 wide (21 pixels each) in slot order 1, 3, 2, 4 from left to right; the space
    // between the outer ones leaves 136, 137 or 138 free pixels for three gaps.
    const Case cases[] = {
        {"one pixel over", 209, {10, 143, 77, 209}},
        {"two pixels over", 210, {10, 144, 77, 210}},
        {"even", 211, {10, 144, 77, 211}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        initDesign(design());
        addButton(10, 50, 20, 20);
        addButton(150, 60, 20, 20);
        addButton(30, 70, 20, 20);
        addButton(c.last_x, 80, 20, 20);
        select({1, 2, 3, 4});
        distributeSelection(design(), Axis::Horizontal);
        EXPECT_EQ(xs(), c.x);
        EXPECT_EQ(ys(), (std::vector<int>{50, 60, 70, 80})) << "the other axis stays";
    }
}

TEST_F(ArrangeTest, DistributeVerticallyByTopEdgeAcrossKinds) {
    // Tops 10, 40 (the bargraph), 100 (41 high) and 200; 211 − 21 − 21 − 41 − 21 = 107 free pixels
    // give gaps of 36, 36 and 35.
    addButton(50, 20, 20, 20);
    addButton(80, 120, 20, 40);
    addButton(120, 210, 20, 20);
    addBargraph(150, 50, 72, 20);
    select({1, 2, 3}, {1});
    EXPECT_TRUE(distributeSelection(design(), Axis::Vertical));
    EXPECT_EQ(ys(), (std::vector<int>{20, 144, 210}));
    EXPECT_EQ(bargraph(1).pos_y, 77);
    select({1, 2});
    EXPECT_FALSE(canDistribute(design()));
}

TEST_F(ArrangeTest, SameSizeTakesTheCurrentObjectsSizeWithinTheLimits) {
    struct Case {
        const char* what;
        Extent extent;
        int cur_w, cur_h;
        int res_x;
        int want_w, want_h;          // the other button
        int want_bar_w, want_bar_h;  // the bargraph, 0 … 36 at 2 pixels a unit, 20 thick
    };
    const Case cases[] = {
        {"width", Extent::Width, 100, 50, 320, 100, 30, 108, 20},
        {"height", Extent::Height, 100, 50, 320, 60, 50, 72, 50},
        {"size", Extent::Size, 100, 50, 320, 100, 50, 108, 50},
        {"below the smallest size", Extent::Size, 2, 2, 320, 4, 4, 36, 2},
        {"wider than the page", Extent::Width, 300, 50, 200, 200, 30, 288, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        initDesign(design());
        design().page.res_x = c.res_x;
        addButton(100, 100, c.cur_w, c.cur_h);
        addButton(150, 120, 60, 30);
        addLevel(60, 60);
        select({1, 2}, {1});
        design().cur_button = 1;
        design().cur_bargraph = 0;
        EXPECT_TRUE(matchCurrentSize(design(), c.extent));
        EXPECT_EQ(button(1).size_x, c.cur_w) << "the current one keeps its size";
        EXPECT_EQ(button(2).size_x, c.want_w);
        EXPECT_EQ(button(2).size_y, c.want_h);
        EXPECT_EQ(bargraph(1).size_x, c.want_bar_w);
        EXPECT_EQ(bargraph(1).size_y, c.want_bar_h);
        EXPECT_EQ(button(2).pos_x, 150);
        EXPECT_EQ(bargraph(1).pos_x, 60);
    }
}

TEST_F(ArrangeTest, KeysMoveTheSelectionByItsLeadingEdge) {
    struct Case {
        EditKey key;
        bool shift;
        std::vector<int> x, y, w, h;
    };
    // Outer bounds 19 … 319 × 39 … 219 on the 320 × 240 page.
    const Case cases[] = {
        {EditKey::Left, false, {59, 279}, {59, 199}, {80, 80}, {40, 40}},
        {EditKey::Right, false, {59, 279}, {59, 199}, {80, 80}, {40, 40}},
        {EditKey::Up, false, {59, 279}, {39, 179}, {80, 80}, {40, 40}},
        {EditKey::Down, false, {59, 279}, {79, 219}, {80, 80}, {40, 40}},
        {EditKey::Right, true, {59, 279}, {59, 199}, {82, 82}, {40, 40}},
        {EditKey::Down, true, {59, 279}, {59, 199}, {80, 80}, {38, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key) * 2 + c.shift);
        initDesign(design());
        addButton(59, 59, 80, 40);
        addButton(279, 199, 80, 40);
        select({1, 2});
        keyDown(design(), clipboard, c.key, c.shift);
        EXPECT_EQ(xs(), c.x);
        EXPECT_EQ(ys(), c.y);
        EXPECT_EQ((std::vector<int>{button(1).size_x, button(2).size_x}), c.w);
        EXPECT_EQ((std::vector<int>{button(1).size_y, button(2).size_y}), c.h);
    }
}

TEST_F(ArrangeTest, DeleteTakesEverySelectedObjectInOneGo) {
    addButton(50, 50, 20, 20, 41);
    addButton(80, 50, 20, 20, 42);
    addButton(110, 50, 20, 20, 43);
    addBargraph(150, 150, 72, 20);
    addBargraph(150, 200, 72, 20);
    select({1, 3}, {2});
    keyDown(design(), clipboard, EditKey::Delete, false);
    EXPECT_EQ(design().lastbutton, 2);
    EXPECT_EQ(button(1).key, 42);
    EXPECT_EQ(design().lastbargraph, 2);
    EXPECT_EQ(bargraph(1).pos_y, 150);
    EXPECT_EQ(selectedCount(design()), 0);
}

TEST_F(ArrangeTest, ScalePageScalesCentresAndSizes) {
    addButton(51, 50, 80, 40);
    addLevel(100, 100);
    std::vector<RuleNote> notes;
    EXPECT_TRUE(scalePage(design(), 480, 480, notes));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(design().page.res_x, 480);
    EXPECT_EQ(design().page.res_y, 480);
    EXPECT_EQ(button(1).pos_x, 77) << "76.5 rounds up";
    EXPECT_EQ(button(1).pos_y, 100);
    EXPECT_EQ(button(1).size_x, 120);
    EXPECT_EQ(button(1).size_y, 80);
    EXPECT_EQ(bargraph(1).pos_x, 150);
    EXPECT_EQ(bargraph(1).size_x, 108);
    EXPECT_EQ(bargraph(1).size_y, 40);
    EXPECT_EQ(bargraph(1).multi, 3);
    EXPECT_EQ(bargraph(1).pos_y, 200);
    EXPECT_EQ(design().snap_y[300], 319) << "snap tables for the new page";
    EXPECT_FALSE(scalePage(design(), 480, 480, notes)) << "the same size changes nothing";
}

}  // namespace
}  // namespace vun::test
