// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/mouseediting.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "edit/arrange.h"
#include "edit/editsupport.h"
#include "edit/selection.h"
#include "edit/smartguides.h"
#include "model/geometry.h"

namespace vun {

namespace {

// The press point's offset from the picked centre. A hit keeps it within half the object's size,
// so the clamp only guards the 32-bit fields.
void grabAt(Design& design, int mx, int my, int pos_x, int pos_y) {
    design.grab_dx = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{mx} - pos_x, INT_MIN, INT_MAX));
    design.grab_dy = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{my} - pos_y, INT_MIN, INT_MAX));
}

// Clears the selection and grabs what lies under the point; the caller decides what the pick means.
PickedObject deselectAndPick(Design& design, int mx, int my) {
    design.cur_button = 0;
    design.cur_bargraph = 0;
    const PickedObject picked = pickObject(design, mx, my);
    if (picked.kind == ObjectKind::Bargraph) {
        const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(picked.slot)];
        grabAt(design, mx, my, g.pos_x, g.pos_y);
        design.cur_bargraph = picked.slot;
    } else if (picked.kind == ObjectKind::Button) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(picked.slot)];
        grabAt(design, mx, my, b.pos_x, b.pos_y);
        design.cur_button = picked.slot;
    }
    return picked;
}

// Grabs an object of the selection for a drag of all of it; the current object stays current.
PickedObject grabSelected(Design& design, PickedObject picked, int mx, int my) {
    if (picked.kind == ObjectKind::Bargraph) {
        const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(picked.slot)];
        grabAt(design, mx, my, g.pos_x, g.pos_y);
    } else {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(picked.slot)];
        grabAt(design, mx, my, b.pos_x, b.pos_y);
    }
    return picked;
}

// The centre one drag step gives on one axis: the grid line at or above the mouse less half a grid
// step, or the object line within reach when snapping to objects. A mouse far outside the canvas
// looks up the first or the last entry of the snap table.
std::int64_t dragCandidate(const Design& design, Axis axis, int size, int mouse, const DragSnap& snap) {
    const bool across = axis == Axis::Horizontal;
    const int grab = across ? design.grab_dx : design.grab_dy;
    if (snap.to_objects) {
        if (const auto line = snapToLines(design, axis, std::int64_t{mouse} - grab, size, snap.tolerance))
            return *line;
    }
    const int grid = across ? design.page.grid_x : design.page.grid_y;
    const std::int64_t v =
        std::clamp<std::int64_t>(std::int64_t{mouse} - grab - editGridStep(grid) / 2, 0, kSnapSize - 1);
    return (across ? design.snap_x : design.snap_y)[static_cast<std::size_t>(v)];
}

// The centre the step gives, when the object (or with a group the selection's bounds, moved by the
// same amount) then lies inside the page; else the centre it has.
int dragAxis(const Design& design, Axis axis, int centre, int size, int mouse, const DragSnap& snap,
             const std::optional<PageRect>& group) {
    const bool across = axis == Axis::Horizontal;
    const int res = across ? design.page.res_x : design.page.res_y;
    const std::int64_t candidate = dragCandidate(design, axis, size, mouse, snap);
    if (!fitsInt(candidate)) return centre;
    if (!group) return insidePage(candidate, size, res) ? static_cast<int>(candidate) : centre;
    const std::int64_t shift = candidate - centre;
    const std::int64_t low = (across ? group->left : group->top) + shift;
    const std::int64_t high = (across ? group->right : group->bottom) + shift;
    return low >= 0 && high < res ? static_cast<int>(candidate) : centre;
}

// Moves one object, or the selection it belongs to, by a drag step; true when its centre changed.
bool dragStep(Design& design, PickedObject dragged, int& pos_x, int& pos_y, int w, int h, int mx, int my,
              const DragSnap& snap) {
    const bool group = isSelected(design, dragged) && selectedCount(design) > 1;
    const std::optional<PageRect> bounds = group ? selectionBounds(design) : std::nullopt;
    const int x = dragAxis(design, Axis::Horizontal, pos_x, w, mx, snap, bounds);
    const int y = dragAxis(design, Axis::Vertical, pos_y, h, my, snap, bounds);
    if (x == pos_x && y == pos_y) return false;
    if (group) {
        shiftSelection(design, x - pos_x, y - pos_y);
    } else {
        pos_x = x;
        pos_y = y;
    }
    return true;
}

}  // namespace

