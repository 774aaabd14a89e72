// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "edit/editresult.h"
#include "model/design.h"
#include "model/geometry.h"

namespace vun {

// The grid step that editing moves by. A step below 1 from a hand-edited file counts as 1, as the
// snap tables count it.
inline int editGridStep(int grid) {
    return std::max(grid, 1);
}

// Whether an object of `size` centred on `centre` lies inside a page side of `res` pixels.
inline bool insidePage(std::int64_t centre, int size, int res) {
    const ObjectSpan span = objectSpan(centre, size);
    return span.low >= 0 && span.high < res;
}

// The centre nearest to `centre` at which an object of `size` lies inside a page side of `res`; an
// object larger than the page keeps its low edge on the page's first pixel.
inline std::int64_t centreInsidePage(std::int64_t centre, int size, int res) {
    const ObjectSpan span = objectSpan(centre, size);
    if (span.high >= res) centre -= span.high - (res - 1);
    const ObjectSpan moved = objectSpan(centre, size);
    if (moved.low < 0) centre -= moved.low;
    return centre;
}

inline bool fitsInt(std::int64_t value) {
    return value >= INT_MIN && value <= INT_MAX;
}

// The result of an event that a rule handled, whether or not it changed the design.
inline EditResult handled() {
    return EditResult{.consumed = true};
}

}  // namespace vun
