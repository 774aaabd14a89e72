// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/keyboardediting.h"

#include <cstdint>

#include "edit/arrange.h"
#include "edit/editsupport.h"
#include "edit/selection.h"
#include "edit/windowrules.h"

namespace vun {

namespace {

// What a cursor key does: the axis it acts on, the way it moves, and whether Shift makes the
// button grow or shrink along that axis.
struct CursorKey {
    EditKey key;
    bool across;
    int direction;
    bool grows;
};

constexpr CursorKey kCursorKeys[] = {
    {EditKey::Left, true, -1, false},
    {EditKey::Right, true, 1, true},
    {EditKey::Up, false, -1, true},
    {EditKey::Down, false, 1, false},
};

const CursorKey* cursorKey(EditKey key) {
    for (const CursorKey& c : kCursorKeys) {
        if (c.key == key) return &c;
    }
    return nullptr;
}

// The current button, or nullptr when none is current.
ButtonRecord* currentButton(Design& design) {
    if (!isButtonSlot(design, design.cur_button)) return nullptr;
    return &design.buttons[static_cast<std::size_t>(design.cur_button)];
}

// One grid step from where the button is, without snapping, so an off-grid centre stays off
// the grid; only where the edge that leads in the direction of the move then still lies inside the
// page. The other edge plays no part, so a button that hangs over an edge can be moved back.
void moveButton(const PageSettings& page, ButtonRecord& b, const CursorKey& c) {
    int& centre = c.across ? b.pos_x : b.pos_y;
    const int size = c.across ? b.size_x : b.size_y;
    const std::int64_t step = editGridStep(c.across ? page.grid_x : page.grid_y);
    const std::int64_t target = std::int64_t{centre} + c.direction * step;
    const ObjectSpan span = objectSpan(target, size);
    const bool inside = c.direction < 0 ? span.low >= 0 : span.high < (c.across ? page.res_x : page.res_y);
    if (fitsInt(target) && inside) centre = static_cast<int>(target);
}

// The centre stays, so a step of 2 changes the button by one pixel on each side; the page bounds
// play no part.
void resizeButton(ButtonRecord& b, const CursorKey& c) {
    int& size = c.across ? b.size_x : b.size_y;
    if (const std::optional<int> resized = resizedBy(size, c.grows)) size = *resized;
}

// The cursor keys on a selection of several objects move all of them, or resize every button.
EditResult cursorKeyOnSelection(Design& design, const CursorKey& c, bool shift) {
    if (!shift) {
        moveSelectionByStep(design, c.across ? c.direction : 0, c.across ? 0 : c.direction);
    } else {
        resizeSelectedButtons(design, c.across ? Axis::Horizontal : Axis::Vertical, c.grows);
    }
    return handled();
}

EditResult cursorKeyDown(Design& design, const CursorKey& c, bool shift) {
    if (selectedCount(design) > 1) return cursorKeyOnSelection(design, c, shift);
    ButtonRecord* b = currentButton(design);
    if (b == nullptr) return handled();
    if (!shift) {
        moveButton(design.page, *b, c);
    } else {
        resizeButton(*b, c);
    }
    return handled();
}

}  // namespace

EditResult keyDown(Design& design, StyleClipboard& clipboard, EditKey key, bool shift) {
    if (const CursorKey* c = cursorKey(key)) return cursorKeyDown(design, *c, shift);
    switch (key) {
        case EditKey::Delete:
            return selectedCount(design) > 1 ? deleteSelection(design) : deleteCurrentButton(design);
        case EditKey::G:
            return GetStyleAndSize(design, clipboard);
        case EditKey::S:
            return ApplyStyle(design, clipboard);
        case EditKey::W:
            return ApplySize(design, clipboard);
        case EditKey::Escape:
            return handled();
        case EditKey::Help: {
            EditResult result = handled();
            result.open_help = true;
            return result;
        }
        default:
            return {};
    }
}

}  // namespace vun
