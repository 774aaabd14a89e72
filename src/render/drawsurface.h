// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/design.h"
#include "model/geometry.h"

namespace vun {

enum class PenStyle { Solid, Dotted };

// The outline of a rectangle. A dotted pen is always 1 pixel wide.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    ColorRef color = 0;
};

// One rectangle of a row drawn one after the other.
struct RectangleShape {
    CanvasRect rect;
    Pen pen;
    ColorRef fill = 0;
};

inline constexpr int kNormalWeight = 0;
inline constexpr int kBoldWeight = 800;

// A font as the panel styles name it: character cell height and average character width in
// pixels, weight (0 normal) and strike-out.
struct FontDescription {
    std::string face;
    int height = 0;
    int width = 0;
    int weight = kNormalWeight;
    bool strikeout = false;
    auto operator<=>(const FontDescription&) const = default;
};

// The drawing operations on which buttons, bargraphs and the page are drawn. Coordinates are
// pixels of the canvas client area; page pixel (x, y) is canvas point (x + 4, y + 4). Nothing
// drawn outside the surface has any effect.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // The area of `rect` (corners put in order first) filled with `fill` inside its border
    // pixels, then outlined with `pen` along those border pixels.
    virtual void rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) = 0;
    // Rectangles drawn one after the other, as rectangle() draws them.
    virtual void rectangles(std::span<const RectangleShape> shapes) {
        for (const RectangleShape& s : shapes) rectangle(s.rect, s.pen, s.fill);
    }
    // A dot of a 1-pixel pen at (x, y).
    virtual void dot(std::int64_t x, std::int64_t y, ColorRef color) = 0;
    // The single pixel (x, y).
    virtual void pixel(std::int64_t x, std::int64_t y, ColorRef color) = 0;
    // One line of Windows-1252 text centred in `rect` and clipped to it, on a transparent background.
    virtual void textLine(std::string_view text, const CanvasRect& rect, const FontDescription& font,
                          ColorRef color) = 0;
    // A dot at every combination of a column with a row, each moved by `offset`; both lists
    // ascending without repeats.
    virtual void dotGrid(std::span<const int> columns, std::span<const int> rows, std::int64_t offset,
                         ColorRef color) {
        for (const int y : rows)
            for (const int x : columns) dot(x + offset, y + offset, color);
    }
    // The area where drawing has an effect, so that painters can leave out what lies beyond it.
    virtual CanvasRect bounds() const { return CanvasRect{INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX}; }
};

}  // namespace vun
