// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/bargraphpainter.h"

#include <algorithm>
#include <array>

#include "model/panelcolor.h"
#include "render/objectgeometry.h"

namespace vun {

namespace {

// Editor colours, never quantised.
constexpr ColorRef kRestOutline = 0xFF0000;
constexpr ColorRef kMarkerSelected = 0x00FF00;
constexpr ColorRef kMarkerUnselected = 0xC8FFC8;

// A bar longer than this reaches far beyond any canvas in any case; holding it there keeps
// the corner arithmetic inside 64 bits.
constexpr std::int64_t kLongestBar = std::int64_t{1} << 40;

const BargraphRecord* bargraphAt(const Design& design, int slot) {
    if (slot < 1 || slot >= kSlots) return nullptr;
    return &design.bargraphs[static_cast<std::size_t>(slot)];
}

CanvasRect bargraphRect(const BargraphRecord& g) {
    return outerRect(g.pos_x, g.pos_y, g.size_x, g.size_y);
}

}  // namespace

std::int64_t barLength(const BargraphRecord& bargraph) {
    return (std::int64_t{bargraph.test} - bargraph.min) * bargraph.multi;
}

void EraseBargraph(const Design& design, DrawSurface& surface, int slot) {
    const BargraphRecord* g = bargraphAt(design, slot);
    if (g == nullptr) return;
    const ColorRef background = PanelColor(design.page.backcolor, design.page.paneltyp);
    surface.rectangle(bargraphRect(*g), Pen{PenStyle::Solid, 1, background}, background);
}

void DrawBargraph(const Design& design, DrawSurface& surface, int slot, bool selected, PaintView view) {
    DrawBargraph(design, surface, slot, selected ? Marker::Filled : Marker::Plain, view);
}

void DrawBargraph(const Design& design, DrawSurface& surface, int slot, Marker marker, PaintView view) {
    const BargraphRecord* g = bargraphAt(design, slot);
    if (g == nullptr) return;
    const CanvasRect outer = bargraphRect(*g);
    const int paneltyp = design.page.paneltyp;
    const ColorRef rest = PanelColor(g->style_color2, paneltyp);
    const ColorRef value = PanelColor(g->style_color1, paneltyp);
    std::array<RectangleShape, 2> shapes{RectangleShape{
        outer,
        view == PaintView::Panel ? Pen{PenStyle::Solid, 1, rest} : Pen{PenStyle::Dotted, 1, kRestOutline},
        rest}};
    std::size_t count = 1;
    const std::int64_t len = std::min(barLength(*g), kLongestBar);
    if (len > 0) {
        const Pen pen{PenStyle::Solid, 1, value};
        if (g->style_form == kBargraphHorizontal) {
            shapes[count++] = RectangleShape{
                CanvasRect{outer.l + 1, outer.t + 1, outer.l + 1 + len, outer.b - 1}, pen, value};
        } else if (g->style_form == kBargraphVertical) {
            shapes[count++] = RectangleShape{
                CanvasRect{outer.l + 1, outer.b - 1 - len, outer.r - 1, outer.b - 1}, pen, value};
        }
    }
    surface.rectangles(std::span<const RectangleShape>(shapes.data(), count));
    if (view == PaintView::Panel) return;
    drawMarker(surface, outer, marker, kMarkerSelected, kMarkerUnselected, value);
}

void RepaintBargraph(const Design& design, DrawSurface& surface, int slot, Marker marker, PaintView view) {
    DrawBargraph(design, surface, slot, marker, view);
}

}  // namespace vun
