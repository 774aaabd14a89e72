// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "edit/editresult.h"
#include "model/design.h"

namespace vun {

// The size and style that G takes from one button and S and W give to another. All 0 at start;
// it keeps its values across loads.
struct StyleClipboard {
    int width = 0;
    int height = 0;
    OnOffPair<int> style_form{0, 0};
    OnOffPair<ColorRef> style_color1{0, 0};
    OnOffPair<ColorRef> style_color2{0, 0};
    OnOffPair<ColorRef> bitmap_color{0, 0};
    OnOffPair<int> textstyle{0, 0};
    OnOffPair<ColorRef> textcolor{0, 0};
    OnOffPair<int> textlinedistance{0, 0};
};

// The button operations that the Delete, G, S and W keys and the button window share.

// Deletes the current button; the later buttons move down one slot and nothing stays selected.
EditResult deleteCurrentButton(Design& design);
// The clipboard takes the size and style of the current button; nothing without one.
EditResult GetStyleAndSize(const Design& design, StyleClipboard& clipboard);
// `button` takes the clipboard's style fields, both elements of each pair.
void copyClipboardStyle(const StyleClipboard& clipboard, ButtonRecord& button);
// `button` takes the clipboard's width and height as its size.
void copyClipboardSize(const StyleClipboard& clipboard, ButtonRecord& button);

// The current button, or the template slot when none is current, takes the clipboard's style.
EditResult ApplyStyle(Design& design, const StyleClipboard& clipboard);
// The current button, or the template slot when none is current, takes the clipboard's size.
EditResult ApplySize(Design& design, const StyleClipboard& clipboard);

}  // namespace vun
