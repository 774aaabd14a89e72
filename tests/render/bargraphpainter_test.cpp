// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/bargraphpainter.h"

#include <gtest/gtest.h>

#include <climits>

#include "render/renderfixture.h"

namespace vun {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kWhite;

// The template bargraph at (50, 50): 72 × 20, test 10 of 0 … 36 at 2 pixels a step.
class BargraphPaint : public ::testing::Test {
protected:
    BargraphPaint() {
        slot = test::addBargraph(*design, 50, 50);
        clear();
    }
    void clear() { canvas->rectangle(CanvasRect{0, 0, 328, 248}, Pen{PenStyle::Solid, 1, kWhite}, kWhite); }
    BargraphRecord& bar() { return design->bargraphs[static_cast<std::size_t>(slot)]; }
    void draw(bool selected = true) { DrawBargraph(*design, *canvas, slot, selected); }
    ColorRef at(int x, int y) const { return canvas->colorAt(x, y); }

    std::unique_ptr<Design> design = test::startupDesign();
    std::unique_ptr<ImageSurface> canvas = std::make_unique<ImageSurface>(328, 248);
    int slot = 0;
};

TEST_F(BargraphPaint, DefaultBargraphAndItsBar) {
    ASSERT_EQ(bar().size_x, 72);
    ASSERT_EQ(bar().size_y, 20);
    draw();
    // Dotted blue outline over columns 18 … 90 and rows 44 … 64, three on and three off.
    for (int x = 18; x <= 90; ++x) EXPECT_EQ(at(x, 44), (x - 18) % 6 < 3 ? kBlue : kWhite) << x;
    EXPECT_EQ(at(17, 50), kWhite);
    EXPECT_EQ(at(91, 50), kWhite);
    EXPECT_EQ(at(50, 43), kWhite);
    EXPECT_EQ(at(50, 65), kWhite);
    // The bar: columns 19 … 38, rows 45 … 63, the rest area after it.
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{19, 45, 20, 64}), kBlack);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{25, 45, 39, 64}), kBlack);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{19, 51, 39, 64}), kBlack);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{39, 45, 90, 64}), kWhite);
    // The marker: a green 5 × 5 square centred on (22, 48).
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{20, 46, 25, 51}), kGreen);
}

TEST_F(BargraphPaint, AFullBarReachesTheFarOutline) {
    bar().test = bar().max;
    draw();
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{25, 45, 91, 64}), kBlack);
    EXPECT_EQ(at(91, 54), kWhite);
}

TEST_F(BargraphPaint, VerticalBarsGrowUpwardsFromTheBottomOutline) {
    bar().style_form = 2;
    bar().size_x = 20;
    bar().size_y = 40;
    bar().test = 5;
    draw();
    // Outer rectangle columns 44 … 64, rows 34 … 74; ten bar rows 64 … 73 above row 74.
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{45, 64, 64, 74}), kBlack);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{45, 42, 64, 64}), kWhite);
    // The bottom outline stays: (50, 74) is border pixel 21 + 40 + 13 = 74, an "on" pixel.
    EXPECT_EQ(at(50, 74), kBlue);
    EXPECT_EQ(at(53, 74), kWhite);
}

// No bar for a length of zero or below, nor for a direction other than 1 and 2.
TEST_F(BargraphPaint, NoBarWithoutLengthOrDirection) {
    struct Case {
        int style_form, test, multi;
    };
    const Case cases[] = {{1, 0, 2}, {1, -3, 2}, {2, 5, -2}, {1, 10, 0}, {3, 10, 2}, {0, 10, 2}};
    for (const Case& c : cases) {
        clear();
        bar().style_form = c.style_form;
        bar().test = c.test;
        bar().multi = c.multi;
        draw();
        EXPECT_AREA_COLOR(*canvas, (CanvasRect{25, 45, 90, 64}), kWhite) << c.style_form << " " << c.test;
    }
}

TEST_F(BargraphPaint, PanelTypeChangesTheDesignColoursOnly) {
    bar().style_color1 = 0x0000FF;
    bar().style_color2 = 0x808080;
    const std::pair<int, ColorRef> cases[][2] = {{{1, 0x0000FF}, {1, 0x969696}},
                                                 {{0, 0xC8C8C8}, {0, 0xC8C8C8}}};
    for (const auto& c : cases) {
        design->page.paneltyp = c[0].first;
        draw(false);
        EXPECT_EQ(at(30, 55), c[0].second);
        EXPECT_EQ(at(60, 55), c[1].second);
        EXPECT_EQ(at(18, 44), kBlue);
        EXPECT_AREA_COLOR(*canvas, (CanvasRect{20, 46, 25, 51}), 0xC8FFC8);
    }
}

TEST_F(BargraphPaint, EraseCoversTheOuterRectangleOnly) {
    design->page.backcolor = 0x00FF00;
    draw();
    EraseBargraph(*design, *canvas, slot);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{18, 44, 91, 65}), kGreen);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{17, 43, 92, 44}), kWhite);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{17, 65, 92, 66}), kWhite);
}

TEST(BarLength, IsComputedWithoutOverflow) {
    BargraphRecord g;
    g.test = INT_MAX;
    g.min = INT_MIN;
    g.multi = INT_MIN;
    EXPECT_EQ(barLength(g), -((std::int64_t{1} << 32) - 1) * (std::int64_t{1} << 31));
    g.multi = 3;
    g.test = 12;
    g.min = 2;
    EXPECT_EQ(barLength(g), 30);
}

// Bars far longer than any canvas, from values at the ends of the integer range.
TEST_F(BargraphPaint, ExtremeValuesStayInsideTheCanvas) {
    const int values[] = {INT_MIN, -1, 0, 1, INT_MAX};
    for (const int test_value : values)
        for (const int multi : values)
            for (const int form : {1, 2}) {
                bar().test = test_value;
                bar().min = -test_value / 2;
                bar().multi = multi;
                bar().style_form = form;
                draw();
            }
    bar().test = INT_MAX;
    bar().min = INT_MIN;
    bar().multi = INT_MAX;
    bar().pos_x = INT_MIN;
    bar().size_x = INT_MIN;
    bar().size_y = INT_MAX;
    draw();
    EXPECT_EQ(canvas->width(), 328);
    EXPECT_EQ(canvas->height(), 248);
    EXPECT_EQ(test::drawnBeyondCanvas(*design, *canvas, [&] { draw(); }), "");
}

}  // namespace
}  // namespace vun
