// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/selection.h"

#include "edit/editsupport.h"

namespace vun {

namespace {

std::size_t at(int slot) {
    return static_cast<std::size_t>(slot);
}

bool buttonSelected(const Design& design, int slot) {
    return isButtonSlot(design, slot) &&
           (slot == design.cur_button || design.selection.buttons.test(at(slot)));
}

bool bargraphSelected(const Design& design, int slot) {
    return isBargraphSlot(design, slot) &&
           (slot == design.cur_bargraph || design.selection.bargraphs.test(at(slot)));
}

// Holds the current object in the set as well, so that the set alone names the whole selection.
void takeCurrentIntoSet(Design& design) {
    if (isButtonSlot(design, design.cur_button)) design.selection.buttons.set(at(design.cur_button));
    if (isBargraphSlot(design, design.cur_bargraph)) design.selection.bargraphs.set(at(design.cur_bargraph));
}

// The first selected object in pick order becomes current, or none when nothing is selected.
void firstBecomesCurrent(Design& design) {
    design.cur_button = 0;
    design.cur_bargraph = 0;
    for (const int s : usedBargraphSlots(design)) {
        if (design.selection.bargraphs.test(at(s))) {
            design.cur_bargraph = s;
            return;
        }
    }
    for (const int s : usedButtonSlots(design)) {
        if (design.selection.buttons.test(at(s))) {
            design.cur_button = s;
            return;
        }
    }
}

bool hasCurrent(const Design& design) {
    return isButtonSlot(design, design.cur_button) || isBargraphSlot(design, design.cur_bargraph);
}

bool whollyInside(const PageRect& band, int x, int y, int w, int h) {
    const PageRect b = objectBounds(x, y, w, h);
    return b.left >= band.left && b.right <= band.right && b.top >= band.top && b.bottom <= band.bottom;
}

}  // namespace

SelectedObjects selectedObjects(const Design& design) {
    SelectedObjects objects;
    for (const int s : usedButtonSlots(design))
        if (buttonSelected(design, s)) objects.buttons.push_back(s);
    for (const int s : usedBargraphSlots(design))
        if (bargraphSelected(design, s)) objects.bargraphs.push_back(s);
    return objects;
}

int selectedCount(const Design& design) {
    ObjectSelection all = design.selection;
    if (isButtonSlot(design, design.cur_button)) all.buttons.set(at(design.cur_button));
    if (isBargraphSlot(design, design.cur_bargraph)) all.bargraphs.set(at(design.cur_bargraph));
    // Bits past the counts are masked by shifting them out of the used range.
    const auto used = [](std::bitset<kSlots> bits, int bound) {
        bits.reset(0);
        bits <<= static_cast<std::size_t>(kSlots - bound);
        return static_cast<int>(bits.count());
    };
    return used(all.buttons, usedButtonSlots(design).bound) +
           used(all.bargraphs, usedBargraphSlots(design).bound);
}

bool isSelected(const Design& design, PickedObject object) {
    if (object.kind == ObjectKind::Button) return buttonSelected(design, object.slot);
    if (object.kind == ObjectKind::Bargraph) return bargraphSelected(design, object.slot);
    return false;
}

void clearSelection(Design& design) {
    design.selection = {};
}

void selectOnly(Design& design, const SelectedObjects& objects) {
    design.selection = {};
    for (const int s : objects.buttons)
        if (isButtonSlot(design, s)) design.selection.buttons.set(at(s));
    for (const int s : objects.bargraphs)
        if (isBargraphSlot(design, s)) design.selection.bargraphs.set(at(s));
    firstBecomesCurrent(design);
}

void selectAll(Design& design) {
    for (const int s : usedButtonSlots(design)) design.selection.buttons.set(at(s));
    for (const int s : usedBargraphSlots(design)) design.selection.bargraphs.set(at(s));
    if (!hasCurrent(design)) firstBecomesCurrent(design);
}

void toggleSelected(Design& design, PickedObject object) {
    if (object.kind == ObjectKind::None) return;
    takeCurrentIntoSet(design);
    const bool button = object.kind == ObjectKind::Button;
    std::bitset<kSlots>& set = button ? design.selection.buttons : design.selection.bargraphs;
    set.flip(at(object.slot));
    const bool was_current = button ? design.cur_button == object.slot : design.cur_bargraph == object.slot;
    if (was_current || !hasCurrent(design)) firstBecomesCurrent(design);
}

void selectInside(Design& design, const PageRect& band, bool add) {
    if (add) {
        takeCurrentIntoSet(design);
    } else {
        design.selection = {};
    }
    for (const int s : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[at(s)];
        if (whollyInside(band, b.pos_x, b.pos_y, b.size_x, b.size_y)) design.selection.buttons.set(at(s));
    }
    for (const int s : usedBargraphSlots(design)) {
        const BargraphRecord& g = design.bargraphs[at(s)];
        if (whollyInside(band, g.pos_x, g.pos_y, g.size_x, g.size_y)) design.selection.bargraphs.set(at(s));
    }
    if (!add || !hasCurrent(design)) firstBecomesCurrent(design);
}

void dropVacantSelection(Design& design) {
    for (int s = usedButtonSlots(design).bound; s < kSlots; ++s) design.selection.buttons.reset(at(s));
    for (int s = usedBargraphSlots(design).bound; s < kSlots; ++s) design.selection.bargraphs.reset(at(s));
    design.selection.buttons.reset(0);
    design.selection.bargraphs.reset(0);
}

}  // namespace vun
