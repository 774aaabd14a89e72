// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "model/design.h"

namespace vun {
namespace {

struct SnapCase {
    int res;
    int grid;
    int index;
    int expected;
};

const SnapCase kCases[] = {
    // The default page, 320 × 240 with grid 20.
    {320, 20, 0, 19},
    {320, 20, 19, 19},
    {320, 20, 20, 39},
    {320, 20, 158, 159},
    {320, 20, 159, 179},
    {320, 20, 178, 179},
    {320, 20, 298, 299},
    {320, 20, 299, 319},
    {320, 20, 319, 319},
    {320, 20, 399, 319},
    {240, 20, 118, 119},
    {240, 20, 119, 139},
    {240, 20, 219, 239},
    {240, 20, 399, 239},
    // Grid off: identity below the centre, the next index from it, the last pixel at the end.
    {320, 1, 1, 1},
    {320, 1, 158, 158},
    {320, 1, 159, 160},
    {320, 1, 318, 319},
    {320, 1, 319, 319},
    {320, 1, 1999, 319},
    // A centre on a grid line leaves index 0 to the line at 0.
    {322, 20, 0, 0},
    {322, 20, 1, 20},
    {322, 20, 160, 180},
    // Pages beyond 400 pixels snap to their last grid line up to the end of the table.
    {1024, 2, 1022, 1023},
    {1024, 2, 1023, 1023},
    {1024, 2, 1999, 1023},
    {1024, 20, 1010, 1011},
    {1024, 20, 1012, 1011},
    // Values outside what the rule can work with are clamped for it.
    {320, 0, 158, 158},
    {320, -5, 159, 160},
    {5000, 20, 1999, 1999},
    {0, 20, 0, 0},
    {-7, 20, 5, 0},
    {320, INT_MAX, 0, 159},
    {320, INT_MAX, 159, 159},
    {320, INT_MAX, 1999, 159},
};

TEST(SnapTables, FollowTheGridAroundTheCentre) {
    auto table = std::make_unique<std::array<int, kSnapSize>>();
    for (const SnapCase& c : kCases) {
        table->fill(-12345);
        snapTableFor(c.res, c.grid, *table);
        EXPECT_EQ((*table)[static_cast<std::size_t>(c.index)], c.expected)
            << "page " << c.res << " grid " << c.grid << " index " << c.index;
    }
}

TEST(SnapTables, LeaveNothingFromAnEarlierPage) {
    auto table = std::make_unique<std::array<int, kSnapSize>>();
    table->fill(-12345);
    snapTableFor(322, 20, *table);
    for (int v : *table) EXPECT_NE(v, -12345);
}

TEST(SnapTables, RebuildUsesBothAxes) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    design->page.res_x = 330;
    design->page.grid_y = 10;
    rebuildSnapTables(*design);
    EXPECT_EQ(design->snap_x[163], 164);  // centre 164 for a page 330 wide
    EXPECT_EQ(design->snap_x[164], 184);
    EXPECT_EQ(design->snap_y[118], 119);
    EXPECT_EQ(design->snap_y[119], 129);
}

}  // namespace
}  // namespace vun
