// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/panelscreen.h"

#include <algorithm>

#include "preview/panelpalette.h"
#include "render/buttonpainter.h"
#include "render/buttonstyle.h"
#include "render/objectgeometry.h"
#include "render/pagepainter.h"

namespace vun {

namespace {

// Far beyond any page, and small enough that the surface's arithmetic stays in range.
constexpr std::int64_t kFar = std::int64_t{1} << 40;

// The canvas pixels of `r` with its edges held within kFar of the page.
CanvasRect nearCanvasRect(const PageRect& r) {
    auto near = [](std::int64_t v) { return std::clamp(v, -kFar, kFar); };
    return canvasRect(PageRect{near(r.left), near(r.top), near(r.right), near(r.bottom)});
}

}  // namespace

PanelScreen::PanelScreen(const Design& design)
    : m_paneltyp(design.page.paneltyp),
      m_width(std::clamp(design.page.res_x, 0, kLargestCanvasPage)),
      m_height(std::clamp(design.page.res_y, 0, kLargestCanvasPage)),
      m_surface(canvasSize(design).width, canvasSize(design).height, ColorRef{0}),
      m_bitmaps(design.bitmaps) {}

ColorRef PanelScreen::colorOf(int number) const {
    return panelNumberColor(number, m_paneltyp);
}

void PanelScreen::clear(int color) {
    const ColorRef c = colorOf(color);
    m_surface.rectangle(CanvasRect{0, 0, m_surface.width(), m_surface.height()}, Pen{PenStyle::Solid, 1, c},
                        c);
}

void PanelScreen::rectangle(const PageRect& rect, int outline, std::optional<int> fill) {
    if (rect.empty()) return;
    const CanvasRect area = nearCanvasRect(rect);
    const Pen pen{PenStyle::Solid, 1, colorOf(outline)};
    if (fill) {
        m_surface.rectangle(area, pen, colorOf(*fill));
        return;
    }
    // An outline alone: its four sides, each a rectangle one pixel thick.
    const ColorRef c = pen.color;
    m_surface.rectangle(CanvasRect{area.l, area.t, area.r, area.t + 1}, pen, c);
    m_surface.rectangle(CanvasRect{area.l, area.b - 1, area.r, area.b}, pen, c);
    m_surface.rectangle(CanvasRect{area.l, area.t, area.l + 1, area.b}, pen, c);
    m_surface.rectangle(CanvasRect{area.r - 1, area.t, area.r, area.b}, pen, c);
}

void PanelScreen::bitmap(int color, int number, std::int64_t x, std::int64_t y) {
    if (x < -kFar || x > kFar || y < -kFar || y > kFar) return;
    DrawLibraryBitmap(m_bitmaps, m_surface, number, static_cast<int>(x), static_cast<int>(y), colorOf(color));
}

void PanelScreen::textLine(int color, std::string_view text, const PageRect& rect, int textstyle) {
    m_surface.textLine(text, nearCanvasRect(rect), buttonFont(textstyle), colorOf(color));
}

QImage PanelScreen::picture() const {
    if (m_width <= 0 || m_height <= 0) return QImage();
    return m_surface.image().copy(pictureArea());
}

QRect PanelScreen::pictureArea() const {
    if (m_width <= 0 || m_height <= 0) return QRect();
    return QRect(kPageOffset, kPageOffset, m_width, m_height);
}

}  // namespace vun
