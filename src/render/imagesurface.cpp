// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/imagesurface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/fontfile.h"
#include "render/glyphink.h"
#include "render/textcodec.h"

namespace vun {

namespace {

constexpr ColorRef kGapWhite = 0xFFFFFF;
// Of every six pixels of a dotted outline, the first three take the pen colour.
constexpr std::int64_t kDotPeriod = 6;
constexpr std::int64_t kDotOn = 3;
// A grid with a dot on at least one in this many columns is dense.
constexpr std::size_t kDenseGridShare = 4;

std::uint32_t toPixel(ColorRef c) {
    const auto v = static_cast<std::uint32_t>(c);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

QColor toQColor(ColorRef c) {
    const auto v = static_cast<std::uint32_t>(c);
    return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
                  static_cast<int>((v >> 16) & 0xFFu));
}

// Glyph places are kept in Qt's unit of 1/64 pixel; the bias keeps those left of the clip positive.
constexpr std::int64_t kUnitsPerPixel = 64;
constexpr std::int64_t kGlyphKeyBias = std::int64_t{1} << 40;

// Far beyond anything a design can place, and small enough that perimeter arithmetic stays in range.
constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 50;

std::int64_t limited(std::int64_t c) {
    return std::clamp(c, -kCoordinateLimit, kCoordinateLimit);
}

CanvasRect limited(const CanvasRect& rect) {
    return CanvasRect{limited(rect.l), limited(rect.t), limited(rect.r), limited(rect.b)};
}

CanvasRect ordered(const CanvasRect& rect) {
    return CanvasRect{std::min(rect.l, rect.r), std::min(rect.t, rect.b), std::max(rect.l, rect.r),
                      std::max(rect.t, rect.b)};
}

// The steps j of a run c0 + j·d that lie in low … high − 1, as [low, high]; empty when low > high.
struct StepRange {
    std::int64_t low;
    std::int64_t high;
};

StepRange stepsInside(std::int64_t c0, int d, std::int64_t low, std::int64_t high) {
    if (d > 0) return {low - c0, high - 1 - c0};
    if (d < 0) return {c0 - high + 1, c0 - low};
    if (c0 >= low && c0 < high) return {INT64_MIN / 2, INT64_MAX / 2};
    return {1, 0};
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return q * b > a ? q - 1 : q;
}

// The part of an ascending list of lines that lies in low … high − 1 once moved by `offset`.
std::span<const int> linesWithin(std::span<const int> lines, std::int64_t offset, std::int64_t low,
                                 std::int64_t high) {
    const auto first = std::lower_bound(lines.begin(), lines.end(), low,
                                        [&](int line, std::int64_t v) { return line + offset < v; });
    const auto last = std::lower_bound(first, lines.end(), high,
                                       [&](int line, std::int64_t v) { return line + offset < v; });
    return std::span<const int>(first, last);
}

}  // namespace

ColorRef canvasWindowColor() {
    const QColor c = QGuiApplication::palette().color(QPalette::Window);
    return static_cast<ColorRef>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

ImageSurface::ImageSurface(int width, int height, std::optional<ColorRef> window) : m_window(window) {
    resize(width, height);
}

void ImageSurface::resize(int width, int height) {
    forgetGlyphs();
    m_image = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    m_image.fill(toQColor(windowColor()));
    m_width = m_image.width();
    m_height = m_image.height();
    clearClip();
}

void ImageSurface::setClip(const CanvasRect& clip) {
    forgetGlyphs();
    m_clip = CanvasRect{
        std::clamp<std::int64_t>(clip.l, 0, m_width), std::clamp<std::int64_t>(clip.t, 0, m_height),
        std::clamp<std::int64_t>(clip.r, 0, m_width), std::clamp<std::int64_t>(clip.b, 0, m_height)};
}

void ImageSurface::fillWindowColor(const CanvasRect& area) {
    forgetGlyphs();
    fillArea(limited(area), toPixel(windowColor()), pixels());
}

std::uint32_t* ImageSurface::pixels() {
    m_stride = m_image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
    return reinterpret_cast<std::uint32_t*>(m_image.bits());
}

ColorRef ImageSurface::colorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return -1;
    const QRgb p = m_image.pixel(x, y);
    return static_cast<ColorRef>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

void ImageSurface::fillArea(CanvasRect area, std::uint32_t value, std::uint32_t* bits) {
    area.l = std::max(area.l, m_clip.l);
    area.t = std::max(area.t, m_clip.t);
    area.r = std::min(area.r, m_clip.r);
    area.b = std::min(area.b, m_clip.b);
    if (area.l >= area.r || area.t >= area.b) return;
    std::uint32_t* line = bits + area.t * m_stride + area.l;
    const std::int64_t width = area.r - area.l;
    if (m_log != nullptr) {
        for (std::int64_t y = area.t; y < area.b; ++y, line += m_stride) {
            std::fill_n(line, width, value);
            logged(y, area.l, area.r, value);
        }
    } else if (width == 1) {
        // The sides of outlines: a column of single pixels.
        for (std::int64_t y = area.t; y < area.b; ++y, line += m_stride) *line = value;
    } else {
        for (std::int64_t y = area.t; y < area.b; ++y, line += m_stride) std::fill_n(line, width, value);
    }
}

void ImageSurface::fillAround(const CanvasRect& area, const CanvasRect& hole, std::uint32_t value,
                              std::uint32_t* bits) {
    const CanvasRect h{std::max(area.l, hole.l), std::max(area.t, hole.t), std::min(area.r, hole.r),
                       std::min(area.b, hole.b)};
    if (h.l >= h.r || h.t >= h.b) {
        fillArea(area, value, bits);
        return;
    }
    fillArea(CanvasRect{area.l, area.t, area.r, h.t}, value, bits);
    fillArea(CanvasRect{area.l, h.t, h.l, h.b}, value, bits);
    fillArea(CanvasRect{h.r, h.t, area.r, h.b}, value, bits);
    fillArea(CanvasRect{area.l, h.b, area.r, area.b}, value, bits);
}

void ImageSurface::rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) {
    paintRectangle(rect, pen, fill, CanvasRect{});
}

// A rectangle paints every pixel of its area, inside and border, so the fill of the one before
// it need not reach under it.
void ImageSurface::rectangles(std::span<const RectangleShape> shapes) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const RectangleShape& s = shapes[i];
        paintRectangle(s.rect, s.pen, s.fill,
                       i + 1 < shapes.size() ? ordered(limited(shapes[i + 1].rect)) : CanvasRect{});
    }
}

