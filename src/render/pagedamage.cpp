// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/pagedamage.h"

#include <algorithm>
#include <cstring>

#include "model/buttonorder.h"
#include "render/bargraphpainter.h"
#include "render/buttonpainter.h"
#include "render/objectgeometry.h"
#include "render/pagepainter.h"

namespace vun {

namespace {

// More changed objects than this, or damage over more than this share of the canvas, and the
// whole canvas is drawn again: a load, a delete that moves every later slot, a large move.
constexpr int kMostChangedObjects = 24;
constexpr std::int64_t kLargestDamageShare = 4;

// Coordinates far beyond any canvas, near enough to zero that their sums stay in range.
constexpr std::int64_t kFar = std::int64_t{1} << 50;

std::int64_t cut(std::int64_t v) {
    return std::clamp(v, -kFar, kFar);
}

bool isEmpty(const CanvasRect& r) {
    return r.l >= r.r || r.t >= r.b;
}

CanvasRect unite(const CanvasRect& a, const CanvasRect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return CanvasRect{std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

CanvasRect intersect(const CanvasRect& a, const CanvasRect& b) {
    return CanvasRect{std::max(a.l, b.l), std::max(a.t, b.t), std::min(a.r, b.r), std::min(a.b, b.b)};
}

bool meets(const CanvasRect& a, const CanvasRect& b) {
    return !isEmpty(intersect(a, b));
}

std::int64_t area(const CanvasRect& r) {
    return isEmpty(r) ? 0 : (r.r - r.l) * (r.b - r.t);
}

// A surface that draws nothing and keeps the bounds of every pixel the operations would touch, by
// the rules of the drawing surface. Bitmaps are left out: their area is known without a walk.
class ExtentSurface : public DrawSurface {
public:
    void rectangle(const CanvasRect& rect, const Pen& pen, ColorRef) override {
        const CanvasRect a{cut(std::min(rect.l, rect.r)), cut(std::min(rect.t, rect.b)),
                           cut(std::max(rect.l, rect.r)), cut(std::max(rect.t, rect.b))};
        if (a.l == a.r || a.t == a.b) return;
        // A wide pen paints a w × w square on every border pixel.
        const std::int64_t w = pen.style == PenStyle::Dotted ? 1 : std::max(pen.width, 1);
        const std::int64_t o = w / 2;
        add(CanvasRect{a.l - o, a.t - o, a.r - 1 - o + w, a.b - 1 - o + w});
    }
    void dot(std::int64_t x, std::int64_t y, ColorRef) override { add(CanvasRect{x, y, x + 1, y + 1}); }
    void pixel(std::int64_t x, std::int64_t y, ColorRef) override { add(CanvasRect{x, y, x + 1, y + 1}); }
    // A line's glyphs are clipped to its rectangle.
    void textLine(std::string_view text, const CanvasRect& rect, const FontDescription&, ColorRef) override {
        if (!text.empty()) add(CanvasRect{cut(rect.l), cut(rect.t), cut(rect.r), cut(rect.b)});
    }
    CanvasRect bounds() const override { return CanvasRect{}; }

    void add(const CanvasRect& r) { extent = unite(extent, r); }
    CanvasRect extent{};
};

bool sameLook(const ButtonRecord& a, const ButtonRecord& b) {
    return a.key == b.key && a.pos_x == b.pos_x && a.pos_y == b.pos_y && a.size_x == b.size_x &&
           a.size_y == b.size_y && a.style_status == b.style_status && a.style_form == b.style_form &&
           a.style_color1 == b.style_color1 && a.style_color2 == b.style_color2 && a.bitmap == b.bitmap &&
           a.bitmap_color == b.bitmap_color && a.textstyle == b.textstyle && a.textcolor == b.textcolor &&
           a.textlinedistance == b.textlinedistance && a.text == b.text;
}

bool sameLook(const BargraphRecord& a, const BargraphRecord& b) {
    return a.max == b.max && a.min == b.min && a.multi == b.multi && a.pos_x == b.pos_x &&
           a.pos_y == b.pos_y && a.size_x == b.size_x && a.size_y == b.size_y &&
           a.style_color1 == b.style_color1 && a.style_color2 == b.style_color2 &&
           a.style_form == b.style_form && a.test == b.test;
}

bool samePageSettings(const PageSettings& a, const PageSettings& b) {
    return a.grid_x == b.grid_x && a.grid_y == b.grid_y && a.res_x == b.res_x && a.res_y == b.res_y &&
           a.backcolor == b.backcolor && a.paneltyp == b.paneltyp;
}

bool buttonDrawn(const Design& design, int slot) {
    return isButtonSlot(design, slot) && isDrawnKey(design.buttons[static_cast<std::size_t>(slot)].key);
}

// Joins areas that overlap or touch, so that no pixel is drawn twice.
void mergeAreas(std::vector<CanvasRect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const CanvasRect& a = areas[i];
                const CanvasRect& b = areas[j];
                if (a.l <= b.r && b.l <= a.r && a.t <= b.b && b.t <= a.b) {
                    areas[i] = unite(a, b);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

CanvasRect buttonExtent(const Design& design, int slot) {
    if (!buttonDrawn(design, slot)) return CanvasRect{};
    ExtentSurface extent;
    EraseButton(design, extent, slot);
    DrawButton(design, extent, slot, true);
    extent.add(buttonBitmapArea(design, slot));
    return extent.extent;
}

CanvasRect bargraphExtent(const Design& design, int slot) {
    if (!isBargraphSlot(design, slot)) return CanvasRect{};
    ExtentSurface extent;
    EraseBargraph(design, extent, slot);
    DrawBargraph(design, extent, slot, true);
    return extent.extent;
}

PageUpdate PageDamage::redrawAll(const Design& design, ImageSurface& surface) {
    record(design, surface);
    m_order = buttonsByKey(design);
    m_order_stale = false;
    redrawArea(design, surface, CanvasRect{0, 0, surface.width(), surface.height()});
    surface.clearClip();
    return PageUpdate{true, {}};
}

PageUpdate PageDamage::bringUpToDate(const Design& design, ImageSurface& surface) {
    if (!m_valid || !samePage(design, surface)) return redrawAll(design, surface);
    std::vector<CanvasRect> damage;
    if (!findChanges(design, damage)) return redrawAll(design, surface);
    const CanvasRect canvas{0, 0, surface.width(), surface.height()};
    std::int64_t total = 0;
    for (CanvasRect& d : damage) {
        d = intersect(d, canvas);
        total += area(d);
    }
    std::erase_if(damage, isEmpty);
    if (total * kLargestDamageShare > area(canvas)) return redrawAll(design, surface);
    mergeAreas(damage);
    if (m_order_stale) {
        m_order = buttonsByKey(design);
        m_order_stale = false;
    }
    for (const CanvasRect& d : damage) redrawArea(design, surface, d);
    surface.clearClip();
    return PageUpdate{false, std::move(damage)};
}

bool PageDamage::samePage(const Design& design, const ImageSurface& surface) const {
    return m_look.width == surface.width() && m_look.height == surface.height() &&
           samePageSettings(m_look.page, design.page) && m_look.library == design.bitmaps.revision &&
           m_look.window == surface.windowColor() && m_look.snap_x == design.snap_x &&
           m_look.snap_y == design.snap_y;
}

void PageDamage::record(const Design& design, const ImageSurface& surface) {
    m_look.width = surface.width();
    m_look.height = surface.height();
    m_look.window = surface.windowColor();
    m_look.page = design.page;
    m_look.library = design.bitmaps.revision;
    m_look.snap_x = design.snap_x;
    m_look.snap_y = design.snap_y;
    ExtentSurface frame;
    DrawPage(design, frame);
    m_frame = frame.extent;
    for (int slot = 1; slot < kSlots; ++slot) {
        auto& b = m_buttons[static_cast<std::size_t>(slot)];
        b.used = buttonDrawn(design, slot);
        if (b.used) b.record = design.buttons[static_cast<std::size_t>(slot)];
        b.marker = buttonMarker(design, slot);
        b.extent = buttonExtent(design, slot);
        auto& g = m_bargraphs[static_cast<std::size_t>(slot)];
        g.used = isBargraphSlot(design, slot);
        if (g.used) g.record = design.bargraphs[static_cast<std::size_t>(slot)];
        g.marker = bargraphMarker(design, slot);
        g.extent = bargraphExtent(design, slot);
    }
    m_button_bound = usedButtonSlots(design).bound;
    m_bargraph_bound = usedBargraphSlots(design).bound;
    m_order_stale = true;
    m_valid = true;
}

bool PageDamage::findChanges(const Design& design, std::vector<CanvasRect>& damage) {
    int changed = 0;
    auto note = [&](auto& drawn, bool used, Marker marker, const auto& now, CanvasRect extent) {
        damage.push_back(drawn.extent);
        damage.push_back(extent);
        drawn.used = used;
        drawn.marker = marker;
        if (used) drawn.record = now;
        drawn.extent = extent;
        return ++changed <= kMostChangedObjects;
    };

    const int buttons = std::max(m_button_bound, usedButtonSlots(design).bound);
    for (int slot = 1; slot < buttons; ++slot) {
        auto& drawn = m_buttons[static_cast<std::size_t>(slot)];
        const ButtonRecord& now = design.buttons[static_cast<std::size_t>(slot)];
        const bool used = buttonDrawn(design, slot);
        const Marker marker = buttonMarker(design, slot);
        if (used == drawn.used && (!used || (marker == drawn.marker && sameLook(now, drawn.record))))
            continue;
        // Which buttons are drawn and how they stack may change with the key.
        if (used != drawn.used || now.key != drawn.record.key) m_order_stale = true;
        if (!note(drawn, used, marker, now, buttonExtent(design, slot))) return false;
    }
    const int bargraphs = std::max(m_bargraph_bound, usedBargraphSlots(design).bound);
    for (int slot = 1; slot < bargraphs; ++slot) {
        auto& drawn = m_bargraphs[static_cast<std::size_t>(slot)];
        const BargraphRecord& now = design.bargraphs[static_cast<std::size_t>(slot)];
        const bool used = isBargraphSlot(design, slot);
        const Marker marker = bargraphMarker(design, slot);
        if (used == drawn.used && (!used || (marker == drawn.marker && sameLook(now, drawn.record))))
            continue;
        if (!note(drawn, used, marker, now, bargraphExtent(design, slot))) return false;
    }
    m_button_bound = usedButtonSlots(design).bound;
    m_bargraph_bound = usedBargraphSlots(design).bound;
    return true;
}

// The page and everything over it, held to the area. Objects over the page edge paint into the
// margin; it is cleared as the platform clears a window, leaving the pixels that the page frame
// covers to the page.
void PageDamage::redrawArea(const Design& design, ImageSurface& surface, const CanvasRect& area) const {
    surface.setClip(area);
    const CanvasRect& f = m_frame;
    surface.fillWindowColor(CanvasRect{area.l, area.t, area.r, std::min(f.t, area.b)});
    surface.fillWindowColor(CanvasRect{area.l, std::max(f.b, area.t), area.r, area.b});
    surface.fillWindowColor(CanvasRect{area.l, f.t, std::min(f.l, area.r), f.b});
    surface.fillWindowColor(CanvasRect{std::max(f.r, area.l), f.t, area.r, f.b});
    DrawPage(design, surface);
    DrawGrid(design, surface);
    for (const int r : m_order) {
        if (!meets(m_buttons[static_cast<std::size_t>(r)].extent, area)) continue;
        RepaintButton(design, surface, r, m_buttons[static_cast<std::size_t>(r)].marker);
    }
    for (const int r : usedBargraphSlots(design)) {
        if (!meets(m_bargraphs[static_cast<std::size_t>(r)].extent, area)) continue;
        RepaintBargraph(design, surface, r, m_bargraphs[static_cast<std::size_t>(r)].marker);
    }
}

}  // namespace vun
