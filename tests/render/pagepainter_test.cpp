// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/pagepainter.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "render/bargraphpainter.h"
#include "render/buttonpainter.h"
#include "render/renderfixture.h"

namespace vun {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

using test::RecordingSurface;

class PagePaint : public ::testing::Test {
protected:
    void redraw() {
        canvas = test::canvasFor(*design);
        redrawPage(*design, *canvas);
    }
    // The canvas points of the black pixels inside the page.
    std::set<std::pair<int, int>> blackPixels() const {
        std::set<std::pair<int, int>> points;
        for (int y = 4; y < design->page.res_y + 4; ++y)
            for (int x = 4; x < design->page.res_x + 4; ++x)
                if (canvas->colorAt(x, y) == kBlack) points.insert({x, y});
        return points;
    }
    int addButton(int key, int x, int y, ColorRef fill) {
        const int slot = test::addButton(*design, x, y);
        ButtonRecord& b = design->buttons[static_cast<std::size_t>(slot)];
        b.key = key;
        b.style_color2 = {fill, fill};
        b.text = {"", ""};
        return slot;
    }

    std::unique_ptr<Design> design = test::startupDesign();
    std::unique_ptr<ImageSurface> canvas;
};

TEST_F(PagePaint, PageFrameLeavesThePagePixelsToTheBackground) {
    canvas = test::canvasFor(*design);
    DrawPage(*design, *canvas);
    ASSERT_EQ(canvas->width(), 328);
    ASSERT_EQ(canvas->height(), 248);
    for (int y = 2; y <= 245; ++y)
        for (const int x : {2, 3, 324, 325}) EXPECT_EQ(canvas->colorAt(x, y), kBlue) << x << "," << y;
    for (int x = 2; x <= 325; ++x)
        for (const int y : {2, 3, 244, 245}) EXPECT_EQ(canvas->colorAt(x, y), kBlue) << x << "," << y;
    for (const int x : {0, 1, 326, 327}) EXPECT_EQ(canvas->colorAt(x, 100), canvasWindowColor());
    EXPECT_EQ(canvas->colorAt(100, 1), canvasWindowColor());
    EXPECT_EQ(canvas->colorAt(100, 246), canvasWindowColor());
    EXPECT_EQ(canvas->colorAt(4, 4), kWhite);
    EXPECT_EQ(canvas->colorAt(323, 243), kWhite);
    EXPECT_EQ(test::pixelsNot(*canvas, CanvasRect{4, 4, 324, 244}, kWhite), "");
}

TEST_F(PagePaint, BackgroundFollowsThePanelTypeTheFrameDoesNot) {
    design->page.backcolor = 0x808080;
    for (const auto& [paneltyp, color] : {std::pair{1, 0x969696}, {0, 0xC8C8C8}}) {
        design->page.paneltyp = paneltyp;
        redraw();
        EXPECT_EQ(canvas->colorAt(10, 10), color);
        EXPECT_EQ(canvas->colorAt(3, 10), kBlue);
    }
}

TEST_F(PagePaint, GridDotsOfTheDefaultPage) {
    redraw();
    std::set<std::pair<int, int>> expected;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 12; ++j) expected.insert({23 + 20 * i, 23 + 20 * j});
    EXPECT_EQ(blackPixels(), expected);
}

// A page 330 wide has its centre line at 164: dots at page x = 4, 24, …, 324.
TEST_F(PagePaint, GridDotsOfAPage330Wide) {
    design->page.res_x = 330;
    rebuildSnapTables(*design);
    redraw();
    std::set<int> columns;
    for (const auto& point : blackPixels()) columns.insert(point.first - 4);
    std::set<int> expected;
    for (int x = 4; x <= 324; x += 20) expected.insert(x);
    EXPECT_EQ(columns, expected);
}

TEST_F(PagePaint, GridStepsBelowTwoDrawNoDots) {
    const std::pair<std::pair<int, int>, int> cases[] = {
        {{20, 20}, 16 * 12}, {{1, 20}, 0}, {{20, 1}, 0}, {{0, 0}, 0}, {{-5, 20}, 0}, {{2, 2}, 160 * 120}};
    for (const auto& [grid, dots] : cases) {
        design->page.grid_x = grid.first;
        design->page.grid_y = grid.second;
        rebuildSnapTables(*design);
        RecordingSurface record;
        DrawGrid(*design, record);
        EXPECT_EQ(record.dots, dots) << grid.first << " × " << grid.second;
    }
}

// A higher key lies over a lower one whatever the slots; equal keys stack by slot.
TEST_F(PagePaint, ButtonsStackByKeyAndBargraphsLieOverAll) {
    addButton(41, 100, 100, kRed);
    addButton(40, 120, 110, kGreen);
    addButton(7, 200, 100, kRed);
    addButton(7, 220, 110, kGreen);
    redraw();
    EXPECT_EQ(canvas->colorAt(130, 110), kRed);
    EXPECT_EQ(canvas->colorAt(230, 118), kGreen);

    const int bar = test::addBargraph(*design, 110, 105);
    design->bargraphs[static_cast<std::size_t>(bar)].style_color2 = 0xFFFF00;
    design->buttons[1].key = 255;
    redraw();
    EXPECT_EQ(canvas->colorAt(140, 105), 0xFFFF00);
}

