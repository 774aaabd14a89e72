// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QScrollArea>

#include <functional>

namespace vun {

// The panel preview's page picture in a scroll area, at the canvas's zoom steps (Ctrl + wheel
// about the point under the mouse); a click reports the page pixel under it. Only the part in
// view is blown up, so a large page at 8 × costs no more than a small one.
class PreviewPicture : public QScrollArea {
    Q_OBJECT

public:
    explicit PreviewPicture(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // Before the first picture, takes the room of one of `size`, so that a window placed by its
    // size does not grow when the picture comes.
    void reserve(QSize size);
    const QImage& picture() const { return m_picture; }
    int zoom() const { return m_zoom; }
    // Zooms to `zoom`, kept within the canvas's steps, so that the page point under `anchor` (a
    // point of the viewport) stays under it.
    void zoomAbout(int zoom, const QPoint& anchor);
    void setZoom(int zoom) { zoomAbout(zoom, viewport()->rect().center()); }

    // The size that shows the whole picture without scroll bars.
    QSize sizeHint() const override;

signals:
    void tapped(int x, int y);
    void zoomChanged(int zoom);
    // The picture at its zoom became larger or smaller.
    void extentChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    class Page;
    int block() const;
    // Sizes the page to the extent at the zoom.
    void fit();

    Page* m_page;
    QImage m_picture;
    // The picture's size in the panel's pixels: the picture's, or before it the one reserved.
    QSize m_extent;
    int m_zoom = 1;
};

}  // namespace vun
