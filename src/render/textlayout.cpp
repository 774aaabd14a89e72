#include "render/textlayout.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <map>
#include <string>

#include "render/panelfont.h"
#include "render/textcodec.h"

namespace vun {

namespace {

constexpr double kUnitsPerPixel = 64.0;

// Every byte once, then again beside other neighbours, with tabs among them.
std::string probeLine() {
    std::string probe;
    for (int i = 0; i < 256; ++i) probe += static_cast<char>(i);
    for (int i = 0; i < 256; ++i) probe += static_cast<char>((i * 7 + 3) & 0xFF);
    probe += "\tA\t\tBC\tD";
    return probe;
}

QImage blankProbeImage(const PanelFont& font, std::int64_t width) {
    const int cell = font.ascent + font.descent;
    QImage image(static_cast<int>(width / 64 + 4 * cell), 3 * cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QPointF probeOrigin(const PanelFont& font) {
    const int cell = font.ascent + font.descent;
    return QPointF(cell, cell + font.ascent);
}

// The whole probe line drawn at once, and drawn glyph by glyph at the places the advances give:
// the same pixels when drawing parts of a line is exact.
bool partsPaintLikeTheWhole(const PanelFont& font, const ByteAdvances& advances, const std::string& probe) {
    const std::int64_t width = lineAdvance(advances, probe);
    QImage whole = blankProbeImage(font, width);
    QImage parts = whole;
    const QPointF origin = probeOrigin(font);
    {
        QPainter painter(&whole);
        painter.setFont(font.font);
        painter.setPen(Qt::black);
        painter.drawText(origin, fromWindows1252(probe));
    }
    QPainter painter(&parts);
    painter.setFont(font.font);
    painter.setPen(Qt::black);
    forEachVisibleRun(
        advances, probe, INT64_MIN / 2, INT64_MAX / 2, [](std::size_t, std::int64_t) { return false; },
        [&](const TextRun& run) {
            std::int64_t x = run.x;
            for (std::size_t at = run.start; at < run.start + run.length; ++at) {
                painter.drawText(origin + QPointF(static_cast<double>(x) / kUnitsPerPixel, 0),
                                 fromWindows1252(std::string_view(probe).substr(at, 1)));
                x += advances.advance[static_cast<unsigned char>(probe[at])];
            }
        });
    painter.end();
    return whole == parts;
}

ByteAdvances measure(const PanelFont& font) {
    ByteAdvances advances;
    for (int b = 0; b < 256; ++b) {
        if (b == '\t') continue;
        const char byte = static_cast<char>(b);
        const double units =
            font.metrics.horizontalAdvance(fromWindows1252(std::string_view(&byte, 1))) * kUnitsPerPixel;
        const double whole = std::round(units);
        if (whole < 0 || std::abs(units - whole) > 1e-6) return {};
        advances.advance[static_cast<std::size_t>(b)] = static_cast<std::int64_t>(whole);
    }
    const std::string probe = probeLine();
    const double measured = font.metrics.horizontalAdvance(fromWindows1252(probe)) * kUnitsPerPixel;
    if (std::abs(measured - static_cast<double>(lineAdvance(advances, probe))) > 1e-6) return {};
    if (!partsPaintLikeTheWhole(font, advances, probe)) return {};
    advances.additive = true;
    return advances;
}

}  // namespace

ByteAdvances measureByteAdvances(const PanelFont& font) {
    // Measuring draws the probe twice; a font is measured once for the whole program.
    static std::map<QString, ByteAdvances> measured;
    const QString key = font.font.key();
    auto it = measured.find(key);
    if (it == measured.end()) it = measured.emplace(key, measure(font)).first;
    return it->second;
}

std::int64_t lineAdvance(const ByteAdvances& advances, std::string_view text) {
    std::int64_t pen = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        pen = byte == '\t' ? (pen / kTabStop + 1) * kTabStop : pen + advances.advance[byte];
    }
    return pen;
}

}  // namespace vun
