// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/pagedamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "files/bitmaplibrary.h"
#include "model/buttonorder.h"
#include "render/bargraphpainter.h"
#include "render/buttonpainter.h"
#include "render/objectgeometry.h"
#include "render/renderfixture.h"

namespace vun {
namespace {

constexpr ColorRef kWindow = kFixedWindowColor;

// Random designs and edits from one seed: objects anywhere, over the page edges too, in every
// frame and text style, with bitmaps, texts of many lines and keys outside the drawn range.
class RandomDesigns {
public:
    explicit RandomDesigns(unsigned seed) : m_random(seed) {}

    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    template <typename T>
    T pick(std::initializer_list<T> values) {
        return values.begin()[number(0, static_cast<int>(values.size()) - 1)];
    }
    ColorRef color() { return pick<ColorRef>({0x000000, 0xFFFFFF, 0x0000FF, 0x00C8FF, 0x808080, 0x123456}); }

    std::string text() {
        std::string t;
        const int lines = number(0, 3);
        for (int i = 0; i <= lines; ++i) {
            if (i > 0) t += "\r\n";
            for (int n = number(0, 12); n > 0; --n) t += static_cast<char>(number(32, 255));
        }
        return t;
    }

    void styleButton(ButtonRecord& b) {
        for (int s = 0; s < 2; ++s) {
            b.style_form[s] = pick({0, 1, 2, 3, 4, 5, 6, 20, 9});
            b.style_color1[s] = color();
            b.style_color2[s] = color();
            b.textstyle[s] = pick({1, 2, 3, 4, 5, 6, 101, 103, 106, 0});
            b.textcolor[s] = color();
            b.textlinedistance[s] = number(-4, 24);
            b.text[s] = text();
            b.bitmap[s] = number(-1, 2);
            b.bitmap_color[s] = color();
        }
        b.style_status = number(0, 1);
    }

    void placeButton(const Design& d, ButtonRecord& b) {
        b.pos_x = number(-20, d.page.res_x + 20);
        b.pos_y = number(-20, d.page.res_y + 20);
        b.size_x = number(0, 100);
        b.size_y = number(0, 60);
    }

    void addButton(Design& d) {
        ButtonRecord b = d.buttons[0];
        b.key = number(0, 10) == 0 ? 300 : number(0, 20);
        placeButton(d, b);
        styleButton(b);
        insertButton(d, b);
    }

    void addBargraph(Design& d) {
        BargraphRecord g = d.bargraphs[0];
        g.style_form = number(0, 2);
        g.min = number(0, 5);
        g.max = number(5, 40);
        g.multi = number(-1, 3);
        g.size_set = number(0, 30);
        applyBargraphExtent(g);
        g.pos_x = number(-20, d.page.res_x + 20);
        g.pos_y = number(-20, d.page.res_y + 20);
        g.test = number(-2, 42);
        g.style_color1 = color();
        g.style_color2 = color();
        insertBargraph(d, g);
    }

