// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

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

// The page pixels an object centred on (x, y) with size w × h covers, bounds included.
struct ObjectBounds {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

inline ObjectBounds objectBounds(int x, int y, int w, int h) {
    const ObjectSpan across = objectSpan(x, w);
    const ObjectSpan down = objectSpan(y, h);
    return ObjectBounds{across.low, down.low, across.high, down.high};
}

}  // namespace vun
