// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/buttonpainter.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "files/bitmaplibrary.h"
#include "model/panelcolor.h"
#include "render/buttonstyle.h"
#include "render/objectgeometry.h"

namespace vun {

namespace {

// Marker colours by selected flag and state; editor colours, never quantised.
constexpr ColorRef kMarkerColors[2][2] = {
    {0xFFC8C8, 0xC8C8FF},  // not selected: pale blue off, pale red on
    {0xFF0000, 0x0000FF},  // selected: blue off, red on
};

// Surface bounds cut to a range far beyond any bitmap's place, so that sums with them stay in range.
constexpr std::int64_t kFar = std::int64_t{1} << 40;
CanvasRect farBounds(const CanvasRect& bounds) {
    auto cut = [](std::int64_t v) { return std::clamp(v, -kFar, kFar); };
    return CanvasRect{cut(bounds.l), cut(bounds.t), cut(bounds.r), cut(bounds.b)};
}

const ButtonRecord* buttonAt(const Design& design, int slot) {
    if (slot < 1 || slot >= kSlots) return nullptr;
    return &design.buttons[static_cast<std::size_t>(slot)];
}

CanvasRect buttonRect(const ButtonRecord& b) {
    return outerRect(b.pos_x, b.pos_y, b.size_x, b.size_y);
}

void drawFrame(const Design& design, DrawSurface& surface, const ButtonRecord& b, int s, ColorRef fill,
               PaintView view) {
    const FrameStyle frame = frameStyle(b.style_form[s]);
    if (frame.outline == FrameStyle::Outline::None) return;
    const Pen pen = frame.outline == FrameStyle::Outline::Dotted
                        ? (view == PaintView::Panel ? Pen{PenStyle::Solid, 1, fill}
                                                    : Pen{PenStyle::Dotted, 1, frame.dotted_color})
                        : Pen{PenStyle::Solid, 1, PanelColor(b.style_color1[s], design.page.paneltyp)};
    const CanvasRect outer = buttonRect(b);
    std::array<RectangleShape, 3> shapes;
    const auto count = static_cast<std::size_t>(std::clamp(frame.rectangles, 0, 3));
    for (std::size_t i = 0; i < count; ++i)
        shapes[i] = RectangleShape{inset(outer, frame.insets[i]), pen, fill};
    surface.rectangles(std::span<const RectangleShape>(shapes.data(), count));
}

// The lines are d pixels apart and the block is centred on the text rectangle.
void drawText(const Design& design, DrawSurface& surface, const ButtonRecord& b, int s) {
    const FrameStyle frame = frameStyle(b.style_form[s]);
    if (frame.outline == FrameStyle::Outline::None) return;
    const CanvasRect area = inset(buttonRect(b), frame.text_inset);
    const FontDescription font = buttonFont(b.textstyle[s]);
    const ColorRef color = PanelColor(b.textcolor[s], design.page.paneltyp);
    const std::vector<std::string_view> lines = buttonTextLines(b.text[s]);
    const std::int64_t d = b.textlinedistance[s];
    const std::int64_t n = static_cast<std::int64_t>(lines.size());
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t shift = k * d - (n - 1) * (d / 2);
        surface.textLine(lines[static_cast<std::size_t>(k)],
                         CanvasRect{area.l, area.t + shift, area.r, area.b + shift}, font, color);
    }
}

}  // namespace

std::vector<std::string_view> buttonTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void EraseButton(const Design& design, DrawSurface& surface, int slot) {
    const ButtonRecord* b = buttonAt(design, slot);
    if (b == nullptr) return;
    const ColorRef background = PanelColor(design.page.backcolor, design.page.paneltyp);
    surface.rectangle(buttonRect(*b), Pen{PenStyle::Solid, 1, background}, background);
}

namespace {

// The library entry that a button shows in its current state, if it draws one.
const BitmapEntry* shownBitmap(const Design& design, const ButtonRecord& b) {
    const int number = b.bitmap[stateIndex(b.style_status)];
    if (number < 0 || number >= kBitmapEntries ||
        static_cast<std::size_t>(number) >= design.bitmaps.entries.size())
        return nullptr;
    const BitmapEntry& entry = design.bitmaps.entries[static_cast<std::size_t>(number)];
    if (entry.width <= 0 || entry.height <= 0) return nullptr;
    return &entry;
}

// The first column of a bitmap and the row above its top row: it is an object of its own size
// centred on the button.
struct BitmapPlace {
    std::int64_t x0;
    std::int64_t y0;
};
BitmapPlace bitmapPlace(const ButtonRecord& b, const BitmapEntry& entry) {
    const PageRect area = objectBounds(b.pos_x, b.pos_y, entry.width, entry.height);
    return BitmapPlace{area.left + kPageOffset, area.top + kPageOffset};
}

}  // namespace

