// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/bargraphhandlers.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace vun {
namespace {

std::unique_ptr<Design> designWithBargraph(int style_form, int pos_x, int size_x) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    BargraphRecord g = design->bargraphs[0];
    g.name = "v";
    g.style_form = style_form;
    g.pos_x = pos_x;
    g.pos_y = 100;
    g.size_x = size_x;
    g.size_y = 20;
    g.min = 0;
    g.max = 36;
    g.multi = 2;
    insertBargraph(*design, g);
    return design;
}

std::string routines(const Design& design) {
    std::string out;
    appendBargraphRoutines(design, out);
    return out;
}

TEST(BargraphRoutines, OnlyHorizontalAndVerticalGetOne) {
    for (int style : {-1, 0, 3, 20}) EXPECT_EQ(routines(*designWithBargraph(style, 100, 72)), "") << style;
    EXPECT_EQ(
        routines(*designWithBargraph(1, 100, 72)).rfind("// *** Bargraph horizontal 1: v ***\n\n::v\n", 0),
        0u);
    EXPECT_EQ(
        routines(*designWithBargraph(2, 100, 72)).rfind("// *** Bargraph vertikal 1: v ***\n\n::v\n", 0), 0u);
}

TEST(BargraphRoutines, OddWidthLosesItsHalfPixelOnBothSides) {
    const std::string out = routines(*designWithBargraph(1, 160, 201));
    EXPECT_NE(out.find("\t addvar vun__tmp2, 60\n\n"), std::string::npos);
    EXPECT_NE(out.find("\t rectfill 63, vun__tmp2, 90, 260, 110\n"), std::string::npos);
}

TEST(BargraphRoutines, EqualMinAndMaxTestTheSameValueTwice) {
    auto design = designWithBargraph(2, 100, 20);
    design->bargraphs[1].min = 7;
    design->bargraphs[1].max = 7;
    const std::string out = routines(*design);
    const std::size_t first = out.find("\t if v = 7\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find("\t if v = 7\n", first + 1), std::string::npos);
}

TEST(BargraphRoutines, RectangleBeyondThe32BitRangeWrapsLikeThePanel) {
    const std::string out = routines(*designWithBargraph(1, INT_MAX, 4));
    EXPECT_NE(out.find("\t addvar vun__tmp2, 2147483645\n\n"), std::string::npos);
    EXPECT_NE(out.find("\t rectfill 63, vun__tmp2, 90, -2147483647, 110\n"), std::string::npos);
}

}  // namespace
}  // namespace vun
