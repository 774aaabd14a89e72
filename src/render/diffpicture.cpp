// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/diffpicture.h"

#include <QPainter>

#include <algorithm>

#include "diff/difftext.h"
#include "render/buttonstyle.h"
#include "render/imagesurface.h"
#include "render/objectgeometry.h"
#include "render/pagepainter.h"
#include "render/textcodec.h"

namespace vun {

namespace {

constexpr int kCaptionLine = 16;
constexpr int kCaptionMargin = 4;
constexpr int kCaptionStyle = 2;

QColor qColor(ColorRef c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The page rectangle of an object, its edges held near the page.
template <typename Record>
QRect objectRect(const Record& r) {
    const PageRect b = objectBounds(r.pos_x, r.pos_y, r.size_x, r.size_y);
    const auto clamp = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -kLargestCanvasPage, 2 * kLargestCanvasPage));
    };
    return QRect(QPoint(clamp(b.left), clamp(b.top)),
                 QPoint(clamp(b.right + 1) - 1, clamp(b.bottom + 1) - 1));
}

// Outlines the objects of one side: the 2-pixel band around each rectangle, held to the page and
// the band around it.
class Outliner {
public:
    Outliner(QPainter& painter, QPoint origin, QSize page, ColorRef color)
        : m_painter(painter), m_origin(origin), m_color(qColor(color)) {
        m_painter.setClipRect(
            QRect(origin, page).adjusted(-kDiffOutline, -kDiffOutline, kDiffOutline, kDiffOutline));
    }
    template <typename Record>
    void outline(const Record& r) {
        const QRect inner = objectRect(r).translated(m_origin);
        const QRect outer = inner.adjusted(-kDiffOutline, -kDiffOutline, kDiffOutline, kDiffOutline);
        m_painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kDiffOutline), m_color);
        m_painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), kDiffOutline), m_color);
        m_painter.fillRect(QRect(outer.left(), inner.top(), kDiffOutline, inner.height()), m_color);
        m_painter.fillRect(QRect(inner.right() + 1, inner.top(), kDiffOutline, inner.height()), m_color);
    }

private:
    QPainter& m_painter;
    QPoint m_origin;
    QColor m_color;
};

template <typename Record>
void outlineSide(Outliner& outliner, const std::array<Record, kSlots>& records, const TableDiff& diff,
                 bool old_side) {
    for (const ObjectChange& c : diff.changed)
        outliner.outline(records[static_cast<std::size_t>(old_side ? c.a : c.b)]);
    for (const ObjectChange& c : old_side ? diff.removed : diff.added)
        outliner.outline(records[static_cast<std::size_t>(old_side ? c.a : c.b)]);
}

// The page changes as lines of the panel font's code page; the arrow becomes "->".
std::vector<std::string> captionLines(const DesignDiff& diff, const Design& a, const Design& b) {
    std::vector<std::string> lines;
    for (const std::string& change : pageChanges(diff, a, b)) {
        QString text = QString::fromUtf8(change.data(), static_cast<qsizetype>(change.size()));
        text.replace(QChar(0x2192), QStringLiteral("->"));
        lines.push_back(toWindows1252(text));
    }
    return lines;
}

}  // namespace

QImage diffPicture(const Design& a, const Design& b, const DesignDiff& diff) {
    const QImage page_a = pagePicture(a, canvasPicture(a, kFixedWindowColor));
    const QImage page_b = pagePicture(b, canvasPicture(b, kFixedWindowColor));
    const std::vector<std::string> captions = captionLines(diff, a, b);
    const int pages_height = std::max(page_a.height(), page_b.height());
    const int captions_height =
        captions.empty() ? 0 : kCaptionMargin * 2 + kCaptionLine * static_cast<int>(captions.size());
    const int width = page_a.width() + kDiffGap + page_b.width();

    ImageSurface surface(width, pages_height + captions_height, kFixedWindowColor);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const std::int64_t top = pages_height + kCaptionMargin + kCaptionLine * static_cast<std::int64_t>(i);
        surface.textLine(captions[i], CanvasRect{0, top, width, top + kCaptionLine},
                         buttonFont(kCaptionStyle), 0);
    }
    QImage picture = surface.image().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    const QPoint right(page_a.width() + kDiffGap, 0);
    painter.drawImage(QPoint(0, 0), page_a);
    painter.drawImage(right, page_b);
    Outliner old_side(painter, QPoint(0, 0), page_a.size(), kDiffOldColor);
    outlineSide(old_side, a.buttons, diff.buttons, true);
    outlineSide(old_side, a.bargraphs, diff.bargraphs, true);
    Outliner new_side(painter, right, page_b.size(), kDiffNewColor);
    outlineSide(new_side, b.buttons, diff.buttons, false);
    outlineSide(new_side, b.bargraphs, diff.bargraphs, false);
    painter.end();
    return picture;
}

}  // namespace vun
