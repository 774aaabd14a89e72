// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

namespace vun {

// What an editing rule did and what the windows must do about it. The canvas tool runs each rule
// through the document's door, which works out what changed from the rule's scope; the canvas
// reads `consumed` and the window requests, and the tool reads `changed` of a left press, which
// marks the design unsaved when it picked.
struct EditResult {
    // The design changed and must be marked unsaved.
    bool changed = false;
    // The canvas must be drawn anew.
    bool repaint = false;
    // The event is handled; a key that is not goes on to the window's own key handling.
    bool consumed = false;
    // cur_button or cur_bargraph now names another slot: the property windows show the new one.
    bool selection_changed = false;
    // The size or style of the current button (the template slot when none is current) changed:
    // the button window shows its fields anew.
    bool current_button_changed = false;

    // Window requests. A window to show is created if needed, shown and filled with the current
    // object (the template slot's empty fields when none is current).
    bool show_selection_window = false;
    bool show_button_window = false;
    bool show_bargraph_window = false;
    bool hide_selection_window = false;
    bool hide_button_window = false;
    bool hide_bargraph_window = false;
    bool open_help = false;
};

}  // namespace vun
