// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/imagesurface.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <climits>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "render/buttonstyle.h"
#include "render/panelfont.h"
#include "render/renderfixture.h"
#include "render/textcodec.h"

namespace vun {
namespace {

using test::kGreen;
using test::kRed;
using test::kWhite;

using test::inkBox;
using test::pixelsNot;

// Compares the surface with a picture written as rows of characters; each character's colour
// comes from `legend`.
void expectPicture(const ImageSurface& s, const std::vector<std::string>& rows,
                   const std::vector<std::pair<char, ColorRef>>& legend) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            ColorRef want = -2;
            for (const auto& [ch, color] : legend)
                if (ch == rows[y][x]) want = color;
            EXPECT_EQ(s.colorAt(x, y), want) << "pixel (" << x << "," << y << ")";
        }
    }
}

TEST(ImageSurface, StartsInThePlatformWindowColour) {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    const ColorRef expected = window.red() | (window.green() << 8) | (window.blue() << 16);
    EXPECT_EQ(canvasWindowColor(), expected);
    ImageSurface s(20, 10);
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
    EXPECT_AREA_COLOR(s, (CanvasRect{0, 0, 20, 10}), expected);
}

TEST(ImageSurface, ColourRefHasRedInTheLowByteAndIgnoresTheHighByte) {
    ImageSurface s(3, 1);
    s.pixel(0, 0, kRed);
    s.pixel(1, 0, 0x12345678);
    EXPECT_EQ(s.image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(s.image().pixel(1, 0), qRgb(0x78, 0x56, 0x34));
}

// A solid outline on the border pixels, fill strictly inside; the corners may come in any order.
TEST(ImageSurface, RectangleCoversColumnsLToRMinusOneWithCornersInAnyOrder) {
    const std::vector<std::string> picture = {
        "----------", "--RRRRRR--", "--R....R--", "--R....R--", "--RRRRRR--", "----------",
    };
    const CanvasRect orders[] = {{2, 1, 8, 5}, {8, 5, 2, 1}, {2, 5, 8, 1}, {8, 1, 2, 5}};
    for (const CanvasRect& rect : orders) {
        ImageSurface s(10, 6);
        s.rectangle(rect, Pen{PenStyle::Solid, 1, kRed}, kGreen);
        SCOPED_TRACE(std::to_string(rect.l) + "," + std::to_string(rect.t));
        expectPicture(s, picture, {{'-', canvasWindowColor()}, {'R', kRed}, {'.', kGreen}});
    }
}

TEST(ImageSurface, EmptyAndThinRectangles) {
    ImageSurface s(10, 10);
    s.rectangle(CanvasRect{5, 1, 5, 9}, Pen{PenStyle::Solid, 3, kRed}, kGreen);
    s.rectangle(CanvasRect{1, 4, 9, 4}, Pen{PenStyle::Dotted, 1, kRed}, kGreen);
    EXPECT_AREA_COLOR(s, (CanvasRect{0, 0, 10, 10}), canvasWindowColor());

    // One or two pixels wide: all border, no fill.
    s.rectangle(CanvasRect{1, 1, 2, 5}, Pen{PenStyle::Solid, 1, kRed}, kGreen);
    s.rectangle(CanvasRect{4, 1, 6, 5}, Pen{PenStyle::Solid, 1, kRed}, kGreen);
    expectPicture(s, {"----------", "-R--RR----", "-R--RR----", "-R--RR----", "-R--RR----", "----------"},
                  {{'-', canvasWindowColor()}, {'R', kRed}});
}

// Three on, three off, counted clockwise from the top left corner, each border pixel once.
TEST(ImageSurface, DottedOutlineRunsClockwiseWithWhiteGaps) {
    struct Case {
        CanvasRect rect;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {{1, 1, 6, 5}, {"-------", "-RRRWW-", "-R...W-", "-R...R-", "-WWWRR-", "-------"}},
        {{0, 0, 8, 1}, {"RRRWWWRR"}},
        {{0, 0, 1, 8}, {"R", "R", "R", "W", "W", "W", "R", "R"}},
        {{0, 0, 2, 4}, {"RR", "RR", "RW", "WW"}},
    };
    for (const Case& c : cases) {
        ImageSurface s(static_cast<int>(c.picture[0].size()), static_cast<int>(c.picture.size()));
        s.rectangle(c.rect, Pen{PenStyle::Dotted, 1, kRed}, kGreen);
        SCOPED_TRACE(c.picture[0]);
        expectPicture(s, c.picture, {{'-', canvasWindowColor()}, {'R', kRed}, {'W', kWhite}, {'.', kGreen}});
    }
}

// Each border pixel paints a w × w square starting w/2 up and left of it.
TEST(ImageSurface, WidePensPaintSquaresOnTheBorder) {
    ImageSurface two(11, 10);
    two.rectangle(CanvasRect{3, 3, 9, 8}, Pen{PenStyle::Solid, 2, kRed}, kGreen);
    expectPicture(two,
                  {"-----------", "-----------", "--RRRRRRR--", "--RRRRRRR--", "--RR...RR--", "--RR...RR--",
                   "--RRRRRRR--", "--RRRRRRR--", "-----------"},
                  {{'-', canvasWindowColor()}, {'R', kRed}, {'.', kGreen}});

    // The selection marker: a 3 × 3 area with a 3-pixel pen is a solid 5 × 5 square.
    ImageSurface three(8, 8);
    three.rectangle(CanvasRect{2, 2, 5, 5}, Pen{PenStyle::Solid, 3, kRed}, kGreen);
    expectPicture(three, {"--------", "-RRRRR--", "-RRRRR--", "-RRRRR--", "-RRRRR--", "-RRRRR--", "--------"},
                  {{'-', canvasWindowColor()}, {'R', kRed}});
}

// A rectangle cut by the image edges shows exactly the part that a large image shows there.
TEST(ImageSurface, ClippedOutlinesMatchTheUnclippedPicture) {
    const Pen pens[] = {{PenStyle::Dotted, 1, kRed}, {PenStyle::Solid, 3, kRed}, {PenStyle::Solid, 1, kRed}};
    const CanvasRect rects[] = {
        {-7, -5, 9, 6}, {3, -9, 15, 4}, {-13, 2, 5, 17}, {-20, -20, 30, 30}, {6, 7, 23, 19}};
    constexpr int kOffset = 40;
    for (const Pen& pen : pens) {
        for (const CanvasRect& r : rects) {
            ImageSurface big(100, 100);
            big.rectangle(CanvasRect{r.l + kOffset, r.t + kOffset, r.r + kOffset, r.b + kOffset}, pen,
                          kGreen);
            ImageSurface small(10, 10);
            small.rectangle(r, pen, kGreen);
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x)
                    ASSERT_EQ(small.colorAt(x, y), big.colorAt(x + kOffset, y + kOffset))
                        << "rect " << r.l << "," << r.t << "," << r.r << "," << r.b << " at " << x << ","
                        << y;
        }
    }
}

