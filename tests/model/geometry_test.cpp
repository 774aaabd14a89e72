// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "model/geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace vun {
namespace {

TEST(PageRect, AnObjectCoversItsCentreAndHalfItsSizeEachWayBothEndsIncluded) {
    struct Case {
        int x, y, w, h;
        PageRect bounds;
    };
    const Case cases[] = {
        {10, 20, 5, 3, {8, 19, 12, 21}},
        // An even size covers one pixel more than it says.
        {10, 20, 4, 2, {8, 19, 12, 21}},
        {0, 0, 1, 0, {0, 0, 0, 0}},
        {-3, 5, -4, 7, {-1, 2, -5, 8}},
        {INT_MAX,
         INT_MIN,
         INT_MAX,
         INT_MAX,
         {std::int64_t{INT_MAX} - INT_MAX / 2, std::int64_t{INT_MIN} - INT_MAX / 2,
          std::int64_t{INT_MAX} + INT_MAX / 2, std::int64_t{INT_MIN} + INT_MAX / 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(objectBounds(c.x, c.y, c.w, c.h), c.bounds) << c.x << "," << c.y;
}

TEST(PageRect, HoldsItsEdgesAndNothingBeyondThem) {
    const PageRect r{2, 3, 5, 7};
    EXPECT_TRUE(r.contains(2, 3));
    EXPECT_TRUE(r.contains(5, 7));
    EXPECT_FALSE(r.contains(1, 3));
    EXPECT_FALSE(r.contains(6, 7));
    EXPECT_FALSE(r.contains(2, 8));
    EXPECT_FALSE(r.empty());
    EXPECT_FALSE((PageRect{4, 4, 4, 4}.empty()));
    EXPECT_TRUE((PageRect{4, 4, 3, 4}.empty()));
    EXPECT_TRUE((PageRect{4, 4, 4, 3}.empty()));
}

TEST(PageRect, CanvasPixelsAreThePagePixelsMovedByTheOffsetWithTheFarEdgesExclusive) {
    const PageRect page{0, 1, 319, 239};
    const CanvasRect canvas = canvasRect(page);
    EXPECT_EQ(canvas, (CanvasRect{kPageOffset, 1 + kPageOffset, 320 + kPageOffset, 240 + kPageOffset}));
    EXPECT_EQ(pageRect(canvas), page);
    // The corners of a band, in either order, both included.
    EXPECT_EQ(pageRectBetween(30, 9, 4, 4), (PageRect{0, 0, 26, 5}));
    EXPECT_EQ(pageRectBetween(4, 4, 4, 4), (PageRect{0, 0, 0, 0}));
}

}  // namespace
}  // namespace vun
