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
    if (design.cur_button == 0) return handled();
    if (isButtonSlot(design, design.cur_button)) deleteButton(design, design.cur_button);
    design.cur_button = 0;
    return handled();
}

EditResult GetStyleAndSize(const Design& design, StyleClipboard& clipboard) {
    if (!isButtonSlot(design, design.cur_button)) return handled();
    const ButtonRecord& b = design.buttons[static_cast<std::size_t>(design.cur_button)];
    clipboard.width = b.size_x;
    clipboard.height = b.size_y;
    copyStyle(b, clipboard);
    return handled();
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
    if (b != nullptr) copyClipboardStyle(clipboard, *b);
    return handled();
}

EditResult ApplySize(Design& design, const StyleClipboard& clipboard) {
    ButtonRecord* b = applyTarget(design);
    if (b != nullptr) copyClipboardSize(clipboard, *b);
    return handled();
}

}  // namespace vun
