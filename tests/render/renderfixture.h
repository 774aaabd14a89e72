// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/design.h"
#include "render/drawsurface.h"
#include "render/imagesurface.h"
#include "render/pagepainter.h"

namespace vun::test {

// Colours the tests name, as 0x00BBGGRR.
inline constexpr ColorRef kBlack = 0x000000;
inline constexpr ColorRef kWhite = 0xFFFFFF;
inline constexpr ColorRef kRed = 0x0000FF;
inline constexpr ColorRef kGreen = 0x00FF00;
inline constexpr ColorRef kBlue = 0xFF0000;

// A design in its start-up state; designs are large, so they live on the heap.
inline std::unique_ptr<Design> startupDesign() {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    return design;
}

// The template button or bargraph placed at (x, y) and inserted; returns its slot.
inline int addButton(Design& design, int x, int y) {
    ButtonRecord b = design.buttons[0];
    b.pos_x = x;
    b.pos_y = y;
    insertButton(design, b);
    design.cur_button = 0;
    return design.lastbutton - 1;
}

inline int addBargraph(Design& design, int x, int y) {
    BargraphRecord g = design.bargraphs[0];
    g.pos_x = x;
    g.pos_y = y;
    applyBargraphExtent(g);
    insertBargraph(design, g);
    design.cur_bargraph = 0;
    return design.lastbargraph - 1;
}

// A canvas the size the design's page asks for.
inline std::unique_ptr<ImageSurface> canvasFor(const Design& design) {
    const CanvasSize size = canvasSize(design);
    return std::make_unique<ImageSurface>(size.width, size.height);
}

// Pixels of `rect` (columns l … r − 1, rows t … b − 1) that are not `color`, for messages.
inline std::string pixelsNot(const ImageSurface& s, const CanvasRect& rect, ColorRef color) {
    std::string wrong;
    int shown = 0;
    for (auto y = rect.t; y < rect.b; ++y) {
        for (auto x = rect.l; x < rect.r; ++x) {
            const ColorRef c = s.colorAt(static_cast<int>(x), static_cast<int>(y));
            if (c == color) continue;
            if (++shown <= 8)
                wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")=" + std::to_string(c);
        }
    }
    return shown == 0 ? std::string() : std::to_string(shown) + " pixels differ:" + wrong;
}

#define EXPECT_AREA_COLOR(surface, rect, color) EXPECT_EQ(::vun::test::pixelsNot(surface, rect, color), "")

// Runs `draw` on a white surface larger than the design's canvas, put in place of `canvas` for the
// while, and gives the pixels beyond the page and its frame that it drew on, for messages.
template <typename Draw>
std::string drawnBeyondCanvas(const Design& design, ImageSurface& canvas, Draw draw) {
    const CanvasSize size = canvasSize(design);
    ImageSurface larger(size.width + 80, size.height + 60);
    larger.rectangle(CanvasRect{0, 0, larger.width(), larger.height()}, Pen{PenStyle::Solid, 1, 0xFFFFFF},
                     0xFFFFFF);
    std::swap(canvas, larger);
    draw();
    std::swap(canvas, larger);
    return pixelsNot(larger, CanvasRect{size.width, 0, larger.width(), larger.height()}, 0xFFFFFF) +
           pixelsNot(larger, CanvasRect{0, size.height, size.width, larger.height()}, 0xFFFFFF);
}

// The bounding box of the pixels of `rect` that differ from `background`; r == l when none do.
inline CanvasRect inkBox(const ImageSurface& s, const CanvasRect& rect, ColorRef background) {
    CanvasRect box{rect.r, rect.b, rect.l, rect.t};
    for (auto y = rect.t; y < rect.b; ++y) {
        for (auto x = rect.l; x < rect.r; ++x) {
            if (s.colorAt(static_cast<int>(x), static_cast<int>(y)) == background) continue;
            box = CanvasRect{std::min(box.l, x), std::min(box.t, y), std::max(box.r, x + 1),
                             std::max(box.b, y + 1)};
        }
    }
    if (box.r <= box.l) return CanvasRect{};
    return box;
}

// A surface that records what it is asked to draw, for tests of placement rather than pixels.
class RecordingSurface : public DrawSurface {
public:
    struct Text {
        std::string text;
        CanvasRect rect;
        FontDescription font;
        ColorRef color;
    };
    struct Rectangle {
        CanvasRect rect;
        Pen pen;
        ColorRef fill;
    };

    void rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) override {
        rectangles.push_back({rect, pen, fill});
    }
    void dot(std::int64_t, std::int64_t, ColorRef) override { ++dots; }
    void pixel(std::int64_t, std::int64_t, ColorRef) override { ++pixels; }
    void textLine(std::string_view text, const CanvasRect& rect, const FontDescription& font,
                  ColorRef color) override {
        texts.push_back({std::string(text), rect, font, color});
    }

    std::vector<Rectangle> rectangles;
    std::vector<Text> texts;
    int dots = 0;
    int pixels = 0;
};

}  // namespace vun::test
