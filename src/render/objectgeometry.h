// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>

#include "model/design.h"
#include "model/geometry.h"
#include "render/drawsurface.h"
#include "render/paintview.h"

namespace vun {

// The outer rectangle of an object centred on page point (x, y) with size w × h: the pixels of
// its bounds on the canvas.
inline CanvasRect outerRect(int x, int y, int w, int h) {
    return canvasRect(objectBounds(x, y, w, h));
}

// The rectangle `k` pixels inside `rect` on every side.
inline CanvasRect inset(const CanvasRect& rect, std::int64_t k) {
    return CanvasRect{rect.l + k, rect.t + k, rect.r - k, rect.b - k};
}

// The selection marker of an object: a 3-pixel outline on a 3 × 3 area near its top left corner,
// which shows as a solid 5 × 5 square centred on (L + 4, T + 4).
inline CanvasRect markerRect(const CanvasRect& outer) {
    return CanvasRect{outer.l + 3, outer.t + 3, outer.l + 6, outer.t + 6};
}

inline constexpr int kMarkerPenWidth = 3;

// The marker that a slot of the design shows: filled for the current and the dragged object, hollow
// for the others selected with them.
inline Marker markerOf(int slot, int current, int dragged, const std::bitset<kSlots>& selected) {
    if (slot == current || slot == dragged) return Marker::Filled;
    return slot >= 0 && slot < kSlots && selected.test(static_cast<std::size_t>(slot)) ? Marker::Hollow
                                                                                       : Marker::Plain;
}
inline Marker buttonMarker(const Design& design, int slot) {
    return markerOf(slot, design.cur_button, design.drag_button, design.selection.buttons);
}
inline Marker bargraphMarker(const Design& design, int slot) {
    return markerOf(slot, design.cur_bargraph, design.drag_bargraph, design.selection.bargraphs);
}

// The marker of an object selected beside the current one: the same 5 × 5 square as an outline.
inline CanvasRect hollowMarkerRect(const CanvasRect& outer) {
    return CanvasRect{outer.l + 2, outer.t + 2, outer.l + 7, outer.t + 7};
}

// Draws an object's marker in `color`, filled or as an outline around `fill`, or pale in `pale`.
inline void drawMarker(DrawSurface& surface, const CanvasRect& outer, Marker marker, ColorRef color,
                       ColorRef pale, ColorRef fill) {
    if (marker == Marker::Hollow) {
        surface.rectangle(hollowMarkerRect(outer), Pen{PenStyle::Solid, 1, color}, fill);
        return;
    }
    surface.rectangle(markerRect(outer),
                      Pen{PenStyle::Solid, kMarkerPenWidth, marker == Marker::Filled ? color : pale}, fill);
}

}  // namespace vun
