// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/panelscreen.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <set>
#include <sstream>

#include "model/buttonorder.h"
#include "model/geometry.h"
#include "preview/panelpreview.h"
#include "project/projectload.h"
#include "render/buttonpainter.h"
#include "render/buttonstyle.h"
#include "render/pagepainter.h"
#include "render/randomdesign.h"
#include "support/testfiles.h"

namespace vun {
namespace {

// Page pixels where the canvas by design shows something other than the panel.
class Allowed {
public:
    Allowed(int width, int height) : m_width(width), m_height(height), m_bits(width * height, false) {}
    // Page pixels l … r, t … b, both ends included.
    void mark(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
        for (std::int64_t y = std::max<std::int64_t>(t, 0); y <= std::min<std::int64_t>(b, m_height - 1); ++y)
            for (std::int64_t x = std::max<std::int64_t>(l, 0); x <= std::min<std::int64_t>(r, m_width - 1);
                 ++x)
                m_bits[static_cast<std::size_t>(y * m_width + x)] = true;
    }
    bool contains(int x, int y) const { return m_bits[static_cast<std::size_t>(y * m_width + x)]; }

private:
    int m_width;
    int m_height;
    std::vector<bool> m_bits;
};

// The pixels in which the two bars differ: the canvas keeps its bar inside the bargraph's outline,
// the panel fills from the rectangle's edge over its whole thickness, and at the maximum fills
// only the bar.
void allowBargraph(const BargraphRecord& g, Allowed& allowed) {
    const std::int64_t x1 = g.pos_x - g.size_x / 2, x2 = g.pos_x + g.size_x / 2;
    const std::int64_t y1 = g.pos_y - g.size_y / 2, y2 = g.pos_y + g.size_y / 2;
    const std::int64_t len = (std::int64_t{g.test} - g.min) * g.multi;
    if (len <= 0) return;
    if (g.style_form == kBargraphHorizontal) {
        const std::int64_t end = x1 + len;
        allowed.mark(x1, y1, std::max(x2, end), y1);
        allowed.mark(x1, y2, std::max(x2, end), y2);
        allowed.mark(x1, y1, x1, y2);
        allowed.mark(end, y1, end, y2);
        if (g.test == g.max) allowed.mark(end, y1, x2, y2);
    } else if (g.style_form == kBargraphVertical) {
        const std::int64_t end = y2 - len;
        allowed.mark(x1, std::min(y1, end), x1, y2);
        allowed.mark(x2, std::min(y1, end), x2, y2);
        allowed.mark(x1, y2, x2, y2);
        allowed.mark(x1, end, x2, end);
        if (g.test == g.max) allowed.mark(x1, y1, x2, end);
    }
}

// The pixels a button may paint in state `s`: its rectangle, stretched up and down as far as its text
// lines move, and its bitmap.
PageRect paintedArea(const Design& design, const ButtonRecord& b, int s) {
    PageRect area = objectBounds(b.pos_x, b.pos_y, b.size_x, b.size_y);
    const std::int64_t spread = std::int64_t{std::abs(b.textlinedistance[s])} *
                                static_cast<std::int64_t>(buttonTextLines(b.text[s]).size() - 1);
    area.top -= spread;
    area.bottom += spread;
    if (b.bitmap[s] >= 0 && static_cast<std::size_t>(b.bitmap[s]) < design.bitmaps.entries.size()) {
        const BitmapEntry& e = design.bitmaps.entries[static_cast<std::size_t>(b.bitmap[s])];
        const PageRect bitmap = objectBounds(b.pos_x, b.pos_y, e.width, e.height + 2);
        area = PageRect{std::min(area.left, bitmap.left), std::min(area.top, bitmap.top),
                        std::max(area.right, bitmap.right), std::max(area.bottom, bitmap.bottom)};
    }
    return area;
}

// Where a bitmap-only button lies over a button drawn before it the canvas erases its rectangle
// first, while the panel leaves what lies beneath; and a touch-only button the canvas fills and
// letters, while the panel draws nothing.
void allowUnframedButtons(const Design& design, bool all_on, Allowed& allowed) {
    const std::vector<int> order = buttonsByKey(design);
    auto stateOf = [&](const ButtonRecord& b) { return all_on ? 1 : stateIndex(b.style_status); };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ButtonRecord& top = design.buttons[static_cast<std::size_t>(order[i])];
        const int style = top.style_form[stateOf(top)];
        if (style == 0) {
            const PageRect area = paintedArea(design, top, stateOf(top));
            allowed.mark(area.left, area.top, area.right, area.bottom);
        }
        if (style != kBitmapOnlyStyle) continue;
        const PageRect t = objectBounds(top.pos_x, top.pos_y, top.size_x, top.size_y);
        for (std::size_t j = 0; j < i; ++j) {
            const ButtonRecord& below = design.buttons[static_cast<std::size_t>(order[j])];
            const PageRect b = paintedArea(design, below, stateOf(below));
            allowed.mark(std::max(t.left, b.left), std::max(t.top, b.top), std::min(t.right, b.right),
                         std::min(t.bottom, b.bottom));
        }
    }
}

Allowed knownDifferences(const Design& design, bool all_on) {
    Allowed allowed(design.page.res_x, design.page.res_y);
    allowUnframedButtons(design, all_on, allowed);
    for (const int r : usedBargraphSlots(design))
        allowBargraph(design.bargraphs[static_cast<std::size_t>(r)], allowed);
    return allowed;
}

// The page as the scripts draw it: the build-up with the saved states that the design shows, or,
// with `tap_every_key`, from erased memory and then a tap of every button's key in ascending order,
// whether or not the button has a touch area.
QImage scriptPicture(const Design& design, bool tap_every_key, std::string& error) {
    PanelScreen screen(design);
    PanelPreview preview(design, "page", screen);
    std::set<int> keys;
    for (const int r : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(r)];
        keys.insert(b.key);
        if (b.save_status > 0 && !tap_every_key) preview.setMemory(stateCell(b.key), b.style_status != 0);
    }
    auto failed = preview.powerCycle();
    for (auto key = keys.begin(); tap_every_key && !failed && key != keys.end(); ++key)
        failed = preview.pressKey(*key).error;
    if (failed) error = failed->message();
    return screen.picture();
}

