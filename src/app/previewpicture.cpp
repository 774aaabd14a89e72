// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/previewpicture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/canvaszoom.h"

namespace vun {

// The picture at its zoom, as large as it is shown; it paints what is exposed of it.
class PreviewPicture::Page : public QWidget {
public:
    explicit Page(PreviewPicture& view) : m_view(view) { setCursor(Qt::PointingHandCursor); }

protected:
    void paintEvent(QPaintEvent* event) override {
        const QImage& picture = m_view.m_picture;
        if (picture.isNull()) return;
        QPainter painter(this);
        const double dpr = devicePixelRatioF();
        const int b = m_view.block();
        for (const QRect& exposed : event->region()) {
            const QRect part = canvasRectUnder(exposed, b, dpr, picture.rect());
            if (part.isEmpty()) continue;
            QImage shown = zoomedPart(picture, part, b);
            shown.setDevicePixelRatio(dpr);
            painter.drawImage(QPointF(part.left() * b / dpr, part.top() * b / dpr), shown);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        const QPoint at = canvasPointAt(event->position(), m_view.block(), devicePixelRatioF());
        if (m_view.m_picture.rect().contains(at)) emit m_view.tapped(at.x(), at.y());
    }

private:
    PreviewPicture& m_view;
};

PreviewPicture::PreviewPicture(QWidget* parent) : QScrollArea(parent), m_page(new Page(*this)) {
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(m_page);
    m_page->resize(0, 0);
}

int PreviewPicture::block() const {
    return zoomBlock(m_zoom, m_page->devicePixelRatioF());
}

void PreviewPicture::setPicture(const QImage& picture) {
    m_picture = picture;
    if (!picture.isNull()) m_extent = picture.size();
    fit();
    m_page->update();
}

void PreviewPicture::reserve(QSize size) {
    if (!m_picture.isNull()) return;
    m_extent = size;
    fit();
}

void PreviewPicture::fit() {
    const double dpr = m_page->devicePixelRatioF();
    const QSize shown(zoomedLength(m_extent.width(), block(), dpr),
                      zoomedLength(m_extent.height(), block(), dpr));
    if (shown != m_page->size()) {
        m_page->resize(shown);
        updateGeometry();
        emit extentChanged();
    }
}

void PreviewPicture::zoomAbout(int zoom, const QPoint& anchor) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom) return;
    const double dpr = m_page->devicePixelRatioF();
    const QPointF content(horizontalScrollBar()->value() + anchor.x(),
                          verticalScrollBar()->value() + anchor.y());
    const QPointF page_point = content * dpr / block();
    m_zoom = zoom;
    fit();
    m_page->update();
    const QPointF moved = page_point * block() / dpr;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(moved.x() - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(moved.y() - anchor.y())));
    emit zoomChanged(zoom);
}

QSize PreviewPicture::sizeHint() const {
    const int frame = 2 * frameWidth();
    return m_page->size() + QSize(frame, frame);
}

void PreviewPicture::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if (delta != 0) zoomAbout(m_zoom + (delta > 0 ? 1 : -1), event->position().toPoint());
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

}  // namespace vun
