// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/buttonfixture.h"
#include "render/buttonstyle.h"

namespace vun {
namespace {

using test::ButtonPaint;
using test::inkBox;
using test::kWhite;
using test::RecordingSurface;

// The default button's outer rectangle.
constexpr CanvasRect kOuter{14, 34, 95, 75};

// Where each line goes is tested on a recording surface: rectangles, not glyphs.
class ButtonText : public ButtonPaint {
protected:
    std::vector<RecordingSurface::Text> lines() {
        RecordingSurface record;
        DrawButton(*design, record, slot, true);
        return record.texts;
    }
    void setText(const std::string& text, int distance) {
        button().text = {text, text};
        button().textlinedistance = {distance, distance};
    }
};

bool sameRect(const CanvasRect& a, const CanvasRect& b) {
    return a.l == b.l && a.t == b.t && a.r == b.r && a.b == b.b;
}

CanvasRect shifted(const CanvasRect& r, std::int64_t inset, std::int64_t dy) {
    return CanvasRect{r.l + inset, r.t + inset + dy, r.r - inset, r.b - inset + dy};
}

TEST(ButtonTextLines, SplitsAtEveryCarriageReturnLineFeedPair) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(buttonTextLines(""), (Lines{""}));
    EXPECT_EQ(buttonTextLines("Pump"), (Lines{"Pump"}));
    EXPECT_EQ(buttonTextLines("A\r\nB"), (Lines{"A", "B"}));
    EXPECT_EQ(buttonTextLines("A\r\n"), (Lines{"A", ""}));
    EXPECT_EQ(buttonTextLines("\r\n\r\nC"), (Lines{"", "", "C"}));
    EXPECT_EQ(buttonTextLines("A\rB\nC\n\r"), (Lines{"A\rB\nC\n\r"}));
    EXPECT_EQ(buttonTextLines("A\r\r\nB"), (Lines{"A\r", "B"}));
}

// Lines d apart, the block centred: line k moves by k·d − (n − 1)·(d / 2).
TEST_F(ButtonText, LinesAreSpacedByTheLineDistanceAroundTheCentre) {
    struct Case {
        std::string text;
        int distance;
        std::vector<std::int64_t> shifts;
    };
    const Case cases[] = {
        {"Pump", 10, {0}},
        {"A\r\nB", 10, {-5, 5}},
        {"A\r\nB", 11, {-5, 6}},
        {"A\r\nB\r\n", 10, {-10, 0, 10}},
        {"A\r\nB\r\nC", -8, {8, 0, -8}},
        {"A\r\nB", 0, {0, 0}},
    };
    for (const Case& c : cases) {
        setText(c.text, c.distance);
        const auto texts = lines();
        ASSERT_EQ(texts.size(), c.shifts.size()) << c.text;
        for (std::size_t k = 0; k < texts.size(); ++k)
            EXPECT_TRUE(sameRect(texts[k].rect, shifted(kOuter, 0, c.shifts[k]))) << c.text << " line " << k;
    }
}

TEST_F(ButtonText, EveryLineIsDrawnEvenBeyondTen) {
    std::string text = "0";
    for (int i = 1; i < 14; ++i) text += "\r\n" + std::to_string(i);
    setText(text, 2);
    const auto texts = lines();
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[13].text, "13");
    EXPECT_EQ(texts[0].rect.t, kOuter.t - 13);
}

// The text rectangle is the innermost one the frame draws; style 20 draws no text at all.
TEST_F(ButtonText, TextRectangleFollowsTheFrameStyle) {
    setText("Pump", 10);
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {9, 0}};
    for (const auto& [style, inset] : cases) {
        button().style_form = {style, style};
        const auto texts = lines();
        ASSERT_EQ(texts.size(), 1u) << style;
        EXPECT_TRUE(sameRect(texts[0].rect, shifted(kOuter, inset, 0))) << style;
    }
    button().style_form = {kBitmapOnlyStyle, kBitmapOnlyStyle};
    EXPECT_TRUE(lines().empty());
}

TEST_F(ButtonText, FontAndColourComeFromTheShownState) {
    setText("Pump", 10);
    button().textstyle = {102, 0};
    button().textcolor = {0x808080, 0x0000FF};
    auto texts = lines();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font, (FontDescription{"courier new", 15, 7, kBoldWeight, false}));
    EXPECT_EQ(texts[0].color, 0x969696);

    button().style_status = 1;
    design->page.paneltyp = 0;
    texts = lines();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font, (FontDescription{"courier new", 15, 8, kNormalWeight, true}));
    EXPECT_EQ(texts[0].color, 0xC8C8C8);
}

// On the image: the ink of one line lies inside the button and is centred within a pixel or two.
TEST_F(ButtonText, OneLineOfInkIsCentredInTheButton) {
    setText("OK OK", 10);
    draw();
    const CanvasRect inner{15, 42, 94, 74};  // inside the frame, below the marker
    const CanvasRect ink = inkBox(*canvas, inner, kWhite);
    ASSERT_GT(ink.r, ink.l);
    EXPECT_NEAR(static_cast<double>(ink.l + ink.r) / 2, 54.5, 2.0);
    const std::int64_t cell_top = kOuter.t + (41 - 15) / 2;
    EXPECT_GE(ink.t, cell_top);
    EXPECT_LE(ink.b, cell_top + 15);
    EXPECT_EQ(test::pixelsNot(*canvas, CanvasRect{15, 42, 94, cell_top}, kWhite), "");
}

}  // namespace
}  // namespace vun
