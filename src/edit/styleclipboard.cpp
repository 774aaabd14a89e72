// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/styleclipboard.h"

#include "edit/editsupport.h"

namespace vun {

namespace {

// The slot that S and W give to: the current button, the template slot 0 when none is current,
// nothing (nullptr) when cur_button names no button.
ButtonRecord* applyTarget(Design& design) {
    if (design.cur_button != 0 && !isButtonSlot(design, design.cur_button)) return nullptr;
    return &design.buttons[static_cast<std::size_t>(design.cur_button)];
}

// What S and W did: the template slot, which the project file does not keep, changes nothing
// that a close would have to ask about.
EditResult applied(const Design& design) {
    EditResult result = designEdited();
    result.changed = design.cur_button != 0;
    result.current_button_changed = true;
    return result;
}

// The style fields carry the same names in a button and in the clipboard.
template <typename From, typename To>
void copyStyle(const From& from, To& to) {
    to.style_form = from.style_form;
    to.style_color1 = from.style_color1;
    to.style_color2 = from.style_color2;
    to.bitmap_color = from.bitmap_color;
    to.textstyle = from.textstyle;
    to.textcolor = from.textcolor;
    to.textlinedistance = from.textlinedistance;
}

}  // namespace

EditResult deleteCurrentButton(Design& design) {
    EditResult result;
    result.consumed = true;
    if (design.cur_button == 0) return result;
    if (isButtonSlot(design, design.cur_button)) {
        deleteButton(design, design.cur_button);
        result.changed = true;
    }
    design.cur_button = 0;
    result.repaint = true;
    result.selection_changed = true;
    return result;
}

EditResult GetStyleAndSize(const Design& design, StyleClipboard& clipboard) {
    EditResult result;
    result.consumed = true;
    if (!isButtonSlot(design, design.cur_button)) return result;
    const ButtonRecord& b = design.buttons[static_cast<std::size_t>(design.cur_button)];
    clipboard.width = b.size_x;
    clipboard.height = b.size_y;
    copyStyle(b, clipboard);
    return result;
}

void copyClipboardStyle(const StyleClipboard& clipboard, ButtonRecord& button) {
    copyStyle(clipboard, button);
}

void copyClipboardSize(const StyleClipboard& clipboard, ButtonRecord& button) {
    button.size_x = clipboard.width;
    button.size_y = clipboard.height;
}

EditResult ApplyStyle(Design& design, const StyleClipboard& clipboard) {
    ButtonRecord* b = applyTarget(design);
    if (b == nullptr) return EditResult{.consumed = true};
    copyClipboardStyle(clipboard, *b);
    return applied(design);
}

EditResult ApplySize(Design& design, const StyleClipboard& clipboard) {
    ButtonRecord* b = applyTarget(design);
    if (b == nullptr) return EditResult{.consumed = true};
    copyClipboardSize(clipboard, *b);
    return applied(design);
}

}  // namespace vun