// The canvas without the designer's marks, every button in its on state with `all_on`.
QImage canvasPanelView(const Design& design, bool all_on) {
    auto copy = std::make_unique<Design>(design);
    copy->cur_button = copy->cur_bargraph = 0;
    if (all_on) {
        for (const int r : usedButtonSlots(*copy))
            copy->buttons[static_cast<std::size_t>(r)].style_status = 1;
    }
    return pagePicture(*copy, canvasPicture(*copy, kFixedWindowColor, PaintView::Panel));
}

// Every pixel in which the two pictures differ outside the known places, described.
std::string unexplainedDifferences(const Design& design, bool all_on) {
    std::string error;
    const QImage script = scriptPicture(design, all_on, error);
    if (!error.empty()) return "the scripts stopped: " + error;
    const QImage canvas = canvasPanelView(design, all_on);
    if (script.size() != canvas.size()) return "the pictures differ in size";
    const Allowed allowed = knownDifferences(design, all_on);
    const QRgb background = canvas.pixel(0, 0) | 0xFF000000u;
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < script.height(); ++y)
        for (int x = 0; x < script.width(); ++x) {
            if (script.pixel(x, y) == canvas.pixel(x, y) || allowed.contains(x, y)) continue;
            // A subpage is built over what the screen showed, black at power-on.
            if (design.page.subpage != 0 && (script.pixel(x, y) & 0xFFFFFF) == 0 &&
                canvas.pixel(x, y) == background)
                continue;
            if (++count <= 8)
                out << " (" << x << "," << y << ") script " << std::hex << (script.pixel(x, y) & 0xFFFFFF)
                    << " canvas " << (canvas.pixel(x, y) & 0xFFFFFF) << std::dec;
        }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ:" + out.str();
}

std::unique_ptr<Design> loaded(const std::string& relative) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    EXPECT_TRUE(loadProject(*design, test::dataPath(relative)).ok()) << relative;
    return design;
}

TEST(PanelCrossCheck, TheExampleAndFixturePagesDrawAsTheCanvasShowsThem) {
    for (const char* page : {"../../examples/start.vun", "gen-pump/start.vun", "gen-defines/start.vun",
                             "gen-empty/start.vun", "gen-folder/start.vun", "gen-subpage/sub.vun",
                             "render/page.vun", "project/one-button.vun", "project/names-with-returns.vun"}) {
        const auto design = loaded(page);
        EXPECT_EQ(unexplainedDifferences(*design, false), "") << page << " build-up";
        EXPECT_EQ(unexplainedDifferences(*design, true), "") << page << " on states";
    }
}

TEST(PanelCrossCheck, RandomDesignsBuildUpAsTheCanvasShowsThem) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const auto design = test::RandomDesign(seed, {}).make();
        EXPECT_EQ(unexplainedDifferences(*design, false), "") << "seed " << seed;
    }
}

TEST(PanelCrossCheck, RandomDesignsTappedOnShowTheCanvasOnStates) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const auto design = test::RandomDesign(seed, {true, true}).make();
        EXPECT_EQ(unexplainedDifferences(*design, true), "") << "seed " << seed;
    }
}

// The one difference of a bar half way: the canvas keeps it inside the outline, one pixel in from
// the left and from top and bottom; the panel fills from the rectangle's edge over its thickness.
TEST(PanelCrossCheck, TheCanvasKeepsABarInsideTheOutline) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    BargraphRecord g = design->bargraphs[0];  // 0 … 36, 2 pixels a unit, 20 thick, test 10
    g.pos_x = 50;
    g.pos_y = 50;
    g.name = "level";
    g.style_color1 = 0x0000FF;
    applyBargraphExtent(g);
    insertBargraph(*design, g);
    std::string error;
    const QImage script = scriptPicture(*design, false, error);
    ASSERT_EQ(error, "");
    const QImage canvas = canvasPanelView(*design, false);
    std::set<std::pair<int, int>> differ;
    for (int y = 0; y < script.height(); ++y)
        for (int x = 0; x < script.width(); ++x)
            if (script.pixel(x, y) != canvas.pixel(x, y)) differ.insert({x, y});
    // x1 14, y1 40, y2 60; the bar is 20 pixels long.
    std::set<std::pair<int, int>> expected;
    for (int y = 40; y <= 60; ++y) expected.insert({14, y});
    for (int y = 41; y <= 59; ++y) expected.insert({34, y});
    for (int x = 15; x <= 33; ++x) expected.insert({x, 40}), expected.insert({x, 60});
    EXPECT_EQ(differ, expected);
}

}  // namespace
}  // namespace vun