// A row of rectangles paints what drawing them one after the other paints, whichever way the next
// one lies: inside, across the edge, outside, inside out, empty, or in a wide or dotted pen.
TEST(ImageSurface, RectanglesInARowPaintAsEachDoesAfterTheOther) {
    const Pen solid{PenStyle::Solid, 1, kRed};
    const Pen wide{PenStyle::Solid, 3, 0x00FF00FF};
    const Pen dotted{PenStyle::Dotted, 1, 0x00FFFF00};
    const CanvasRect outer{4, 3, 30, 20};
    const std::vector<RectangleShape> rows[] = {
        {{outer, solid, kGreen},
         {CanvasRect{6, 5, 28, 18}, solid, kGreen},
         {CanvasRect{8, 7, 26, 16}, solid, kGreen}},
        {{outer, dotted, kGreen}, {CanvasRect{5, 4, 12, 19}, solid, kWhite}},
        {{outer, solid, kGreen}, {CanvasRect{20, 10, 40, 30}, wide, kWhite}},
        {{outer, solid, kGreen}, {CanvasRect{-9, -9, 3, 2}, solid, kWhite}},
        {{outer, wide, kGreen}, {CanvasRect{26, 16, 8, 7}, dotted, kWhite}},
        {{outer, solid, kGreen}, {CanvasRect{10, 8, 10, 15}, solid, kWhite}},
        {{outer, solid, kGreen}, {CanvasRect{-100, 8, 100, 9}, solid, kWhite}, {outer, wide, kRed}},
        {{CanvasRect{INT64_MIN, 0, INT64_MAX, INT64_MAX}, solid, kGreen}, {outer, dotted, kWhite}},
    };
    for (std::size_t n = 0; n < std::size(rows); ++n) {
        for (const CanvasRect clip : {CanvasRect{0, 0, 36, 26}, CanvasRect{7, 6, 22, 12}}) {
            ImageSurface together(36, 26);
            ImageSurface alone(36, 26);
            together.setClip(clip);
            alone.setClip(clip);
            together.rectangles(rows[n]);
            for (const RectangleShape& r : rows[n]) alone.rectangle(r.rect, r.pen, r.fill);
            ASSERT_TRUE(together.image() == alone.image()) << "row " << n << ", clip at " << clip.l;
        }
    }
}

