// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class QPainter;

#include <vector>

#include "document/canvastool.h"
#include "edit/editresult.h"
#include "render/imagesurface.h"
#include "render/pagedamage.h"

namespace vun {

// The outline of the objects that the Compare window marks: orange, 2 canvas pixels wide.
inline constexpr ColorRef kMarkColor = 0x0080FF;
inline constexpr int kMarkWidth = 2;

// The canvas: the page as the panel shows it, drawn by the page painter into an offscreen
// picture where the design changed, on every change, and shown as it stands. Its size is the
// canvas client area of the page, fixed.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    CanvasWidget(DesignDocument& document, CanvasTool& tool, QWidget* parent);

    // The picture that the canvas shows, brought up to date first.
    const QImage& picture();
    // Brings the picture up to date with the design and repaints what changed.
    void refresh();
    // Draws `design`, a page about to be loaded, into the picture while the window is still being
    // made; its load then finds the picture drawn. Whatever the document holds instead by the
    // next update or paint is drawn then, as any change is.
    void drawAhead(const Design& design);

    // The zoom: every canvas pixel of the 1 × picture is shown as a block of whole device pixels.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    // The device pixels of one canvas pixel on this widget's screen.
    int block() const;
    // The canvas pixel under a position of the widget.
    QPoint canvasPoint(const QPointF& position) const;
    // The part of the widget that a rectangle of canvas pixels covers.
    QRect shownRect(const QRect& canvas) const;
    // Outlines these objects over the picture, an editor's mark that no picture of the page holds;
    // the outlines follow the objects as they move.
    void setMarkedObjects(std::vector<int> buttons, std::vector<int> bargraphs);

signals:
    // The mouse is over page pixel (x, y).
    void pointerMoved(int x, int y);
    // Enter on the canvas: the canvas window's close command.
    void closeRequested();
    // An editing rule asks for tool windows to be shown or hidden, or for the help window.
    void windowsRequested(const vun::EditResult& result);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onChanged(const DesignUpdate& update);
    // The rubber band and the guide lines over the picture: editor colours that never reach the
    // page picture, so neither the preview nor `vun-cli render` shows them.
    QRegion overlayRegion() const;
    void paintOverlay(QPainter& painter) const;
    void onOverlayChanged();
    // How near a line must lie for a drag to snap to it: 4 screen pixels in page pixels.
    void updateSnapTolerance();
    void paintMarks(QPainter& painter);
    void fitPage();
    // The picture drawn ahead made to stand for the document's design again.
    void settleDrawnAhead();
    // Passes an editing rule's window requests on; true when the rule consumed the event.
    bool carryOut(const EditResult& result);

    DesignDocument& m_document;
    CanvasTool& m_tool;
    ImageSurface m_surface;
    PageDamage m_damage;
    bool m_drawn_ahead = false;
    int m_zoom = 1;
    QRegion m_overlay;
    std::vector<int> m_marked_buttons;
    std::vector<int> m_marked_bargraphs;
};

}  // namespace vun
