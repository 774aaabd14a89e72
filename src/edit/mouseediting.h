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

// The current object: the current bargraph when cur_bargraph names one, else the current button
// when cur_button names one, else none.
PickedObject currentObject(const Design& design);
// The centre and size of a picked object, which must name one.
struct ObjectPlace {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
ObjectPlace placeOf(const Design& design, PickedObject object);

// The mouse rules of the canvas. Points are client coordinates of the canvas (page pixel + 4);
// while a button is held the canvas has the mouse, so a point may lie far outside it.

// How a drag step finds its place besides the grid: with `to_objects` an axis snaps to the line of
// another object or of the page's centre that lies within `tolerance` page pixels, in place of the
// grid on that axis.
struct DragSnap {
    bool to_objects = false;
    int tolerance = 0;
};

// Deselects, then picks the object under the point and starts dragging it. A press on an object of
// a selection of several keeps the selection and drags all of it.
EditResult leftPress(Design& design, int mx, int my);
// Shift + left press: adds the object under the point to the selection or takes it away, without a
// drag; a press on empty canvas changes nothing.
EditResult shiftLeftPress(Design& design, int mx, int my);
// One drag step of the dragged button, else of the dragged bargraph: the centre jumps to the grid
// line near the mouse, on each axis only where the object then stays inside the page. When the
// object belongs to a selection of several, the others keep their offsets to it and an axis moves
// only where the selection's bounds stay inside the page.
EditResult mouseMove(Design& design, int mx, int my, const DragSnap& snap = {});
// Ends the drag; the object stays current.
EditResult leftRelease(Design& design);
// Deselects, then picks without dragging and asks for the picked object's property window.
EditResult rightPress(Design& design, int mx, int my);
// Asks for the selection window when the right press picked nothing.
EditResult rightRelease(const Design& design);

}  // namespace vun
