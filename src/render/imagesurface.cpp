#include "render/imagesurface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/textcodec.h"

namespace vun {

namespace {

constexpr ColorRef kGapWhite = 0xFFFFFF;
// Of every six pixels of a dotted outline, the first three take the pen colour.
constexpr std::int64_t kDotPeriod = 6;
constexpr std::int64_t kDotOn = 3;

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

// The steps j of a run c0 + j·d that lie in 0 … limit − 1, as [low, high]; empty when low > high.
struct StepRange {
    std::int64_t low;
    std::int64_t high;
};

StepRange stepsInside(std::int64_t c0, int d, std::int64_t limit) {
    if (d > 0) return {-c0, limit - 1 - c0};
    if (d < 0) return {c0 - limit + 1, c0};
    if (c0 >= 0 && c0 < limit) return {INT64_MIN / 2, INT64_MAX / 2};
    return {1, 0};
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
    m_image.fill(toQColor(m_window.value_or(canvasWindowColor())));
    m_width = m_image.width();
    m_height = m_image.height();
    m_bits = nullptr;
}

// The pixel store is looked up again only when it may have moved: after a resize, or when a copy
// handed out through image() still shares it and writing must detach.
std::uint32_t* ImageSurface::row(std::int64_t y) {
    if (m_bits == nullptr || !m_image.isDetached()) {
        m_bits = reinterpret_cast<std::uint32_t*>(m_image.bits());
        m_stride = m_image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
    }
    return m_bits + y * m_stride;
}

ColorRef ImageSurface::colorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return -1;
    const QRgb p = m_image.pixel(x, y);
    return static_cast<ColorRef>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

void ImageSurface::setPixel(std::int64_t x, std::int64_t y, std::uint32_t value) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    row(y)[x] = value;
}

void ImageSurface::fillArea(CanvasRect area, ColorRef color) {
    area.l = std::max<std::int64_t>(area.l, 0);
    area.t = std::max<std::int64_t>(area.t, 0);
    area.r = std::min<std::int64_t>(area.r, m_width);
    area.b = std::min<std::int64_t>(area.b, m_height);
    if (area.l >= area.r || area.t >= area.b) return;
    const std::uint32_t value = toPixel(color);
    for (std::int64_t y = area.t; y < area.b; ++y) {
        std::uint32_t* line = row(y);
        std::fill(line + area.l, line + area.r, value);
    }
}

void ImageSurface::rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) {
    forgetGlyphs();
    const CanvasRect area = ordered(limited(rect));
    if (area.l == area.r || area.t == area.b) return;
    fillArea(CanvasRect{area.l + 1, area.t + 1, area.r - 1, area.b - 1}, fill);
    if (pen.style == PenStyle::Dotted) {
        outlineDotted(area, pen.color);
    } else {
        outlineSolid(area, pen);
    }
}

// Every border pixel paints a w × w square; the squares of one side together form a band.
void ImageSurface::outlineSolid(const CanvasRect& a, const Pen& pen) {
    const std::int64_t w = std::max(pen.width, 1);
    const std::int64_t o = w / 2;
    const std::int64_t left = a.l - o;
    const std::int64_t top = a.t - o;
    const std::int64_t right = a.r - 1 - o + w;
    const std::int64_t bottom = a.b - 1 - o + w;
    fillArea(CanvasRect{left, top, right, a.t - o + w}, pen.color);
    fillArea(CanvasRect{left, a.b - 1 - o, right, bottom}, pen.color);
    fillArea(CanvasRect{left, top, a.l - o + w, bottom}, pen.color);
    fillArea(CanvasRect{a.r - 1 - o, top, right, bottom}, pen.color);
}

