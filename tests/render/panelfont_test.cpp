// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/panelfont.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "render/buttonstyle.h"

namespace vun {
namespace {

// Every text style of the button table gets its cell height and average width, as near as the
// whole pixel sizes of the face allow.
TEST(PanelFont, MatchesTheCellHeightAndAverageWidthOfEveryTextStyle) {
    for (const int style : {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106, 0}) {
        const FontDescription wanted = buttonFont(style);
        const PanelFont f = makePanelFont(wanted);
        SCOPED_TRACE(style);
        EXPECT_LE(f.ascent + f.descent, wanted.height);
        EXPECT_GE(f.ascent + f.descent, wanted.height - 1);
        EXPECT_NEAR(f.metrics.averageCharWidth(), wanted.width, 0.5);
        EXPECT_NEAR(f.metrics.horizontalAdvance(QStringLiteral("0123456789")), 10.0 * wanted.width, 5.0);
        EXPECT_TRUE(QFontInfo(f.font).fixedPitch());
        EXPECT_EQ(f.font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
        EXPECT_EQ(f.font.strikeOut(), wanted.strikeout);
        EXPECT_EQ(QFontInfo(f.font).bold(), wanted.weight == kBoldWeight);
    }
}

TEST(PanelFont, TheCommonSizesAreExact) {
    for (const int style : {1, 2, 3, 4, 6}) {
        const FontDescription wanted = buttonFont(style);
        const PanelFont f = makePanelFont(wanted);
        EXPECT_EQ(f.ascent + f.descent, wanted.height) << style;
    }
}

TEST(PanelFont, CacheMakesEachFontOnce) {
    FontCache cache;
    const PanelFont& a = cache.font(buttonFont(2));
    const PanelFont& b = cache.font(buttonFont(102));
    EXPECT_EQ(&a, &cache.font(buttonFont(2)));
    EXPECT_NE(&a, &b);
}

}  // namespace
}  // namespace vun