    std::unique_ptr<Design> design() {
        auto d = test::startupDesign();
        d->page.res_x = number(70, 220);
        d->page.res_y = number(70, 160);
        d->page.grid_x = d->page.grid_y = pick({1, 2, 10, 20});
        rebuildSnapTables(*d);
        readBitmapLibraryBytes(d->bitmaps, "3\na\n16\n12\n24\n#" + std::string(24, '\x55') +
                                               "\nb\n40\n70\n360\n#" + std::string(360, '\x0F') +
                                               "\nc\n1\n1\n1\n#\x00\n");
        for (int n = number(0, 30); n > 0; --n) addButton(*d);
        for (int n = number(0, 10); n > 0; --n) addBargraph(*d);
        d->cur_button = number(0, d->lastbutton - 1);
        d->cur_bargraph = number(0, d->lastbargraph - 1);
        return d;
    }

private:
    std::mt19937 m_random;
};

// One kind of edit that the designer makes, applied at random.
struct Edit {
    const char* name;
    std::function<void(Design&, RandomDesigns&)> apply;
};

ButtonRecord& someButton(Design& d, RandomDesigns& r) {
    return d.buttons[static_cast<std::size_t>(r.number(1, std::max(1, d.lastbutton - 1)))];
}
BargraphRecord& someBargraph(Design& d, RandomDesigns& r) {
    return d.bargraphs[static_cast<std::size_t>(r.number(1, std::max(1, d.lastbargraph - 1)))];
}

const Edit kEdits[] = {
    {"drag step",
     [](Design& d, RandomDesigns& r) {
         ButtonRecord& b = someButton(d, r);
         d.drag_button = static_cast<int>(&b - d.buttons.data());
         b.pos_x += r.number(-8, 8);
         b.pos_y += r.number(-8, 8);
     }},
    {"drop", [](Design& d, RandomDesigns&) { d.drag_button = d.drag_bargraph = 0; }},
    {"bargraph step",
     [](Design& d, RandomDesigns& r) {
         BargraphRecord& g = someBargraph(d, r);
         d.drag_bargraph = static_cast<int>(&g - d.bargraphs.data());
         g.pos_x += r.number(-8, 8);
         g.pos_y += r.number(-8, 8);
     }},
    {"resize",
     [](Design& d, RandomDesigns& r) {
         ButtonRecord& b = someButton(d, r);
         b.size_x = std::max(0, b.size_x + r.number(-6, 6));
         b.size_y = std::max(0, b.size_y + r.number(-6, 6));
     }},
    {"jump", [](Design& d, RandomDesigns& r) { r.placeButton(d, someButton(d, r)); }},
    {"restyle", [](Design& d, RandomDesigns& r) { r.styleButton(someButton(d, r)); }},
    {"text",
     [](Design& d, RandomDesigns& r) {
         ButtonRecord& b = someButton(d, r);
         b.text[stateIndex(b.style_status)] = r.text();
     }},
    {"toggle",
     [](Design& d, RandomDesigns& r) {
         ButtonRecord& b = someButton(d, r);
         b.style_status = 1 - stateIndex(b.style_status);
     }},
    {"key",
     [](Design& d, RandomDesigns& r) { someButton(d, r).key = r.number(0, 12) == 0 ? -1 : r.number(0, 20); }},
    {"select",
     [](Design& d, RandomDesigns& r) {
         d.cur_button = r.number(0, d.lastbutton - 1);
         d.cur_bargraph = r.number(0, d.lastbargraph - 1);
     }},
    {"bar value", [](Design& d, RandomDesigns& r) { someBargraph(d, r).test = r.number(-2, 42); }},
    {"bar colour", [](Design& d, RandomDesigns& r) { someBargraph(d, r).style_color1 = r.color(); }},
    {"insert button", [](Design& d, RandomDesigns& r) { r.addButton(d); }},
    {"insert bargraph", [](Design& d, RandomDesigns& r) { r.addBargraph(d); }},
    {"delete button", [](Design& d, RandomDesigns& r) { deleteButton(d, r.number(1, d.lastbutton)); }},
    {"delete bargraph", [](Design& d, RandomDesigns& r) { deleteBargraph(d, r.number(1, d.lastbargraph)); }},
    {"background", [](Design& d, RandomDesigns& r) { d.page.backcolor = r.color(); }},
    {"panel", [](Design& d, RandomDesigns&) { d.page.paneltyp = 1 - d.page.paneltyp; }},
    {"grid",
     [](Design& d, RandomDesigns& r) {
         d.page.grid_x = d.page.grid_y = r.pick({1, 2, 10, 20});
         rebuildSnapTables(d);
     }},
};

// A copy of the first pixel where the picture differs from a full redraw, for the message.
std::string firstDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) return "sizes differ";
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

QImage fullRedraw(const Design& design) {
    const CanvasSize size = canvasSize(design);
    ImageSurface reference(size.width, size.height, kWindow);
    redrawPage(design, reference);
    return reference.image();
}

class PageDamageSeeds : public testing::TestWithParam<unsigned> {};

// The picture after any run of edits is the full redraw of the design as it then stands.
TEST_P(PageDamageSeeds, ThePictureAfterEveryEditIsAFullRedraw) {
    RandomDesigns random(GetParam());
    auto design = random.design();
    const CanvasSize size = canvasSize(*design);
    ImageSurface canvas(size.width, size.height, kWindow);
    PageDamage damage;
    ASSERT_TRUE(damage.bringUpToDate(*design, canvas).whole);
    int in_part = 0;
    for (int step = 0; step < 60; ++step) {
        const Edit& edit = kEdits[random.number(0, static_cast<int>(std::size(kEdits)) - 1)];
        edit.apply(*design, random);
        in_part += damage.bringUpToDate(*design, canvas).whole ? 0 : 1;
        const QImage want = fullRedraw(*design);
        ASSERT_TRUE(canvas.image() == want)
            << "step " << step << ", " << edit.name << ": " << firstDifference(canvas.image(), want);
    }
    EXPECT_GT(in_part, 20) << "most edits draw only what changed";
}

// Hands every drawing operation to an image surface one by one, as the plain operations draw them.
class OneByOne : public DrawSurface {
public:
    explicit OneByOne(ImageSurface& to) : m_to(to) {}
    void rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) override {
        m_to.rectangle(rect, pen, fill);
    }
    void dot(std::int64_t x, std::int64_t y, ColorRef color) override { m_to.dot(x, y, color); }
    void pixel(std::int64_t x, std::int64_t y, ColorRef color) override { m_to.pixel(x, y, color); }
    void textLine(std::string_view text, const CanvasRect& rect, const FontDescription& font,
                  ColorRef color) override {
        m_to.textLine(text, rect, font, color);
    }
    CanvasRect bounds() const override { return m_to.bounds(); }

private:
    ImageSurface& m_to;
};