// A dense grid over rows that read alike and rows that do not paints the dots that drawing them
// one by one paints, and nothing else; so does a sparse one, and one cut by the clip.
TEST(ImageSurface, GridDotsOverRowsAlikeAndUnlike) {
    const std::vector<int> dense{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    const std::vector<int> sparse{0, 9, 19};
    const std::vector<int> rows{0, 1, 3, 4, 6, 7, 9, 12};
    for (const std::vector<int>* columns : {&dense, &sparse}) {
        for (const CanvasRect clip : {CanvasRect{0, 0, 24, 16}, CanvasRect{5, 2, 17, 11}}) {
            ImageSurface grid(24, 16);
            ImageSurface one_by_one(24, 16);
            for (ImageSurface* s : {&grid, &one_by_one}) {
                s->rectangle(CanvasRect{2, 2, 22, 14}, Pen{PenStyle::Solid, 1, kRed}, kWhite);
                s->pixel(9, 8, kGreen);
                s->setClip(clip);
            }
            grid.dotGrid(*columns, rows, 2, kGreen);
            for (const int y : rows)
                for (const int x : *columns) one_by_one.dot(x + 2, y + 2, kGreen);
            ASSERT_TRUE(grid.image() == one_by_one.image())
                << columns->size() << " columns, clip at " << clip.l;
        }
    }
}

// Sides billions of pixels long are visited only where they cross the image.
TEST(ImageSurface, HugeRectanglesAreClippedBeforeTheyAreWalked) {
    const std::int64_t far = std::int64_t{INT_MAX} * 4;
    ImageSurface s(16, 8);
    s.rectangle(CanvasRect{-far, -far, far, far}, Pen{PenStyle::Solid, 3, kRed}, kGreen);
    EXPECT_AREA_COLOR(s, (CanvasRect{0, 0, 16, 8}), kGreen);

    s.rectangle(CanvasRect{-5'000'000'000, 2, 5'000'000'000, 6}, Pen{PenStyle::Dotted, 1, kRed}, kGreen);
    for (int x = 0; x < 16; ++x) {
        const bool on = (x + 5'000'000'000) % 6 < 3;
        EXPECT_EQ(s.colorAt(x, 2), on ? kRed : kWhite) << x;
    }
    // Corners at the ends of the 64-bit range: the border lies outside, the fill covers the image.
    s.rectangle(CanvasRect{INT64_MIN, 0, INT64_MAX, INT64_MAX}, Pen{PenStyle::Dotted, 1, kRed}, kWhite);
    s.rectangle(CanvasRect{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN}, Pen{PenStyle::Solid, 3, kRed},
                kWhite);
    EXPECT_AREA_COLOR(s, (CanvasRect{0, 0, 16, 8}), kWhite);
}

TEST(ImageSurface, DotsAndPixelsSetOnePixelAndIgnoreTheOutside) {
    ImageSurface s(4, 3);
    const std::int64_t outside[][2] = {{-1, 0},       {4, 0}, {0, -1}, {0, 3}, {INT64_MIN, INT64_MAX},
                                       {INT64_MAX, 1}};
    for (const auto& p : outside) {
        s.dot(p[0], p[1], kRed);
        s.pixel(p[0], p[1], kRed);
    }
    EXPECT_AREA_COLOR(s, (CanvasRect{0, 0, 4, 3}), canvasWindowColor());
    s.dot(1, 2, kRed);
    s.pixel(3, 0, kGreen);
    expectPicture(s, {"---G", "----", "-R--"}, {{'-', canvasWindowColor()}, {'R', kRed}, {'G', kGreen}});
}

// The canvas window keeps what image() gave it; later drawing must not change that copy.
TEST(ImageSurface, CopiesOfTheImageKeepWhatWasDrawnWhenTheyWereTaken) {
    ImageSurface s(6, 4);
    s.pixel(1, 1, kRed);
    const QImage before = s.image();
    s.pixel(2, 2, kGreen);
    s.rectangle(CanvasRect{0, 0, 6, 4}, Pen{PenStyle::Solid, 1, kGreen}, kGreen);
    EXPECT_EQ(before.pixel(1, 1), qRgb(255, 0, 0));
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    EXPECT_EQ(before.pixel(2, 2), window.rgb());
    EXPECT_EQ(before.pixel(0, 0), window.rgb());
    EXPECT_EQ(s.colorAt(1, 1), kGreen);

    // Text goes through QPainter, which moves the pixels away from a shared copy on its own.
    auto copy = std::make_unique<QImage>(s.image());
    s.textLine("HH", CanvasRect{0, 0, 6, 4}, FontDescription{"courier new", 15, 7, kNormalWeight, false},
               kRed);
    copy.reset();
    s.pixel(3, 1, kRed);
    EXPECT_EQ(s.colorAt(3, 1), kRed);
}

class SurfaceText : public ::testing::Test {
protected:
    SurfaceText() { s.rectangle(CanvasRect{0, 0, 140, 80}, Pen{PenStyle::Solid, 1, kWhite}, kWhite); }
    const FontDescription font{"courier new", 15, 7, kNormalWeight, false};
    ImageSurface s{140, 80};
};

// The cell is centred: ink lies within the cell rows and is centred across within a pixel or two.
TEST_F(SurfaceText, OneLineIsCentredInItsRectangleInHardPixels) {
    const CanvasRect rect{20, 10, 121, 51};
    s.textLine("HHHH", rect, font, kRed);
    const CanvasRect ink = inkBox(s, CanvasRect{0, 0, 140, 80}, kWhite);
    ASSERT_GT(ink.r, ink.l);
    const std::int64_t cell_top = rect.t + (rect.b - rect.t - 15) / 2;
    EXPECT_GE(ink.t, cell_top);
    EXPECT_LE(ink.b, cell_top + 15);
    EXPECT_NEAR(static_cast<double>(ink.l + ink.r) / 2, static_cast<double>(rect.l + rect.r) / 2, 2.0);
    EXPECT_NEAR(static_cast<double>(ink.r - ink.l), 4 * 7, 4.0);
    // Without antialiasing every inked pixel is the text colour.
    for (auto y = ink.t; y < ink.b; ++y)
        for (auto x = ink.l; x < ink.r; ++x) {
            const ColorRef c = s.colorAt(static_cast<int>(x), static_cast<int>(y));
            EXPECT_TRUE(c == kRed || c == kWhite) << x << "," << y << " " << c;
        }
}

TEST_F(SurfaceText, TextIsClippedToItsRectangle) {
    const CanvasRect rect{30, 30, 60, 40};
    s.textLine("MMMMMMMMMMMMMMMMMMMM", rect, FontDescription{"courier new", 15, 8, kNormalWeight, true},
               kRed);
    const CanvasRect ink = inkBox(s, CanvasRect{0, 0, 140, 80}, kWhite);
    ASSERT_GT(ink.r, ink.l);
    EXPECT_GE(ink.l, rect.l);
    EXPECT_GE(ink.t, rect.t);
    EXPECT_LE(ink.r, rect.r);
    EXPECT_LE(ink.b, rect.b);
}

// A line is centred in its whole rectangle however large, and drawn only where that puts it.
TEST_F(SurfaceText, HugeRectanglesCentreFarAwayAndInsideOutOnesDrawNothing) {
    const std::int64_t far = std::int64_t{INT_MAX} * 2;
    const CanvasRect rects[] = {{-far, -far, far - 1000, far - 1000},
                                {200, 10, 300, 50},
                                {-90, -40, -1, -1},
                                {120, 10, 20, 50},
                                {20, 50, 120, 10},
                                {far, 0, far + 100, 40},
                                {INT64_MIN, INT64_MIN, 0, INT64_MAX}};
    for (const CanvasRect& r : rects) s.textLine("HHHH", r, font, kRed);
    EXPECT_AREA_COLOR(s, (CanvasRect{0, 0, 140, 80}), kWhite);

    s.textLine("HHHH", CanvasRect{-far, -far, far + 140, far + 80}, font, kRed);
    const CanvasRect ink = inkBox(s, CanvasRect{0, 0, 140, 80}, kWhite);
    EXPECT_NEAR(static_cast<double>(ink.l + ink.r) / 2, 70, 2.0);
    s.textLine("HHHH", CanvasRect{INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX}, font, kRed);
}

// A line far wider than the canvas paints there what Qt paints of the whole line, in every text
// style: here the whole line is drawn at once on an image that holds all of it, and the two
// compared where they overlap.
TEST_F(SurfaceText, ALongLinePaintsWhatTheWholeLinePaintsWhereItShows) {
    std::mt19937 rng(5);
    std::string line(6000, ' ');
    for (char& c : line) c = rng() % 9 == 0 ? '\t' : static_cast<char>(rng());
    for (const int style : {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106, 0}) {
        SCOPED_TRACE(style);
        const FontDescription styled = buttonFont(style);
        const PanelFont f = makePanelFont(styled);
        const auto width = static_cast<int>(std::lround(f.metrics.horizontalAdvance(fromWindows1252(line))));
        QImage whole(width + 400, 80, QImage::Format_RGB32);
        whole.fill(QColor(255, 255, 255));
        {
            QPainter painter(&whole);
            painter.setFont(f.font);
            painter.setPen(QColor(255, 0, 0));
            painter.drawText(QPointF(200, 20 + f.ascent), fromWindows1252(line));
        }
        s.rectangle(CanvasRect{0, 0, 140, 80}, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
        const CanvasRect rect{-2000 - style % 7, 20, 2140, 20 + f.ascent + f.descent};
        s.textLine(line, rect, styled, kRed);
        const int left = static_cast<int>(rect.l + (rect.r - rect.l - width) / 2);
        int inked = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 140; ++x) {
                const bool red = whole.pixel(x - left + 200, y) == qRgb(255, 0, 0);
                const bool clipped = y < rect.t || y >= rect.b;
                ASSERT_EQ(s.colorAt(x, y), red && !clipped ? kRed : kWhite) << x << "," << y;
                inked += red;
            }
        }
        EXPECT_GT(inked, 100);
    }
}

// A line of ten million characters reaches far past the pixel range in which Qt places glyphs; its
// visible part is drawn in place, as the same pattern of a short line shows it.
TEST_F(SurfaceText, AVeryLongLineDrawsItsVisibleGlyphsInPlace) {
    std::string line;
    for (int i = 0; i < 1000000; ++i) line += "0123456789";
    const CanvasRect rect{10, 20, 130, 60};
    s.textLine(line, rect, font, kRed);
    ImageSurface short_line(140, 80);
    short_line.rectangle(CanvasRect{0, 0, 140, 80}, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
    short_line.textLine(line.substr(0, 40), rect, font, kRed);
    EXPECT_TRUE(s.image() == short_line.image());
    EXPECT_NE(inkBox(s, CanvasRect{0, 0, 140, 80}, kWhite).r, 0);
}

// Lines drawn one over another at the same place paint what each paints alone, however many
// glyphs they share; a glyph painted over in between is drawn again.
TEST_F(SurfaceText, LinesAtOnePlacePaintAsEachDoesAlone) {
    std::mt19937 rng(9);
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i) {
        std::string l(1 + rng() % 12, ' ');
        for (char& c : l) c = "HIMW.:|l1"[rng() % 9];
        lines.push_back(l);
    }
    const CanvasRect rect{10, 20, 130, 60};
    ImageSurface alone(140, 80);
    alone.rectangle(CanvasRect{0, 0, 140, 80}, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
    for (const std::string& l : lines) {
        s.textLine(l, rect, font, kRed);
        alone.textLine(l, rect, font, kRed);
        alone.pixel(-5, -5, kRed);  // any other drawing starts the record of drawn glyphs again
    }
    EXPECT_TRUE(s.image() == alone.image());

    s.rectangle(rect, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
    s.textLine(lines.back(), rect, font, kRed);
    EXPECT_NE(inkBox(s, CanvasRect{0, 0, 140, 80}, kWhite).r, 0) << "drawn again over the white";
}

}  // namespace
}  // namespace vun