void ImageSurface::paintRectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill,
                                  const CanvasRect& hole) {
    forgetGlyphs();
    const CanvasRect area = ordered(limited(rect));
    if (area.l == area.r || area.t == area.b) return;
    std::uint32_t* bits = pixels();
    fillAround(CanvasRect{area.l + 1, area.t + 1, area.r - 1, area.b - 1}, hole, toPixel(fill), bits);
    if (pen.style == PenStyle::Dotted) {
        outlineDotted(area, pen.color, bits);
    } else {
        outlineSolid(area, pen, bits);
    }
}

// Every border pixel paints a w × w square; the squares of one side together form a band.
void ImageSurface::outlineSolid(const CanvasRect& a, const Pen& pen, std::uint32_t* bits) {
    const std::int64_t w = std::max(pen.width, 1);
    const std::int64_t o = w / 2;
    const std::int64_t left = a.l - o;
    const std::int64_t top = a.t - o;
    const std::int64_t right = a.r - 1 - o + w;
    const std::int64_t bottom = a.b - 1 - o + w;
    const std::uint32_t value = toPixel(pen.color);
    fillArea(CanvasRect{left, top, right, a.t - o + w}, value, bits);
    fillArea(CanvasRect{left, a.b - 1 - o, right, bottom}, value, bits);
    fillArea(CanvasRect{left, top, a.l - o + w, bottom}, value, bits);
    fillArea(CanvasRect{a.r - 1 - o, top, right, bottom}, value, bits);
}

// The border clockwise from the top left corner, each pixel once, numbered for the dot pattern.
// Only the part of each side inside the clip is visited, however long the side is.
void ImageSurface::outlineDotted(const CanvasRect& a, ColorRef color, std::uint32_t* bits) {
    const std::int64_t w = a.r - a.l;
    const std::int64_t h = a.b - a.t;
    struct Side {
        std::int64_t x0, y0;
        int dx, dy;
        std::int64_t count, first_index;
    };
    const Side sides[] = {
        {a.l, a.t, 1, 0, w, 0},
        {a.r - 1, a.t + 1, 0, 1, h - 1, w},
        {a.r - 2, a.b - 1, -1, 0, h > 1 ? w - 1 : 0, w + h - 1},
        {a.l, a.b - 2, 0, -1, w > 1 ? h - 2 : 0, 2 * w + h - 2},
    };
    const std::uint32_t on = toPixel(color);
    const std::uint32_t off = toPixel(kGapWhite);
    for (const Side& s : sides) {
        const StepRange xs = stepsInside(s.x0, s.dx, m_clip.l, m_clip.r);
        const StepRange ys = stepsInside(s.y0, s.dy, m_clip.t, m_clip.b);
        const std::int64_t low = std::max({std::int64_t{0}, xs.low, ys.low});
        const std::int64_t high = std::min({s.count - 1, xs.high, ys.high});
        if (low > high) continue;
        const std::int64_t step = s.dx + s.dy * m_stride;
        std::uint32_t* at = bits + (s.y0 + low * s.dy) * m_stride + (s.x0 + low * s.dx);
        std::int64_t phase = (s.first_index + low) % kDotPeriod;
        for (std::int64_t j = low; j <= high; ++j, at += step) {
            *at = phase < kDotOn ? on : off;
            if (++phase == kDotPeriod) phase = 0;
            if (m_log != nullptr) logged(s.y0 + j * s.dy, s.x0 + j * s.dx, s.x0 + j * s.dx + 1, *at);
        }
    }
}