// The canvas as drawing everything in full paints it: the margin, the page, the grid, and every
// object erased and drawn, each rectangle on its own.
QImage drawnInFull(const Design& design, PaintView view, int width, int height) {
    ImageSurface image(width, height, kWindow);
    OneByOne surface(image);
    DrawPage(design, surface, view);
    if (view == PaintView::Designer) DrawGrid(design, surface);
    for (const int r : buttonsByKey(design)) {
        EraseButton(design, surface, r);
        DrawButton(design, surface, r, buttonMarker(design, r), view);
    }
    for (const int r : usedBargraphSlots(design)) {
        EraseBargraph(design, surface, r);
        DrawBargraph(design, surface, r, bargraphMarker(design, r), view);
    }
    return image.image();
}

// The full redraw leaves out what is painted over anyway (an erase under a frame, a fill under the
// next rectangle), and still paints every pixel as drawing everything in full does.
TEST_P(PageDamageSeeds, AFullRedrawPaintsWhatDrawingEverythingInFullPaints) {
    RandomDesigns random(GetParam());
    for (int n = 0; n < 8; ++n) {
        auto design = random.design();
        const CanvasSize size = canvasSize(*design);
        for (const PaintView view : {PaintView::Designer, PaintView::Panel}) {
            const QImage want = drawnInFull(*design, view, size.width, size.height);
            ImageSurface canvas(size.width, size.height, kWindow);
            redrawPage(*design, canvas, view);
            ASSERT_TRUE(canvas.image() == want) << n << ": " << firstDifference(canvas.image(), want);
        }
        // The designer's canvas, larger than the page, with the margin in the window colour.
        ImageSurface canvas(size.width + 9, size.height + 5, kWindow);
        PageDamage().redrawAll(*design, canvas);
        const QImage want = drawnInFull(*design, PaintView::Designer, size.width + 9, size.height + 5);
        ASSERT_TRUE(canvas.image() == want) << n << ": " << firstDifference(canvas.image(), want);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PageDamageSeeds,
                         testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u));

// A full redraw paints the margin in the window colour, as the platform paints the window: what
// an object left there over the page edge goes when it moves away.
// A button with a key of its own, which makes it drawn.
int addButton(Design& design, int x, int y) {
    const int slot = test::addButton(design, x, y);
    design.buttons[static_cast<std::size_t>(slot)].key = slot;
    return slot;
}

TEST(PageDamage, TheMarginTakesTheWindowColourAgain) {
    auto design = test::startupDesign();
    const int slot = addButton(*design, 0, 0);
    const CanvasSize size = canvasSize(*design);
    ImageSurface canvas(size.width, size.height, kWindow);
    PageDamage damage;
    damage.bringUpToDate(*design, canvas);
    EXPECT_NE(canvas.colorAt(0, 0), kWindow) << "the button stands over the page edge";
    design->buttons[static_cast<std::size_t>(slot)].pos_x = 100;
    EXPECT_FALSE(damage.bringUpToDate(*design, canvas).whole);
    EXPECT_EQ(canvas.colorAt(0, 0), kWindow);
    design->buttons[static_cast<std::size_t>(slot)].pos_x = 0;
    damage.bringUpToDate(*design, canvas);
    design->page.backcolor = 0;
    EXPECT_TRUE(damage.bringUpToDate(*design, canvas).whole);
    EXPECT_TRUE(canvas.image() == fullRedraw(*design));
}

// A drag step redraws the moved object's old and new place and nothing else.
TEST(PageDamage, ADragStepDrawsOnlyAroundTheMovedObject) {
    auto design = test::startupDesign();
    const int slot = addButton(*design, 100, 100);
    addButton(*design, 250, 100);
    const CanvasSize size = canvasSize(*design);
    ImageSurface canvas(size.width, size.height, kWindow);
    PageDamage damage;
    damage.bringUpToDate(*design, canvas);
    EXPECT_TRUE(damage.bringUpToDate(*design, canvas).areas.empty()) << "nothing changed";
    design->buttons[static_cast<std::size_t>(slot)].pos_x += 20;
    const PageUpdate update = damage.bringUpToDate(*design, canvas);
    ASSERT_FALSE(update.whole);
    ASSERT_EQ(update.areas.size(), 1u);
    const CanvasRect a = update.areas.front();
    EXPECT_EQ(a.l, 104 - 40);
    EXPECT_EQ(a.r, 124 + 41);
    EXPECT_EQ(a.t, 104 - 20);
    EXPECT_EQ(a.b, 104 + 21);
}

}  // namespace
}  // namespace vun