bool hitsObject(int mx, int my, int x, int y, int w, int h) {
    return objectBounds(x, y, w, h).contains(std::int64_t{mx} - kPageOffset, std::int64_t{my} - kPageOffset);
}

PickedObject pickObject(const Design& design, int mx, int my) {
    for (int r = 1; isBargraphSlot(design, r); ++r) {
        const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(r)];
        if (hitsObject(mx, my, g.pos_x, g.pos_y, g.size_x, g.size_y)) return {ObjectKind::Bargraph, r};
    }
    for (int r = 1; isButtonSlot(design, r); ++r) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(r)];
        if (hitsObject(mx, my, b.pos_x, b.pos_y, b.size_x, b.size_y)) return {ObjectKind::Button, r};
    }
    return {};
}

PickedObject currentObject(const Design& design) {
    if (isBargraphSlot(design, design.cur_bargraph)) return {ObjectKind::Bargraph, design.cur_bargraph};
    if (isButtonSlot(design, design.cur_button)) return {ObjectKind::Button, design.cur_button};
    return {};
}

ObjectPlace placeOf(const Design& design, PickedObject object) {
    const auto i = static_cast<std::size_t>(object.slot);
    if (object.kind == ObjectKind::Bargraph) {
        const BargraphRecord& g = design.bargraphs[i];
        return {g.pos_x, g.pos_y, g.size_x, g.size_y};
    }
    const ButtonRecord& b = design.buttons[i];
    return {b.pos_x, b.pos_y, b.size_x, b.size_y};
}

EditResult leftPress(Design& design, int mx, int my) {
    // A drag whose release never arrived must not go on moving an object with the next press.
    design.drag_button = 0;
    design.drag_bargraph = 0;
    const PickedObject under = pickObject(design, mx, my);
    const bool keep = selectedCount(design) > 1 && isSelected(design, under);
    const PickedObject picked = keep ? grabSelected(design, under, mx, my) : deselectAndPick(design, mx, my);
    if (!keep) clearSelection(design);
    if (picked.kind == ObjectKind::Bargraph) design.drag_bargraph = picked.slot;
    if (picked.kind == ObjectKind::Button) design.drag_button = picked.slot;
    return EditResult{.consumed = picked.kind != ObjectKind::None};
}

EditResult shiftLeftPress(Design& design, int mx, int my) {
    design.drag_button = 0;
    design.drag_bargraph = 0;
    const PickedObject picked = pickObject(design, mx, my);
    if (picked.kind == ObjectKind::None) return {};
    toggleSelected(design, picked);
    return handled();
}

EditResult mouseMove(Design& design, int mx, int my, const DragSnap& snap) {
    if (isButtonSlot(design, design.drag_button)) {
        const PickedObject dragged{ObjectKind::Button, design.drag_button};
        ButtonRecord& b = design.buttons[static_cast<std::size_t>(design.drag_button)];
        if (dragStep(design, dragged, b.pos_x, b.pos_y, b.size_x, b.size_y, mx, my, snap)) return handled();
    }
    if (isBargraphSlot(design, design.drag_bargraph)) {
        const PickedObject dragged{ObjectKind::Bargraph, design.drag_bargraph};
        BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(design.drag_bargraph)];
        if (dragStep(design, dragged, g.pos_x, g.pos_y, g.size_x, g.size_y, mx, my, snap)) return handled();
    }
    return {};
}

EditResult leftRelease(Design& design) {
    design.drag_button = 0;
    design.drag_bargraph = 0;
    return {};
}

EditResult rightPress(Design& design, int mx, int my) {
    const PickedObject picked = deselectAndPick(design, mx, my);
    clearSelection(design);
    EditResult result;
    result.consumed = picked.kind != ObjectKind::None;
    if (picked.kind == ObjectKind::Bargraph) {
        result.hide_selection_window = true;
        result.hide_button_window = true;
        result.show_bargraph_window = true;
    } else if (picked.kind == ObjectKind::Button) {
        result.hide_selection_window = true;
        result.hide_bargraph_window = true;
        result.show_button_window = true;
    } else {
        design.drag_button = 0;
    }
    return result;
}

EditResult rightRelease(const Design& design) {
    EditResult result;
    result.show_selection_window = design.cur_button == 0 && design.cur_bargraph == 0;
    return result;
}

}  // namespace vun
