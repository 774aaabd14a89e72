// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/glyphink.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <memory>

#include "render/fontfile.h"
#include "render/textcodec.h"

namespace vun {

GlyphInk::GlyphInk(const QFont& font, int ascent, int reach)
    : m_font(font), m_ascent(ascent), m_reach(reach) {}

// The glyph is drawn alone, as the whole line would draw it there, black on white with the
// painter set as for the canvas; every pixel that is not white is ink.
void GlyphInk::rasterise(unsigned char byte, int phase) {
    noteFontConfigurationUsed();
    const char c = static_cast<char>(byte);
    const QString text = fromWindows1252(std::string_view(&c, 1));
    const QFontMetrics metrics(m_font);
    const int margin = 2 * m_reach + 2;
    const int width = metrics.horizontalAdvance(text) + 2 * margin;
    const int height = 2 * margin + m_reach;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(margin + static_cast<double>(phase) / kPhases, margin + m_ascent), text);
    }
    Glyph& g = glyph(byte, phase);
    g.first = static_cast<std::uint32_t>(m_runs.size());
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            if (line[x] == white) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && line[x] != white) ++x;
            m_runs.push_back(InkRun{static_cast<std::int16_t>(y - margin - m_ascent),
                                    static_cast<std::int16_t>(start - margin),
                                    static_cast<std::int16_t>(x - margin)});
        }
    }
    g.count = static_cast<std::uint32_t>(m_runs.size()) - g.first;
    g.known = true;
    ++m_known;
}

void GlyphInk::restore(unsigned char byte, int phase, std::span<const InkRun> runs) {
    Glyph& g = glyph(byte, phase & static_cast<int>(kPhases - 1));
    if (g.known) return;
    g.first = static_cast<std::uint32_t>(m_runs.size());
    m_runs.insert(m_runs.end(), runs.begin(), runs.end());
    g.count = static_cast<std::uint32_t>(runs.size());
    g.known = true;
    ++m_known;
}

namespace {

std::map<QString, std::unique_ptr<GlyphInk>>& inks() {
    static thread_local std::map<QString, std::unique_ptr<GlyphInk>> by_font;
    return by_font;
}

}  // namespace

GlyphInk& glyphInkFor(const QFont& font, int ascent, int reach) {
    std::unique_ptr<GlyphInk>& ink = inks()[font.key()];
    if (!ink) ink = std::make_unique<GlyphInk>(font, ascent, reach);
    return *ink;
}

void forgetGlyphInk() {
    inks().clear();
}

}  // namespace vun
