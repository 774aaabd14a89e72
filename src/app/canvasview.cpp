// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/canvasview.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "app/canvaswidget.h"
#include "app/canvaszoom.h"

namespace vun {

namespace {

// How near the edge of the view a drag starts to scroll it, and how often it scrolls, in pixels
// and milliseconds.
constexpr int kAutoscrollMargin = 16;
constexpr int kAutoscrollInterval = 30;
// How long after a zoom the window may still take its new size.
constexpr int kAnchorMilliseconds = 500;
// The wheel's step: one notch (120) scrolls this many pixels.
constexpr int kWheelPixels = 40;

}  // namespace

CanvasView::CanvasView(CanvasWidget* canvas, QWidget* parent) : QScrollArea(parent), m_canvas(canvas) {
    setObjectName(QStringLiteral("canvasView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(canvas);
    setFocusPolicy(Qt::NoFocus);
    canvas->installEventFilter(this);
    // The window's own move after a zoom shifts the anchor too.
    if (parent != nullptr) parent->window()->installEventFilter(this);
    m_autoscroll.setInterval(kAutoscrollInterval);
    m_anchor_end.setSingleShot(true);
    m_anchor_end.setInterval(kAnchorMilliseconds);
    connect(&m_anchor_end, &QTimer::timeout, this, [this] { m_anchor.reset(); });
    connect(&m_autoscroll, &QTimer::timeout, this, &CanvasView::autoScroll);
}

int CanvasView::zoom() const {
    return m_canvas->zoom();
}

QSize CanvasView::sizeHint() const {
    const int frame = 2 * frameWidth();
    return m_canvas->size() + QSize(frame, frame);
}

void CanvasView::zoomAbout(int zoom, const QPoint& anchor) {
    zoomTo(zoom, anchor, true);
}

void CanvasView::zoomTo(int zoom, const QPoint& anchor, bool follow) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_canvas->zoom()) return;
    const double dpr = m_canvas->devicePixelRatioF();
    // The anchor in canvas pixels, with its fraction, before and after.
    const QPointF content(horizontalScrollBar()->value() + anchor.x(),
                          verticalScrollBar()->value() + anchor.y());
    const QPointF canvas_point = content * dpr / m_canvas->block();
    m_canvas->setZoom(zoom);
    const QPointF moved = canvas_point * m_canvas->block() / dpr;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(moved.x() - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(moved.y() - anchor.y())));
    m_anchor.reset();
    if (follow) {
        m_anchor.emplace(canvas_point, viewport()->mapToGlobal(anchor));
        m_anchor_end.start();
    }
    emit zoomChanged(zoom);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    keepAnchor();
}

// The menu bar takes fewer rows in a wider window: the view moves up in it.
void CanvasView::moveEvent(QMoveEvent* event) {
    QScrollArea::moveEvent(event);
    keepAnchor();
}

void CanvasView::keepAnchor() {
    if (!m_anchor) return;
    const auto& [canvas_point, global] = *m_anchor;
    const QPoint at = viewport()->mapFromGlobal(global);
    const QPointF moved = canvas_point * m_canvas->block() / m_canvas->devicePixelRatioF();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(moved.x() - at.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(moved.y() - at.y())));
    const QPoint shown = m_canvas->mapTo(viewport(), moved.toPoint());
    if (shown != at) emit anchorMissed(at - shown);
}

void CanvasView::setZoom(int zoom) {
    zoomTo(zoom, viewport()->rect().center(), false);
}

void CanvasView::showCanvasRect(const QRect& canvas) {
    const QRect shown = m_canvas->shownRect(canvas);
    const QRect view(horizontalScrollBar()->value(), verticalScrollBar()->value(), viewport()->width(),
                     viewport()->height());
    // Each axis moves only when the rectangle is not already in view; a rectangle larger than the
    // view shows its top-left corner.
    const auto scrollTo = [](QScrollBar* bar, int first, int last, int view_first, int view_last) {
        if (first >= view_first && last <= view_last) return;
        const int length = view_last - view_first + 1;
        bar->setValue(last - first + 1 > length || first < view_first ? first : last - length + 1);
    };
    scrollTo(horizontalScrollBar(), shown.left(), shown.right(), view.left(), view.right());
    scrollTo(verticalScrollBar(), shown.top(), shown.bottom(), view.top(), view.bottom());
}

// Wheel events reach the scroll area from its viewport, in the viewport's coordinates.
void CanvasView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        if (delta.y() != 0) zoomAbout(zoom() + (delta.y() > 0 ? 1 : -1), event->position().toPoint());
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        const int across = delta.x() != 0 ? delta.x() : delta.y();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - across * kWheelPixels / 120);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

QPoint CanvasView::edgeStep(const QPoint& in_viewport) const {
    const QRect inner = viewport()->rect().adjusted(kAutoscrollMargin, kAutoscrollMargin, -kAutoscrollMargin,
                                                    -kAutoscrollMargin);
    QPoint step;
    if (in_viewport.x() < inner.left()) step.rx() = -(inner.left() - in_viewport.x());
    if (in_viewport.x() > inner.right()) step.rx() = in_viewport.x() - inner.right();
    if (in_viewport.y() < inner.top()) step.ry() = -(inner.top() - in_viewport.y());
    if (in_viewport.y() > inner.bottom()) step.ry() = in_viewport.y() - inner.bottom();
    return step;
}

bool CanvasView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Move) keepAnchor();
    if (watched == m_canvas && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool dragging = move->buttons() & Qt::LeftButton;
        const QPoint at = m_canvas->mapTo(viewport(), move->position().toPoint());
        if (dragging && !edgeStep(at).isNull()) {
            if (!m_autoscroll.isActive()) m_autoscroll.start();
        } else {
            m_autoscroll.stop();
        }
    } else if (watched == m_canvas && event->type() == QEvent::MouseButtonRelease) {
        m_autoscroll.stop();
    }
    return QScrollArea::eventFilter(watched, event);
}

void CanvasView::autoScroll() {
    if (!(QApplication::mouseButtons() & Qt::LeftButton)) {
        m_autoscroll.stop();
        return;
    }
    const QPoint global = QCursor::pos();
    const QPoint step = edgeStep(viewport()->mapFromGlobal(global));
    if (step.isNull()) {
        m_autoscroll.stop();
        return;
    }
    const int h = horizontalScrollBar()->value();
    const int v = verticalScrollBar()->value();
    horizontalScrollBar()->setValue(h + step.x());
    verticalScrollBar()->setValue(v + step.y());
    if (h == horizontalScrollBar()->value() && v == verticalScrollBar()->value()) return;
    // The mouse stands still over a canvas that moved: the drag takes its next step there.
    QMouseEvent move(QEvent::MouseMove, m_canvas->mapFromGlobal(QPointF(global)), QPointF(global),
                     Qt::NoButton, Qt::LeftButton, QApplication::keyboardModifiers());
    QApplication::sendEvent(m_canvas, &move);
}

}  // namespace vun
