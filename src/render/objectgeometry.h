#pragma once

#include <cstdint>

#include "render/drawsurface.h"

namespace vun {

// The outer rectangle of an object centred on page point (x, y) with size w × h: halves rounded
// toward zero, so an even size covers one pixel more than it says.
inline CanvasRect outerRect(int x, int y, int w, int h) {
    const std::int64_t half_w = w / 2;
    const std::int64_t half_h = h / 2;
    return CanvasRect{std::int64_t{x} + 4 - half_w, std::int64_t{y} + 4 - half_h,
                      std::int64_t{x} + 5 + half_w, std::int64_t{y} + 5 + half_h};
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
