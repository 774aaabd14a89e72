// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "files/bitmaplibrary.h"
#include "render/buttonfixture.h"

namespace vun {
namespace {

using test::ButtonPaint;
using test::kRed;
using test::kWhite;

// One library record: the skipped first data byte, then the picture rows from the bottom up.
std::string record(const std::string& name, int height, int width, const std::string& picture) {
    return name + "\n" + std::to_string(height) + "\n" + std::to_string(width) + "\n" +
           std::to_string(picture.size()) + "\n" + std::string(1, '\x55') + picture + "\n";
}

std::string library(const std::vector<std::string>& records) {
    std::string bytes = std::to_string(records.size()) + "\n";
    for (const std::string& r : records) bytes += r;
    return bytes;
}

// 10 × 2: the bottom row paints columns 0 … 3 and 8, the top row 4 … 7 and 9.
const std::string kTenByTwo = record("valve", 2, 10, std::string("\x0F\x7F\xF0\xBF", 4));

class ButtonBitmap : public ButtonPaint {
protected:
    ButtonBitmap() {
        button().bitmap = {0, 0};
        button().bitmap_color = {kRed, kRed};
    }
    void load(const std::string& bytes) { readBitmapLibraryBytes(design->bitmaps, bytes); }
    // The columns of row y, from x, painted red, as a string of '#' and '.'.
    std::string redRow(int y, int from, int count) const {
        std::string s;
        for (int x = from; x < from + count; ++x) s += at(x, y) == kRed ? '#' : '.';
        return s;
    }
    int redPixels() const {
        int n = 0;
        for (int y = 0; y < canvas->height(); ++y)
            for (int x = 0; x < canvas->width(); ++x) n += at(x, y) == kRed;
        return n;
    }
};

// Centred with x0 = 50 − 5 + 4 = 49 and y0 = 50 − 1 + 4 = 53: the first stored row at y0 + 2.
TEST_F(ButtonBitmap, RowsRunFromTheBottomUpAndZeroBitsArePainted) {
    load(library({kTenByTwo}));
    draw();
    EXPECT_EQ(redRow(55, 47, 14), "..####....#...");
    EXPECT_EQ(redRow(54, 47, 14), "......####.#..");
    EXPECT_EQ(redPixels(), 10);
}

TEST_F(ButtonBitmap, NumbersOutsideTheLibraryAndEmptyEntriesDrawNothing) {
    load(library({kTenByTwo}));
    for (const int number : {-1, -2, 200, 1000, INT_MIN, INT_MAX, 150}) {
        button().bitmap = {number, number};
        draw();
        EXPECT_EQ(redPixels(), 0) << number;
    }
}

// An entry at or above the count still holds a bitmap of a library read earlier.
TEST_F(ButtonBitmap, EntriesBeyondTheCountDrawWhatAnEarlierLibraryLeft) {
    const std::string full = record("full", 1, 8, std::string(1, '\0'));
    load(library({full, full, full, full, kTenByTwo}));
    load(library({full, full, full}));
    button().bitmap = {4, 4};
    draw();
    EXPECT_EQ(redRow(55, 47, 14), "..####....#...");
}

TEST_F(ButtonBitmap, EmptyOrTruncatedPicturesPaintNothing) {
    // Width 0; then a record whose picture byte lies past the end of the file (value -1).
    load(library({record("none", 3, 0, std::string(3, '\0'))}));
    draw();
    EXPECT_EQ(redPixels(), 0);
    load("1\ncut\n1\n8\n1\n\x55");
    ASSERT_EQ(design->bitmaps.entries[0].data[1], -1);
    draw();
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(ButtonBitmap, StateColourAndQuantisation) {
    load(library({kTenByTwo, record("dot", 1, 1, std::string(1, '\0'))}));
    button().bitmap = {0, 1};
    button().bitmap_color = {kRed, 0x808080};
    button().style_status = 1;
    draw(false);
    EXPECT_EQ(at(54, 55), 0x969696);
    EXPECT_EQ(redPixels(), 0);
}

// A bitmap larger than the button reaches beyond it, and erasing the button leaves that part.
TEST_F(ButtonBitmap, LargeBitmapsAreNotClippedToTheButtonNorErasedWithIt) {
    load(library({record("wide", 1, 120, std::string(15, '\0'))}));
    draw();
    // Columns −6 … 113 of row 55; the part left of the canvas is clipped.
    EXPECT_EQ(redRow(55, 0, 115), std::string(114, '#') + ".");
    EraseButton(*design, *canvas, slot);
    EXPECT_EQ(redRow(55, 12, 4), "##..");
    EXPECT_EQ(redRow(55, 93, 4), "..##");
}

// Sizes from a damaged library and extreme positions neither write outside the canvas nor
// take long: only the bytes an entry holds are visited.
TEST_F(ButtonBitmap, ExtremeSizesAndPositionsStayInsideTheCanvas) {
    load(library({record("huge", INT_MAX, INT_MAX, std::string(9999, '\0'))}));
    for (const auto& [x, y] : {std::pair{50, 50}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-100, 200}}) {
        button().pos_x = x;
        button().pos_y = y;
        draw();
    }
    design->bitmaps.entries[0].width = 1 << 20;
    design->bitmaps.entries[0].height = -5;
    draw();
    design->bitmaps.entries[0].height = 1 << 20;
    button().pos_x = 50;
    button().pos_y = 1 << 19;
    draw();
    EXPECT_EQ(canvas->width(), 328);
    EXPECT_EQ(canvas->height(), 248);
    EXPECT_EQ(test::drawnBeyondCanvas(*design, *canvas, [&] { draw(); }), "");
}

// A bitmap that reaches past the canvas paints the canvas as a canvas large enough for all of it
// shows that part; only its pixels on the canvas are visited.
TEST_F(ButtonBitmap, APartOffTheCanvasChangesNothingOnIt) {
    load(library({record("wide", 3, 4000, std::string(1500, '\x5A'))}));
    for (const auto& [x, y] : {std::pair{300, 50}, {300, -5}, {300, 242}, {-1500, 120}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        button().pos_x = x;
        button().pos_y = y;
        ImageSurface large(2400, 248);
        large.rectangle(CanvasRect{0, 0, 2400, 248}, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
        canvas->rectangle(CanvasRect{0, 0, 328, 248}, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
        DrawButtonBitmap(*design, large, slot);
        DrawButtonBitmap(*design, *canvas, slot);
        for (int row = 0; row < canvas->height(); ++row)
            for (int column = 0; column < canvas->width(); ++column)
                ASSERT_EQ(at(column, row), large.colorAt(column, row)) << column << "," << row;
        EXPECT_GT(redPixels(), 100);
    }
}

}  // namespace
}  // namespace vun