void ImageSurface::dot(std::int64_t x, std::int64_t y, ColorRef color) {
    pixel(x, y, color);
}

void ImageSurface::pixel(std::int64_t x, std::int64_t y, ColorRef color) {
    forgetGlyphs();
    if (!inClip(x, y)) return;
    pixels()[y * m_stride + x] = toPixel(color);
    logged(y, x, x + 1, toPixel(color));
}

// A dense grid over rows that read alike, as a page's rows do, costs a store per dot; a row that
// reads as the first dotted row did before its dots is given that row's pixels in one copy.
void ImageSurface::dotGrid(std::span<const int> columns, std::span<const int> rows, std::int64_t offset,
                           ColorRef color) {
    forgetGlyphs();
    const std::span<const int> across = linesWithin(columns, offset, m_clip.l, m_clip.r);
    const std::span<const int> down = linesWithin(rows, offset, m_clip.t, m_clip.b);
    if (across.empty() || down.empty()) return;
    std::uint32_t* bits = pixels();
    const std::uint32_t value = toPixel(color);
    auto dots = [&](std::int64_t y) {
        std::uint32_t* line = bits + y * m_stride + offset;
        for (const int x : across) line[x] = value;
        if (m_log != nullptr)
            for (const int x : across) logged(y, x + offset, x + offset + 1, value);
    };
    const auto width = static_cast<std::size_t>(m_clip.r - m_clip.l);
    if (m_log != nullptr || across.size() * kDenseGridShare < width) {
        for (const int y : down) dots(y + offset);
        return;
    }
    const std::uint32_t* first = bits + (down.front() + offset) * m_stride + m_clip.l;
    m_row_before.assign(first, first + width);
    dots(down.front() + offset);
    for (const int y : down.subspan(1)) {
        std::uint32_t* line = bits + (y + offset) * m_stride + m_clip.l;
        if (std::equal(line, line + width, m_row_before.begin())) {
            std::copy_n(first, width, line);
        } else {
            dots(y + offset);
        }
    }
}

void ImageSurface::textLine(std::string_view text, const CanvasRect& unlimited, const FontDescription& font,
                            ColorRef color) {
    const CanvasRect rect = limited(unlimited);
    if (text.empty() || rect.r <= rect.l || rect.b <= rect.t) return;
    const TextClip clip{std::max(rect.l, m_clip.l), std::max(rect.t, m_clip.t), std::min(rect.r, m_clip.r),
                        std::min(rect.b, m_clip.b)};
    if (clip.l >= clip.r || clip.t >= clip.b) return;

    const PanelFont& f = m_fonts.font(font);
    const std::int64_t cell = f.ascent + f.descent;
    const std::int64_t top = rect.t + (rect.b - rect.t - cell) / 2;
    // Glyphs never reach further than a cell beyond their advance and cell; a line placed
    // entirely beyond that leaves the image untouched and is not laid out at all.
    if (top + 2 * cell < clip.t || top - cell >= clip.b) return;
    if (!f.advances.additive || f.ink == nullptr) {
        drawWholeLine(text, rect, clip, f, color);
        return;
    }
    const std::int64_t advance = (lineAdvance(f.advances, text) + kUnitsPerPixel / 2) / kUnitsPerPixel;
    const std::int64_t x = rect.l + (rect.r - rect.l - advance) / 2;
    if (x + advance + cell < clip.l || x - cell >= clip.r) return;
    inkLine(text, x * kUnitsPerPixel, TextPlace{clip, top, &f, color});
}

