// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/pagepainter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "model/buttonorder.h"
#include "model/panelcolor.h"
#include "render/bargraphpainter.h"
#include "render/buttonpainter.h"
#include "render/imagesurface.h"
#include "render/objectgeometry.h"
#include "render/pngwriter.h"

namespace vun {

namespace {

// Editor colours, never quantised.
constexpr ColorRef kFrameColor = 0xFF0000;
constexpr int kFramePenWidth = 2;
constexpr ColorRef kGridColor = 0x000000;

int canvasPageSide(int res) {
    return std::clamp(res, 0, kLargestCanvasPage);
}

// The distinct grid lines of snap table entries 0 … res; the table ends bound the indices.
std::vector<int> gridLines(const std::array<int, kSnapSize>& table, int res) {
    const int last = std::min(res, kSnapSize - 1);
    if (last < 0) return {};
    std::vector<int> lines(table.begin(), table.begin() + last + 1);
    // The snap table rule makes ascending tables; others are sorted first.
    if (!std::is_sorted(lines.begin(), lines.end())) std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace

CanvasSize canvasSize(const Design& design) {
    return CanvasSize{canvasPageSide(design.page.res_x) + 2 * kPageOffset,
                      canvasPageSide(design.page.res_y) + 2 * kPageOffset};
}

void DrawPage(const Design& design, DrawSurface& surface, PaintView view) {
    const PageSettings& page = design.page;
    const ColorRef background = PanelColor(page.backcolor, page.paneltyp);
    if (view == PaintView::Panel) {
        surface.rectangle(CanvasRect{kPageOffset, kPageOffset, std::int64_t{page.res_x} + kPageOffset,
                                     std::int64_t{page.res_y} + kPageOffset},
                          Pen{PenStyle::Solid, 1, background}, background);
        return;
    }
    surface.rectangle(CanvasRect{3, 3, std::int64_t{page.res_x} + 6, std::int64_t{page.res_y} + 6},
                      Pen{PenStyle::Solid, kFramePenWidth, kFrameColor}, background);
}

// Every combination of a grid line across with a grid line down: the same dots as visiting
// every table entry pair and skipping repeats, without the repeats.
void DrawGrid(const Design& design, DrawSurface& surface) {
    const PageSettings& page = design.page;
    if (page.grid_x < 2 || page.grid_y < 2) return;
    const std::vector<int> columns = gridLines(design.snap_x, page.res_x);
    const std::vector<int> rows = gridLines(design.snap_y, page.res_y);
    surface.dotGrid(columns, rows, kPageOffset, kGridColor);
}

void RedrawObjects(const Design& design, DrawSurface& surface, PaintView view) {
    if (view == PaintView::Designer) DrawGrid(design, surface);

    for (const int r : buttonsByKey(design)) RepaintButton(design, surface, r, buttonMarker(design, r), view);
    for (const int r : usedBargraphSlots(design))
        RepaintBargraph(design, surface, r, bargraphMarker(design, r), view);
}

void redrawPage(const Design& design, DrawSurface& surface, PaintView view) {
    DrawPage(design, surface, view);
    RedrawObjects(design, surface, view);
}

QImage canvasPicture(const Design& design, std::optional<ColorRef> window, PaintView view) {
    const CanvasSize size = canvasSize(design);
    ImageSurface surface(size.width, size.height, window);
    redrawPage(design, surface, view);
    return surface.image();
}

QRect pageArea(const Design& design, const QImage& canvas) {
    const int width = std::min(canvasPageSide(design.page.res_x), canvas.width() - 2 * kPageOffset);
    const int height = std::min(canvasPageSide(design.page.res_y), canvas.height() - 2 * kPageOffset);
    if (width <= 0 || height <= 0) return QRect();
    return QRect(kPageOffset, kPageOffset, width, height);
}

QImage pagePicture(const Design& design, const QImage& canvas) {
    const QRect area = pageArea(design, canvas);
    return area.isEmpty() ? QImage() : canvas.copy(area);
}

std::optional<QImage> indexedPicture(const QImage& picture, std::optional<QRect> part) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRect area = part.value_or(rgb.rect()).intersected(rgb.rect());
    QImage indexed(area.size(), QImage::Format_Indexed8);
    const auto table = indexColours(rgb, area, indexed.bits(), indexed.bytesPerLine());
    if (!table) return std::nullopt;
    indexed.setColorTable(*table);
    return indexed;
}

}  // namespace vun
