// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QScrollArea>
#include <QTimer>

#include <optional>
#include <utility>

namespace vun {

class CanvasWidget;

// The scroll area around the canvas: it zooms the canvas, with Ctrl + wheel about the point under
// the mouse, scrolls with the wheel (Shift + wheel across), scrolls on its own while an object is
// dragged near its edge, and brings a part of the canvas into view.
class CanvasView : public QScrollArea {
    Q_OBJECT

public:
    CanvasView(CanvasWidget* canvas, QWidget* parent);

    int zoom() const;
    // Zooms to `zoom` (kept within 1 × to 8 ×) so that the canvas point under `anchor`, a point of
    // the viewport, stays under it on the screen, while the window grows or shrinks with the canvas.
    void zoomAbout(int zoom, const QPoint& anchor);
    // Zooms about the middle of the view; the window keeps its place as it fits the canvas.
    void setZoom(int zoom);
    // Scrolls as little as needed to show the canvas rectangle `canvas` (canvas pixels).
    void showCanvasRect(const QRect& canvas);

    // The size that shows the whole canvas without scroll bars.
    QSize sizeHint() const override;

signals:
    // The canvas has its new size; the window fits itself to it on this signal.
    void zoomChanged(int zoom);
    // After a zoom the scroll bars could not bring the point that was under the anchor back under
    // it: it lies `by` away from there, for the window to move.
    void anchorMissed(const QPoint& by);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The zoom about `anchor`; with `follow`, what the scroll bars cannot do is asked of the window.
    void zoomTo(int zoom, const QPoint& anchor, bool follow);
    // Brings the canvas point of the last zoom back under its place on the screen, once the window
    // has taken its new size: the window system tells of that later, not while the zoom runs.
    void keepAnchor();
    // While the left button is held near or beyond the edge, scrolls towards it and moves the
    // mouse on the canvas again, so that a drag follows.
    void autoScroll();
    QPoint edgeStep(const QPoint& in_viewport) const;

    CanvasWidget* m_canvas;
    QTimer m_autoscroll;
    // The canvas point (in canvas pixels) that the last zoom keeps at a place of the screen, for as
    // long as the window may still be growing or shrinking with it.
    std::optional<std::pair<QPointF, QPoint>> m_anchor;
    QTimer m_anchor_end;
};

}  // namespace vun