// Only the glyphs that can reach the clip are drawn, and of lines drawn again at the same place
// with nothing painted in between, only the glyphs not drawn there yet.
void ImageSurface::inkLine(std::string_view text, std::int64_t origin, const TextPlace& place) {
    const bool keyed = drawnBefore(text, origin, place);
    const TextClip& clip = place.clip;
    const PanelFont& f = *place.font;
    const std::int64_t cell = f.ascent + f.descent;
    const std::int64_t baseline = place.top + f.ascent;
    std::uint32_t* bits = pixels();
    const std::uint32_t value = toPixel(place.color);
    auto key = [&](std::size_t i, std::int64_t pen) {
        return (static_cast<std::uint64_t>(origin + pen - clip.l * kUnitsPerPixel + kGlyphKeyBias) << 8) |
               static_cast<unsigned char>(text[i]);
    };
    forEachVisibleRun(
        f.advances, text, (clip.l - cell) * kUnitsPerPixel - origin,
        (clip.r + cell) * kUnitsPerPixel - origin,
        [&](std::size_t i, std::int64_t pen) { return keyed && !m_glyphs.drawn.insert(key(i, pen)).second; },
        [&](const TextRun& run) {
            std::int64_t pen = origin + run.x;
            for (std::size_t i = run.start; i < run.start + run.length; ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                const std::int64_t px = floorDiv(pen, kUnitsPerPixel);
                for (const InkRun& ink : f.ink->runs(byte, static_cast<int>(pen - px * kUnitsPerPixel))) {
                    const std::int64_t y = baseline + ink.dy;
                    if (y < clip.t || y >= clip.b) continue;
                    const std::int64_t x0 = std::max(px + ink.x0, clip.l);
                    const std::int64_t x1 = std::min(px + ink.x1, clip.r);
                    if (x0 >= x1) continue;
                    std::fill(bits + y * m_stride + x0, bits + y * m_stride + x1, value);
                    logged(y, x0, x1, value);
                }
                pen += f.advances.advance[byte];
            }
        });
}

bool ImageSurface::drawnBefore(std::string_view text, std::int64_t origin, const TextPlace& place) {
    if (!m_glyphs.valid || m_glyphs.place != place) {
        m_glyphs.valid = true;
        m_glyphs.place = place;
        m_glyphs.keyed = false;
        m_glyphs.first_text.assign(text);
        m_glyphs.first_origin = origin;
        return false;
    }
    if (!m_glyphs.keyed) {
        // A second line at this place: from now on every glyph drawn here is recorded, the
        // first line's too.
        m_glyphs.keyed = true;
        m_glyphs.drawn.clear();
        const std::string first = std::move(m_glyphs.first_text);
        const TextClip& clip = place.clip;
        const std::int64_t cell = place.font->ascent + place.font->descent;
        const std::int64_t o = m_glyphs.first_origin;
        forEachVisibleRun(
            place.font->advances, first, (clip.l - cell) * kUnitsPerPixel - o,
            (clip.r + cell) * kUnitsPerPixel - o,
            [&](std::size_t i, std::int64_t pen) {
                m_glyphs.drawn.insert(
                    (static_cast<std::uint64_t>(o + pen - clip.l * kUnitsPerPixel + kGlyphKeyBias) << 8) |
                    static_cast<unsigned char>(first[i]));
                return true;
            },
            [](const TextRun&) {});
    }
    return true;
}

void ImageSurface::startTextPainter(QPainter& painter, const TextClip& clip, const PanelFont& font,
                                    ColorRef color) {
    painter.begin(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(QRect(static_cast<int>(clip.l), static_cast<int>(clip.t),
                              static_cast<int>(clip.r - clip.l), static_cast<int>(clip.b - clip.t)));
    painter.setFont(font.font);
    painter.setPen(toQColor(color));
}

// For fonts whose parts do not draw like the whole line: the whole line, shaped and drawn by Qt.
void ImageSurface::drawWholeLine(std::string_view text, const CanvasRect& rect, const TextClip& clip,
                                 const PanelFont& f, ColorRef color) {
    noteFontConfigurationUsed();
    forgetGlyphs();
    const QString line = fromWindows1252(text);
    const auto advance = static_cast<std::int64_t>(std::llround(f.metrics.horizontalAdvance(line)));
    const std::int64_t cell = f.ascent + f.descent;
    const std::int64_t x = rect.l + (rect.r - rect.l - advance) / 2;
    const std::int64_t top = rect.t + (rect.b - rect.t - cell) / 2;
    if (x + advance + cell < clip.l || x - cell >= clip.r) return;
    QPainter painter;
    startTextPainter(painter, clip, f, color);
    painter.drawText(QPointF(static_cast<double>(x), static_cast<double>(top + f.ascent)), line);
}

}  // namespace vun
