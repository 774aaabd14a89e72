// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>

#include <optional>

#include "model/design.h"
#include "model/geometry.h"
#include "render/drawsurface.h"
#include "render/paintview.h"

namespace vun {

// Pages larger than the snap tables cannot be edited; the canvas shows at most this much of one.
inline constexpr int kLargestCanvasPage = kSnapSize;

// The size of the canvas client area for the design's page, frame included.
struct CanvasSize {
    int width = 0;
    int height = 0;
};
CanvasSize canvasSize(const Design& design);

// The page background inside its blue 2-pixel frame; covers every earlier drawing of the page. The
// panel's view has no frame.
void DrawPage(const Design& design, DrawSurface& surface, PaintView view = PaintView::Designer);

// One black dot at every grid line crossing of the snap tables; nothing for a grid step below 2.
void DrawGrid(const Design& design, DrawSurface& surface);

// The grid, then every button by ascending key (keys outside 0 … 255 are not drawn), then every
// bargraph over them, each erased first; the current and dragged objects drawn as selected. The
// panel's view has no grid.
void RedrawObjects(const Design& design, DrawSurface& surface, PaintView view = PaintView::Designer);

// The page drawn anew: DrawPage, then RedrawObjects.
void redrawPage(const Design& design, DrawSurface& surface, PaintView view = PaintView::Designer);

// The canvas picture of the design as it shows right after it was loaded, the canvas outside the
// page frame in `window`, or in the platform's window colour as the designer's canvas shows it.
QImage canvasPicture(const Design& design, std::optional<ColorRef> window = std::nullopt,
                     PaintView view = PaintView::Designer);

// The page alone out of a canvas picture: canvas columns and rows 4 … res + 3. Empty when the
// page has no pixels.
QImage pagePicture(const Design& design, const QImage& canvas);
// Where the page lies in a canvas picture; empty when the page has no pixels.
QRect pageArea(const Design& design, const QImage& canvas);

// The picture, or the part of it given, with a colour table, pixel for pixel the same, when it has
// at most 256 colours (a panel's page always has); nothing otherwise.
std::optional<QImage> indexedPicture(const QImage& picture, std::optional<QRect> part = std::nullopt);

}  // namespace vun
