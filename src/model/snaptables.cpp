// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <algorithm>
#include <cstdint>

#include "model/design.h"

namespace vun {

void snapTableFor(int res, int grid, std::array<int, kSnapSize>& table) {
    // The rule needs a grid step of at least 1 and a page that fits the table; the stored
    // values stay as they are, only the table is built from the clamped ones.
    const std::int64_t g = std::max(grid, 1);
    const std::int64_t r = std::clamp(res, 1, kSnapSize);
    const std::int64_t c = r / 2 - 1;

    // Index 0 is a grid line of its own when no block below the centre reaches it.
    table[0] = 0;
    for (std::int64_t line = c; line > 0; line -= g) {
        for (std::int64_t i = std::max<std::int64_t>(0, line - g + 1); i <= line; ++i) {
            table[static_cast<std::size_t>(i)] = static_cast<int>(line);
        }
    }

    std::int64_t index = std::max<std::int64_t>(c, 0);
    std::int64_t last_line = c;
    for (std::int64_t line = c + g; line < r; line += g) {
        const std::int64_t end = std::min<std::int64_t>(index + g, kSnapSize);
        for (; index < end; ++index) table[static_cast<std::size_t>(index)] = static_cast<int>(line);
        last_line = line;
    }
    // A page too small to hold a grid line snaps to its first pixel.
    last_line = std::max<std::int64_t>(last_line, 0);
    for (; index < kSnapSize; ++index) table[static_cast<std::size_t>(index)] = static_cast<int>(last_line);
}

void rebuildSnapTables(Design& design) {
    snapTableFor(design.page.res_x, design.page.grid_x, design.snap_x);
    snapTableFor(design.page.res_y, design.page.grid_y, design.snap_y);
}

}  // namespace vun
