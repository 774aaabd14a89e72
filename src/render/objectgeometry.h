// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>

#include "model/geometry.h"
#include "render/drawsurface.h"

namespace vun {

// The outer rectangle of an object centred on page point (x, y) with size w × h: the pixels of
// its bounds on the canvas, the right and bottom edges exclusive.
inline CanvasRect outerRect(int x, int y, int w, int h) {
    const ObjectBounds b = objectBounds(x, y, w, h);
    return CanvasRect{b.left + kPageOffset, b.top + kPageOffset, b.right + kPageOffset + 1,
                      b.bottom + kPageOffset + 1};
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

}  // namespace vun
