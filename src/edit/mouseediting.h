// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "edit/editresult.h"
#include "model/design.h"

namespace vun {

// What a mouse press at one point of the canvas picks.
enum class ObjectKind { None, Bargraph, Button };
struct PickedObject {
    ObjectKind kind = ObjectKind::None;
    int slot = 0;
};

// Whether client point (mx, my) lies on the outer rectangle of an object centred on page point
// (x, y) with size w × h, its edges included.
bool hitsObject(int mx, int my, int x, int y, int w, int h);

// The object under client point (mx, my): the first bargraph hit in slot order, else the first
// button hit in slot order. Keys play no part and the free slots are never picked.
PickedObject pickObject(const Design& design, int mx, int my);

// The mouse rules of the canvas. Points are client coordinates of the canvas (page pixel + 4);
// while a button is held the canvas has the mouse, so a point may lie far outside it.

// Deselects, then picks the object under the point and starts dragging it.
EditResult leftPress(Design& design, int mx, int my);
// One drag step of the dragged button, else of the dragged bargraph: the centre jumps to the grid
// line near the mouse, on each axis only where the object then stays inside the page.
EditResult mouseMove(Design& design, int mx, int my);
// Ends the drag; the object stays current.
EditResult leftRelease(Design& design);
// Deselects, then picks without dragging and asks for the picked object's property window.
EditResult rightPress(Design& design, int mx, int my);
// Asks for the selection window when the right press picked nothing.
EditResult rightRelease(const Design& design);

}  // namespace vun
