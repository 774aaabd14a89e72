// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <vector>

#include "edit/mouseediting.h"
#include "model/design.h"
#include "model/geometry.h"

namespace vun {

// The rules of the selection of several objects: which objects it holds, and how clicks, the rubber
// band and Select All change it and the current object among them.

// The selected objects in slot order, the current one among them; only slots that hold an object.
struct SelectedObjects {
    std::vector<int> buttons;
    std::vector<int> bargraphs;

    int count() const { return static_cast<int>(buttons.size() + bargraphs.size()); }
    bool empty() const { return buttons.empty() && bargraphs.empty(); }
};
SelectedObjects selectedObjects(const Design& design);
// How many objects the selection holds, counted without building the lists.
int selectedCount(const Design& design);
bool isSelected(const Design& design, PickedObject object);

// Forgets the objects selected beside the current one; the current one stays.
void clearSelection(Design& design);
// Selects exactly `objects` and makes the one picked first (bargraphs before buttons, lowest slot)
// current; nothing is current when `objects` is empty.
void selectOnly(Design& design, const SelectedObjects& objects);
// Every object; the current one stays, and the first in pick order becomes current when none is.
void selectAll(Design& design);
// Shift + click: adds the object or takes it away. The current one stays current; when it is taken
// away, the first selected object in pick order becomes current.
void toggleSelected(Design& design, PickedObject object);
// The rubber band, in page pixels with its edges included: selects every object whose outer
// rectangle lies wholly inside it. With `add` the band adds to the selection and the current object
// stays; else the first selected object in pick order becomes current.
void selectInside(Design& design, const PageRect& band, bool add);
// Slots past the counts hold no object; an undo that shortens a table leaves no selection there.
void dropVacantSelection(Design& design);

}  // namespace vun
