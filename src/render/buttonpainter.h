// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string_view>
#include <vector>

#include "model/design.h"
#include "render/drawsurface.h"
#include "render/paintview.h"

namespace vun {

// Draws button `slot` in the look of its current state, and its selection marker in the
// selected or unselected colour of that state. Slots outside 1 … 299 draw nothing. The panel's view
// leaves the marker out and draws a dotted frame in the fill colour.
void DrawButton(const Design& design, DrawSurface& surface, int slot, bool selected,
                PaintView view = PaintView::Designer);
// The same with the marker of a selection of several objects.
void DrawButton(const Design& design, DrawSurface& surface, int slot, Marker marker,
                PaintView view = PaintView::Designer);

// Paints the page background over the outer rectangle of button `slot`; a bitmap or text that
// reaches beyond it stays until the page is drawn anew.
void EraseButton(const Design& design, DrawSurface& surface, int slot);

// EraseButton then DrawButton, pixel for pixel; the erase is left out where the button's first frame
// rectangle paints over all of its outer rectangle anyway.
void RepaintButton(const Design& design, DrawSurface& surface, int slot, Marker marker,
                   PaintView view = PaintView::Designer);
// Draws the library bitmap of button `slot` in its current state, centred on the button and not
// clipped to it; a bitmap number outside the library's 200 entries draws nothing.
void DrawButtonBitmap(const Design& design, DrawSurface& surface, int slot);

// Draws library bitmap `number` centred on page point (x, y) in `color`, not clipped; a number
// outside the library's 200 entries draws nothing.
void DrawLibraryBitmap(const BitmapLibrary& library, DrawSurface& surface, int number, int x, int y,
                       ColorRef color);
// The canvas area that the bitmap of button `slot` may paint in its current state; empty when it
// draws none.
CanvasRect buttonBitmapArea(const Design& design, int slot);

// The lines of a button text: split at every CR LF pair, empty lines included.
std::vector<std::string_view> buttonTextLines(std::string_view text);

}  // namespace vun
