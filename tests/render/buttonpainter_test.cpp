// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/buttonpainter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "render/buttonfixture.h"

namespace vun {
namespace {

using test::RecordingSurface;

using test::ButtonPaint;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

TEST_F(ButtonPaint, DefaultButtonCoversColumns14To94AndRows34To74) {
    draw();
    for (int x = 14; x <= 94; ++x) {
        EXPECT_EQ(at(x, 34), kBlack) << x;
        EXPECT_EQ(at(x, 74), kBlack) << x;
    }
    for (int y = 34; y <= 74; ++y) {
        EXPECT_EQ(at(14, y), kBlack) << y;
        EXPECT_EQ(at(94, y), kBlack) << y;
        EXPECT_EQ(at(13, y), kWhite) << y;
        EXPECT_EQ(at(95, y), kWhite) << y;
    }
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{14, 33, 95, 34}), kWhite);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{14, 75, 95, 76}), kWhite);
    // The marker rectangle (17, 37, 20, 40) shows as columns 16 … 20 by rows 36 … 40.
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{16, 36, 21, 41}), kBlue);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{15, 35, 22, 36}), kWhite);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{21, 36, 22, 41}), kWhite);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{15, 41, 93, 74}), kWhite);
}

// Each frame style seen from the left edge inward on the middle row, in red frame and green fill.
TEST_F(ButtonPaint, FrameStylesFromTheOutsideIn) {
    const ColorRef F = kRed, f = kGreen, u = kWhite;
    struct Case {
        int style;
        std::vector<ColorRef> inward;  // columns 13 … 19
    };
    const Case cases[] = {
        {2, {u, F, f, f, f, f, f}}, {3, {u, F, F, f, f, f, f}}, {4, {u, F, F, F, f, f, f}},
        {5, {u, F, f, F, f, f, f}}, {6, {u, F, f, F, F, f, f}}, {20, {u, u, u, u, u, u, u}},
    };
    for (const Case& c : cases) {
        canvas->rectangle(CanvasRect{0, 0, 328, 248}, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
        button().style_form = {c.style, c.style};
        button().style_color1 = {kRed, kRed};
        button().style_color2 = {kGreen, kGreen};
        draw();
        EXPECT_EQ(row(54, 13, 7), c.inward) << "style " << c.style;
        // The same seen from the right edge and from the top.
        std::vector<ColorRef> from_right;
        for (int x = 95; x > 88; --x) from_right.push_back(at(x, 54));
        EXPECT_EQ(from_right, c.inward) << "style " << c.style;
        std::vector<ColorRef> from_top;
        for (int y = 33; y < 40; ++y) from_top.push_back(at(54, y));
        EXPECT_EQ(from_top, c.inward) << "style " << c.style;
    }
}

// Dotted editor frames: three on, three off in white along the top from the corner; fixed colours.
TEST_F(ButtonPaint, DottedFramesOfTheEditorStyles) {
    const std::pair<int, ColorRef> cases[] = {{0, 0xFFFF00},  {1, kBlue},     {7, 0xFF00FF},
                                              {19, 0xFF00FF}, {21, 0xFF00FF}, {-1, 0xFF00FF}};
    design->page.paneltyp = 0;  // the LCD would turn every colour but black and white grey
    for (const auto& [style, color] : cases) {
        button().style_form = {style, style};
        button().style_color2 = {kBlack, kBlack};
        draw();
        const std::vector<ColorRef> pattern = {color, color, color, kWhite, kWhite, kWhite,
                                               color, color, color, kWhite, kWhite, kWhite};
        EXPECT_EQ(row(34, 14, 12), pattern) << "style " << style;
        EXPECT_EQ(at(15, 50), kBlack) << "style " << style;
    }
}

TEST_F(ButtonPaint, MarkerColoursByStateAndSelection) {
    struct Case {
        int status;
        bool selected;
        ColorRef marker;
    };
    const Case cases[] = {{0, true, kBlue},     {1, true, kRed}, {0, false, 0xFFC8C8},
                          {1, false, 0xC8C8FF}, {2, true, kRed}, {-7, false, 0xC8C8FF}};
    design->page.paneltyp = 0;
    for (const int style : {2, 20}) {
        for (const Case& c : cases) {
            button().style_form = {style, style};
            button().style_status = c.status;
            draw(c.selected);
            EXPECT_AREA_COLOR(*canvas, (CanvasRect{16, 36, 21, 41}), c.marker)
                << "status " << c.status << " style " << style;
        }
    }
}

// A state other than 0 reads every pair at element 1.
TEST_F(ButtonPaint, TheOnStateDrawsTheSecondElementOfEveryPair) {
    button().style_form = {2, 5};
    button().style_color1 = {kBlack, kBlue};
    button().style_color2 = {kWhite, kGreen};
    for (const int status : {1, 2, INT_MIN}) {
        button().style_status = status;
        draw();
        EXPECT_EQ(row(54, 14, 5), (std::vector<ColorRef>{kBlue, kGreen, kBlue, kGreen, kGreen})) << status;
    }
    button().style_status = 0;
    draw();
    EXPECT_EQ(row(54, 14, 5), (std::vector<ColorRef>{kBlack, kWhite, kWhite, kWhite, kWhite}));
}

TEST_F(ButtonPaint, DesignColoursAreQuantisedForThePanelEditorColoursAreNot) {
    struct Case {
        int paneltyp;
        ColorRef frame, fill;
    };
    const Case cases[] = {{1, 0x969696, 0x0000FF}, {0, 0xC8C8C8, 0xC8C8C8}, {7, 0x808080, 0x0000FF}};
    for (const Case& c : cases) {
        design->page.paneltyp = c.paneltyp;
        button().style_color1 = {0x808080, 0x808080};
        button().style_color2 = {0x0000FF, 0x0000FF};
        draw();
        EXPECT_EQ(at(14, 54), c.frame) << c.paneltyp;
        EXPECT_EQ(at(50, 54), c.fill) << c.paneltyp;
        EXPECT_AREA_COLOR(*canvas, (CanvasRect{16, 36, 21, 41}), kBlue);
    }
}

TEST_F(ButtonPaint, EraseCoversTheOuterRectangleInThePageColour) {
    design->page.backcolor = 0x808080;
    draw();
    EraseButton(*design, *canvas, slot);
    EXPECT_AREA_COLOR(*canvas, (CanvasRect{14, 34, 95, 75}), 0x969696);
    // Only the outer rectangle: the ring around it keeps the page white.
    for (const CanvasRect& ring : {CanvasRect{13, 33, 96, 34}, CanvasRect{13, 75, 96, 76},
                                   CanvasRect{13, 33, 14, 76}, CanvasRect{95, 33, 96, 76}})
        EXPECT_AREA_COLOR(*canvas, ring, kWhite);
}

TEST_F(ButtonPaint, SlotsOutsideTheTableDrawNothing) {
    RecordingSurface record;
    for (const int r : {0, -1, INT_MIN, kSlots, INT_MAX}) {
        DrawButton(*design, record, r, true);
        EraseButton(*design, record, r);
        DrawButtonBitmap(*design, record, r);
    }
    EXPECT_TRUE(record.rectangles.empty());
    EXPECT_TRUE(record.texts.empty());
    EXPECT_EQ(record.pixels, 0);
}

}  // namespace
}  // namespace vun