CanvasRect buttonBitmapArea(const Design& design, int slot) {
    const ButtonRecord* b = buttonAt(design, slot);
    const BitmapEntry* entry = b == nullptr ? nullptr : shownBitmap(design, *b);
    if (entry == nullptr) return CanvasRect{};
    const BitmapPlace at = bitmapPlace(*b, *entry);
    return CanvasRect{at.x0, at.y0 + 1, at.x0 + entry->width, at.y0 + 1 + entry->height};
}

void DrawButtonBitmap(const Design& design, DrawSurface& surface, int slot) {
    const ButtonRecord* b = buttonAt(design, slot);
    if (b == nullptr) return;
    const int s = stateIndex(b->style_status);
    DrawLibraryBitmap(design.bitmaps, surface, b->bitmap[s], b->pos_x, b->pos_y,
                      PanelColor(b->bitmap_color[s], design.page.paneltyp));
}

void DrawLibraryBitmap(const BitmapLibrary& library, DrawSurface& surface, int number, int x, int y,
                       ColorRef color) {
    if (number < 0 || number >= kBitmapEntries || static_cast<std::size_t>(number) >= library.entries.size())
        return;
    const BitmapEntry& entry = library.entries[static_cast<std::size_t>(number)];
    const std::int64_t w = entry.width;
    const std::int64_t h = entry.height;
    const std::int64_t row_bytes = bitmapRowBytes(entry.width);
    // The bitmap is an object of its own size centred on (x, y).
    const PageRect area = objectBounds(x, y, entry.width, entry.height);
    const std::int64_t x0 = area.left + kPageOffset;
    const std::int64_t y0 = area.top + kPageOffset;
    // Rows are stored from the bottom up; only the bytes the entry's store holds are visited,
    // so no size in the file can make this loop long, and of those only the pixels that land on
    // the surface.
    const CanvasRect on = farBounds(surface.bounds());
    const std::int64_t first_row = std::max<std::int64_t>(0, y0 + h - on.b + 1);
    const std::int64_t end_row = std::min(h, y0 + h - on.t + 1);
    const std::int64_t first_column = std::max<std::int64_t>(0, on.l - x0);
    for (std::int64_t row = first_row; row < end_row; ++row) {
        const std::int64_t row_start = 1 + row * row_bytes;
        if (row_start >= kBitmapData) break;
        const std::int64_t columns = std::min({w, (kBitmapData - row_start) * 8, on.r - x0});
        const std::int64_t at_y = y0 + h - row;
        for (std::int64_t c = first_column; c < columns; ++c) {
            if (bitmapPixelPainted(entry, static_cast<int>(c), static_cast<int>(row)))
                surface.pixel(x0 + c, at_y, color);
        }
    }
}

void DrawButton(const Design& design, DrawSurface& surface, int slot, bool selected, PaintView view) {
    DrawButton(design, surface, slot, selected ? Marker::Filled : Marker::Plain, view);
}

void DrawButton(const Design& design, DrawSurface& surface, int slot, Marker marker, PaintView view) {
    const ButtonRecord* b = buttonAt(design, slot);
    if (b == nullptr) return;
    const int s = stateIndex(b->style_status);
    const ColorRef fill = PanelColor(b->style_color2[s], design.page.paneltyp);
    drawFrame(design, surface, *b, s, fill, view);
    DrawButtonBitmap(design, surface, slot);
    drawText(design, surface, *b, s);
    if (view == PaintView::Panel) return;
    drawMarker(surface, buttonRect(*b), marker, kMarkerColors[1][s], kMarkerColors[0][s], fill);
}

void RepaintButton(const Design& design, DrawSurface& surface, int slot, Marker marker, PaintView view) {
    const ButtonRecord* b = buttonAt(design, slot);
    if (b == nullptr) return;
    const FrameStyle frame = frameStyle(b->style_form[stateIndex(b->style_status)]);
    if (frame.outline == FrameStyle::Outline::None || frame.rectangles < 1 || frame.insets[0] != 0)
        EraseButton(design, surface, slot);
    DrawButton(design, surface, slot, marker, view);
}

}  // namespace vun
