// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

namespace vun {

// What the windows must do after an editing rule. What the rule changed the document works out
// from the rule's scope and announces, so the result says only whether the event is handled and
// which windows to show or hide.
struct EditResult {
    // The event is handled; a key that is not goes on to the window's own key handling, a Shift
    // press beside every object starts a band.
    bool consumed = false;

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
