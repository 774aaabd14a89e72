// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "edit/arrange.h"
#include "model/design.h"

namespace vun {

// The lines that a dragged object lines up with: the left, centre and right (top, middle, bottom) of
// every object outside the dragged selection, and the page's central grid line.

// One line of the page: a column x for Axis::Horizontal, a row y for Axis::Vertical.
struct GuideLine {
    Axis axis;
    int at;
    bool operator==(const GuideLine&) const = default;
};

// The lines that the dragged object's edges and centre lie on now; none while nothing is dragged.
std::vector<GuideLine> guideLines(const Design& design);

// The centre nearest to `centre` at which one of the object's edges or its centre lies on a line
// at most `tolerance` pixels away; nothing when no line is that near. The selection does not count.
std::optional<std::int64_t> snapToLines(const Design& design, Axis axis, std::int64_t centre, int size,
                                        int tolerance);

}  // namespace vun
