// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>

#include "model/design.h"
#include "render/drawsurface.h"
#include "render/paintview.h"

namespace vun {

// Draws bargraph `slot` with its test value: the rest area in a dotted blue outline, the value
// bar and the green selection marker. Slots outside 1 … 299 draw nothing. The panel's view leaves
// the marker out and draws the outline in the rest colour.
void DrawBargraph(const Design& design, DrawSurface& surface, int slot, bool selected,
                  PaintView view = PaintView::Designer);
void DrawBargraph(const Design& design, DrawSurface& surface, int slot, Marker marker,
                  PaintView view = PaintView::Designer);

// Paints the page background over the outer rectangle of bargraph `slot`.
void EraseBargraph(const Design& design, DrawSurface& surface, int slot);

// EraseBargraph then DrawBargraph, pixel for pixel: the rest area paints over all of the outer
// rectangle, so the erase is left out.
void RepaintBargraph(const Design& design, DrawSurface& surface, int slot, Marker marker,
                     PaintView view = PaintView::Designer);
// The length of the value bar in pixels, (test − min) × multi, computed without overflow.
std::int64_t barLength(const BargraphRecord& bargraph);

}  // namespace vun
