// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/mouseediting.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "edit/editsupport.h"
#include "model/geometry.h"

namespace vun {

namespace {

// The current button and bargraph, to tell whether a press changed them.
struct Selection {
    int button = 0;
    int bargraph = 0;
    bool operator==(const Selection&) const = default;
};

Selection selectionOf(const Design& design) {
    return Selection{design.cur_button, design.cur_bargraph};
}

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

// The centre one drag step gives on one axis: the grid line at or above the mouse less half a grid
// step, when the object then lies inside the page, else the centre it has. A mouse far outside
// the canvas looks up the first or the last entry of the snap table.
int dragAxis(int centre, int size, int mouse, int grab, int grid, int res,
             const std::array<int, kSnapSize>& snap) {
    const std::int64_t v =
        std::clamp<std::int64_t>(std::int64_t{mouse} - grab - editGridStep(grid) / 2, 0, kSnapSize - 1);
    const int candidate = snap[static_cast<std::size_t>(v)];
    return insidePage(candidate, size, res) ? candidate : centre;
}

// Moves one object by a drag step; true when its centre changed.
bool dragStep(const Design& design, int& pos_x, int& pos_y, int w, int h, int mx, int my) {
    const PageSettings& page = design.page;
    const int x = dragAxis(pos_x, w, mx, design.grab_dx, page.grid_x, page.res_x, design.snap_x);
    const int y = dragAxis(pos_y, h, my, design.grab_dy, page.grid_y, page.res_y, design.snap_y);
    if (x == pos_x && y == pos_y) return false;
    pos_x = x;
    pos_y = y;
    return true;
}

}  // namespace

bool hitsObject(int mx, int my, int x, int y, int w, int h) {
    const ObjectBounds b = objectBounds(x, y, w, h);
    return b.left + kPageOffset <= mx && mx <= b.right + kPageOffset && b.top + kPageOffset <= my &&
           my <= b.bottom + kPageOffset;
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

EditResult leftPress(Design& design, int mx, int my) {
    const Selection before = selectionOf(design);
    // A drag whose release never arrived must not go on moving an object with the next press.
    design.drag_button = 0;
    design.drag_bargraph = 0;
    const PickedObject picked = deselectAndPick(design, mx, my);
    EditResult result;
    result.repaint = true;
    if (picked.kind == ObjectKind::Bargraph) design.drag_bargraph = picked.slot;
    if (picked.kind == ObjectKind::Button) design.drag_button = picked.slot;
    result.changed = picked.kind != ObjectKind::None;
    result.consumed = result.changed;
    result.selection_changed = selectionOf(design) != before;
    return result;
}

EditResult mouseMove(Design& design, int mx, int my) {
    if (isButtonSlot(design, design.drag_button)) {
        ButtonRecord& b = design.buttons[static_cast<std::size_t>(design.drag_button)];
        if (dragStep(design, b.pos_x, b.pos_y, b.size_x, b.size_y, mx, my)) return designEdited();
    }
    if (isBargraphSlot(design, design.drag_bargraph)) {
        BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(design.drag_bargraph)];
        if (dragStep(design, g.pos_x, g.pos_y, g.size_x, g.size_y, mx, my)) return designEdited();
    }
    return {};
}

EditResult leftRelease(Design& design) {
    design.drag_button = 0;
    design.drag_bargraph = 0;
    return {};
}

EditResult rightPress(Design& design, int mx, int my) {
    const Selection before = selectionOf(design);
    const PickedObject picked = deselectAndPick(design, mx, my);
    EditResult result;
    result.repaint = true;
    result.consumed = picked.kind != ObjectKind::None;
    result.selection_changed = selectionOf(design) != before;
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
