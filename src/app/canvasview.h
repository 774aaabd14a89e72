// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QScrollArea>
#include <QTimer>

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
    // the viewport, stays under it.
    void zoomAbout(int zoom, const QPoint& anchor);
    // Zooms about the middle of the view.
    void setZoom(int zoom);
    // Scrolls as little as needed to show the canvas rectangle `canvas` (canvas pixels).
    void showCanvasRect(const QRect& canvas);

    // The size that shows the whole canvas without scroll bars.
    QSize sizeHint() const override;

signals:
    void zoomChanged(int zoom);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // While the left button is held near or beyond the edge, scrolls towards it and moves the
    // mouse on the canvas again, so that a drag follows.
    void autoScroll();
    QPoint edgeStep(const QPoint& in_viewport) const;

    CanvasWidget* m_canvas;
    QTimer m_autoscroll;
};

}  // namespace vun
