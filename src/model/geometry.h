// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <algorithm>
#include <cstdint>

namespace vun {

// Page pixel (x, y) is client point (x + 4, y + 4) of the canvas: the canvas has this many pixels
// around the page on every side, the page frame and a margin.
inline constexpr int kPageOffset = 4;

// The pixels an object covers along one axis, both ends included.
struct ObjectSpan {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// Centre ± size / 2 with the half rounded toward zero, so an even size covers one pixel more
// than it says. The ends are exact in 64 bits for every position and size a file can hold; where a
// 32-bit number is needed its user bounds it (to the page, say) or, where the panel computes it,
// wraps it as the panel's integers do.
inline ObjectSpan objectSpan(std::int64_t centre, int size) {
    const std::int64_t half = size / 2;
    return ObjectSpan{centre - half, centre + half};
}

// Page pixels left … right and top … bottom, both ends included, as the panel's commands and touch
// areas name them; it holds no pixel when right < left or bottom < top. Kept in 64 bits so that
// positions and sizes of a design can be combined without overflow.
struct PageRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool empty() const { return right < left || bottom < top; }
    bool contains(std::int64_t x, std::int64_t y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    friend bool operator==(const PageRect&, const PageRect&) = default;
};

// The page pixels an object centred on (x, y) with size w × h covers.
inline PageRect objectBounds(int x, int y, int w, int h) {
    const ObjectSpan across = objectSpan(x, w);
    const ObjectSpan down = objectSpan(y, h);
    return PageRect{across.low, down.low, across.high, down.high};
}

// A rectangle of canvas client pixels as the drawing surfaces take it: columns l … r − 1 and rows
// t … b − 1. Kept in 64 bits for the same reason as the page rectangle.
struct CanvasRect {
    std::int64_t l = 0;
    std::int64_t t = 0;
    std::int64_t r = 0;
    std::int64_t b = 0;
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

// The canvas pixels of the page pixels of `rect`, and back.
inline CanvasRect canvasRect(const PageRect& rect) {
    return CanvasRect{rect.left + kPageOffset, rect.top + kPageOffset, rect.right + kPageOffset + 1,
                      rect.bottom + kPageOffset + 1};
}
inline PageRect pageRect(const CanvasRect& rect) {
    return PageRect{rect.l - kPageOffset, rect.t - kPageOffset, rect.r - kPageOffset - 1,
                    rect.b - kPageOffset - 1};
}

// The page pixels from canvas client point (x0, y0) to (x1, y1), both corners included, in either
// order.
inline PageRect pageRectBetween(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return PageRect{std::min(x0, x1) - kPageOffset, std::min(y0, y1) - kPageOffset,
                    std::max(x0, x1) - kPageOffset, std::max(y0, y1) - kPageOffset};
}

}  // namespace vun