// The border clockwise from the top left corner, each pixel once, numbered for the dot pattern.
// Only the part of each side inside the image is visited, however long the side is.
void ImageSurface::outlineDotted(const CanvasRect& a, ColorRef color) {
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
        const StepRange xs = stepsInside(s.x0, s.dx, m_width);
        const StepRange ys = stepsInside(s.y0, s.dy, m_height);
        const std::int64_t low = std::max({std::int64_t{0}, xs.low, ys.low});
        const std::int64_t high = std::min({s.count - 1, xs.high, ys.high});
        for (std::int64_t j = low; j <= high; ++j) {
            const std::int64_t index = s.first_index + j;
            setPixel(s.x0 + j * s.dx, s.y0 + j * s.dy, index % kDotPeriod < kDotOn ? on : off);
        }
    }
}

void ImageSurface::dot(std::int64_t x, std::int64_t y, ColorRef color) {
    forgetGlyphs();
    setPixel(x, y, toPixel(color));
}

void ImageSurface::pixel(std::int64_t x, std::int64_t y, ColorRef color) {
    forgetGlyphs();
    setPixel(x, y, toPixel(color));
}

void ImageSurface::textLine(std::string_view text, const CanvasRect& unlimited, const FontDescription& font,
                            ColorRef color) {
    const CanvasRect rect = limited(unlimited);
    if (text.empty() || rect.r <= rect.l || rect.b <= rect.t) return;
    const TextClip clip{std::max<std::int64_t>(rect.l, 0), std::max<std::int64_t>(rect.t, 0),
                        std::min<std::int64_t>(rect.r, m_width), std::min<std::int64_t>(rect.b, m_height)};
    if (clip.l >= clip.r || clip.t >= clip.b) return;

    const PanelFont& f = m_fonts.font(font);
    const std::int64_t cell = f.ascent + f.descent;
    const std::int64_t top = rect.t + (rect.b - rect.t - cell) / 2;
    // Glyphs never reach further than a cell beyond their advance and cell; a line placed
    // entirely beyond that leaves the image untouched and is not laid out at all.
    if (top + 2 * cell < clip.t || top - cell >= clip.b) return;
    if (!f.advances.additive) {
        drawWholeLine(text, rect, clip, f, color);
        return;
    }
    const std::int64_t advance = (lineAdvance(f.advances, text) + kUnitsPerPixel / 2) / kUnitsPerPixel;
    const std::int64_t x = rect.l + (rect.r - rect.l - advance) / 2;
    if (x + advance + cell < clip.l || x - cell >= clip.r) return;

    // Only the glyphs that can reach the clip are drawn, and of lines drawn again at the same
    // place with nothing painted in between, only the glyphs not drawn there yet.
    rememberGlyphsFor(TextPlace{clip, top, &f, color});
    std::optional<QPainter> painter;
    const std::int64_t origin = x * kUnitsPerPixel;
    forEachVisibleRun(
        f.advances, text, (clip.l - cell) * kUnitsPerPixel - origin,
        (clip.r + cell) * kUnitsPerPixel - origin,
        [&](std::size_t i, std::int64_t pen) {
            const auto key =
                (static_cast<std::uint64_t>(origin + pen - clip.l * kUnitsPerPixel + kGlyphKeyBias) << 8) |
                static_cast<unsigned char>(text[i]);
            return !m_glyphs.drawn.insert(key).second;
        },
        [&](const TextRun& run) {
            if (!painter) startTextPainter(painter.emplace(), clip, f, color);
            painter->drawText(QPointF(static_cast<double>(origin + run.x) / kUnitsPerPixel,
                                      static_cast<double>(top + f.ascent)),
                              fromWindows1252(text.substr(run.start, run.length)));
        });
}

void ImageSurface::startTextPainter(QPainter& painter, const TextClip& clip, const PanelFont& font,
                                    ColorRef color) {
    // Beginning to paint detaches an image that a copy still shares, so the pixel store moves.
    m_bits = nullptr;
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

void ImageSurface::rememberGlyphsFor(const TextPlace& place) {
    if (m_glyphs.valid && m_glyphs.place == place) return;
    m_glyphs.drawn.clear();
    m_glyphs.place = place;
    m_glyphs.valid = true;
}

void ImageSurface::forgetGlyphs() {
    m_glyphs.valid = false;
}

}  // namespace vun
