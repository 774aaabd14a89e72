// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <QRect>

namespace vun {

// The canvas zooms by whole steps from 1 × to 8 ×.
inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 8;

// The keys that zoom in (the platform's, and Ctrl+= that needs no Shift), zoom out and go back to
// 1 ×, in the canvas and the panel preview alike.
QList<QKeySequence> zoomInKeys();
QList<QKeySequence> zoomOutKeys();
QKeySequence actualSizeKey();

// How many device pixels wide and high one canvas pixel is at `zoom` on a screen with device pixel
// ratio `dpr`: round(zoom · dpr), at least 1, so that every canvas pixel is a block of whole device
// pixels of one size.
int zoomBlock(int zoom, double dpr);

// The length in the widget's (logical) pixels that `canvas_pixels` canvas pixels take.
int zoomedLength(int canvas_pixels, int block, double dpr);

// The canvas pixel under a widget position: floor(x · dpr / block), so that at zoom z on a screen
// of ratio 1 every point z·p names canvas pixel p.
QPoint canvasPointAt(const QPointF& position, int block, double dpr);

// The widget rectangle (logical pixels) that canvas rectangle `canvas` covers.
QRect zoomedRect(const QRect& canvas, int block, double dpr);

// The canvas rectangle whose blocks cover widget rectangle `exposed`, within `bounds`.
QRect canvasRectUnder(const QRect& exposed, int block, double dpr, const QRect& bounds);

// `part` of `picture` with every pixel repeated as a block of `block` × `block` pixels: no
// smoothing, every block of one colour.
QImage zoomedPart(const QImage& picture, const QRect& part, int block);

}  // namespace vun
