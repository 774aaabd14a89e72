// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/canvaszoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vun {

QList<QKeySequence> zoomInKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)))
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    return keys;
}

QList<QKeySequence> zoomOutKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::ZoomOut);
    if (keys.isEmpty()) keys.append(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    return keys;
}

QKeySequence actualSizeKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_0);
}

int zoomBlock(int zoom, double dpr) {
    return std::max(1, static_cast<int>(std::lround(zoom * dpr)));
}

int zoomedLength(int canvas_pixels, int block, double dpr) {
    return static_cast<int>(std::ceil(static_cast<double>(canvas_pixels) * block / dpr - 1e-9));
}

QPoint canvasPointAt(const QPointF& position, int block, double dpr) {
    return QPoint(static_cast<int>(std::floor(position.x() * dpr / block)),
                  static_cast<int>(std::floor(position.y() * dpr / block)));
}

QRect zoomedRect(const QRect& canvas, int block, double dpr) {
    const int left = static_cast<int>(std::floor(canvas.left() * block / dpr));
    const int top = static_cast<int>(std::floor(canvas.top() * block / dpr));
    const int right = zoomedLength(canvas.left() + canvas.width(), block, dpr);
    const int bottom = zoomedLength(canvas.top() + canvas.height(), block, dpr);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect canvasRectUnder(const QRect& exposed, int block, double dpr, const QRect& bounds) {
    const QPoint first = canvasPointAt(QPointF(exposed.topLeft()), block, dpr);
    const QPoint last =
        canvasPointAt(QPointF(exposed.right() + 1, exposed.bottom() + 1) - QPointF(1e-6, 1e-6), block, dpr);
    return QRect(first, last).intersected(bounds);
}

QImage zoomedPart(const QImage& picture, const QRect& part, int block) {
    const QRect area = part.intersected(picture.rect());
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage zoomed(area.width() * block, area.height() * block, QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(area.top() + y)) + area.left();
        auto* out = reinterpret_cast<QRgb*>(zoomed.scanLine(y * block));
        for (int x = 0; x < area.width(); ++x) std::fill_n(out + x * block, block, in[x]);
        for (int k = 1; k < block; ++k)
            std::memcpy(zoomed.scanLine(y * block + k), out, static_cast<std::size_t>(zoomed.bytesPerLine()));
    }
    return zoomed;
}

}  // namespace vun