TEST_F(PagePaint, ButtonsWithKeysOutside0To255AreNotDrawn) {
    for (const int key : {-1, 256, 300, INT_MIN, INT_MAX}) {
        design->lastbutton = 1;
        addButton(key, 100, 100, kRed);
        redraw();
        EXPECT_EQ(canvas->colorAt(100, 104), kWhite) << key;
        EXPECT_EQ(canvas->colorAt(64, 84), kWhite) << key;
    }
    design->buttons[1].key = 255;
    redraw();
    EXPECT_EQ(canvas->colorAt(64, 84), kBlack);
}

TEST_F(PagePaint, CurrentAndDraggedObjectsAreDrawnSelected) {
    for (int i = 0; i < 3; ++i) addButton(40 + i, 50 + 90 * i, 50, kWhite);
    for (int i = 0; i < 3; ++i) test::addBargraph(*design, 50 + 90 * i, 150);
    design->cur_button = 1;
    design->drag_button = 3;
    design->cur_bargraph = 2;
    design->drag_bargraph = 3;
    redraw();
    // Markers at (L + 4, T + 4) of each object.
    EXPECT_EQ(canvas->colorAt(18, 38), kBlue);
    EXPECT_EQ(canvas->colorAt(108, 38), 0xFFC8C8);
    EXPECT_EQ(canvas->colorAt(198, 38), kBlue);
    EXPECT_EQ(canvas->colorAt(22, 148), 0xC8FFC8);
    EXPECT_EQ(canvas->colorAt(112, 148), kGreen);
    EXPECT_EQ(canvas->colorAt(202, 148), kGreen);
}

TEST_F(PagePaint, ObjectsSelectedBesideTheCurrentOneShowAHollowMarker) {
    for (int i = 0; i < 3; ++i) addButton(40 + i, 50 + 90 * i, 50, kWhite);
    for (int i = 0; i < 2; ++i) test::addBargraph(*design, 50 + 90 * i, 150);
    design->cur_button = 1;
    design->selection.buttons.set(2);
    design->selection.bargraphs.set(2);
    redraw();
    // The filled 5 × 5 square of the current one; the outline of the same square around the
    // object's own colour for the others; the pale marker for what is not selected.
    EXPECT_EQ(canvas->colorAt(16, 36), kBlue);
    EXPECT_EQ(canvas->colorAt(18, 38), kBlue);
    EXPECT_EQ(canvas->colorAt(106, 36), kBlue);
    EXPECT_EQ(canvas->colorAt(110, 40), kBlue);
    EXPECT_EQ(canvas->colorAt(108, 38), kWhite);
    EXPECT_EQ(canvas->colorAt(196, 36), 0xFFC8C8);
    EXPECT_EQ(canvas->colorAt(22, 148), 0xC8FFC8);
    EXPECT_EQ(canvas->colorAt(110, 146), kGreen);
    EXPECT_NE(canvas->colorAt(112, 148), kGreen);
}

// RedrawObjects leaves the page as it is outside the objects; only DrawPage removes traces.
TEST_F(PagePaint, OnlyThePageRedrawRemovesTraces) {
    addButton(40, 100, 100, kWhite);
    redraw();
    canvas->pixel(250, 200, kRed);
    RedrawObjects(*design, *canvas);
    EXPECT_EQ(canvas->colorAt(250, 200), kRed);
    DrawPage(*design, *canvas);
    EXPECT_EQ(canvas->colorAt(250, 200), kWhite);
}

TEST_F(PagePaint, CanvasAndPagePictures) {
    design->page.res_x = 70;
    design->page.res_y = 90;
    rebuildSnapTables(*design);
    const QImage canvas_image = canvasPicture(*design);
    EXPECT_EQ(canvas_image.size(), QSize(78, 98));
    const QImage page = pagePicture(*design, canvas_image);
    EXPECT_EQ(page.size(), QSize(70, 90));
    EXPECT_EQ(page.pixel(0, 0), canvas_image.pixel(4, 4));
    EXPECT_EQ(page.pixel(69, 89), canvas_image.pixel(73, 93));

    const std::pair<int, int> sides[] = {
        {-5, 8}, {0, 8}, {1024, 1032}, {5000, kLargestCanvasPage + 8}, {INT_MAX, kLargestCanvasPage + 8}};
    for (const auto& [res, side] : sides) {
        design->page.res_x = res;
        design->page.res_y = res;
        EXPECT_EQ(canvasSize(*design).width, side) << res;
        EXPECT_EQ(canvasSize(*design).height, side) << res;
    }
    design->page.res_x = 0;
    EXPECT_TRUE(pagePicture(*design, canvasPicture(*design)).isNull());
}

// A picture of up to 256 colours takes a colour table with the same pixels; one of more keeps its own.
TEST(IndexedPicture, KeepsEveryPixelOrGivesUpPast256Colours) {
    for (const int colours : {1, 2, 256, 257}) {
        QImage picture(40, 10, QImage::Format_RGB32);
        for (int i = 0; i < 400; ++i)
            picture.setPixel(i % 40, i / 40, qRgb(i % colours, (i % colours) / 2, 7));
        const std::optional<QImage> indexed = indexedPicture(picture);
        ASSERT_EQ(indexed.has_value(), colours <= 256) << colours;
        if (!indexed) continue;
        EXPECT_EQ(indexed->format(), QImage::Format_Indexed8);
        EXPECT_EQ(indexed->colorCount(), colours);
        EXPECT_TRUE(indexed->convertToFormat(QImage::Format_RGB32) == picture) << colours;
    }
}

}  // namespace
}  // namespace vun
