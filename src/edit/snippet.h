// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "edit/selection.h"
#include "model/design.h"

namespace vun {

// Objects on the clipboard: a small project file of just those objects with the page they came
// from, and the rules by which a paste gives them slots, keys, names and places on this page.

// The objects that a clipboard text holds, in their order, and the page they came from.
struct Snippet {
    PageSettings page;
    std::vector<ButtonRecord> buttons;
    std::vector<BargraphRecord> bargraphs;

    bool empty() const { return buttons.empty() && bargraphs.empty(); }
};

// The selected objects as a project file holding only them, with this page's settings.
std::string snippetText(const Design& design, const SelectedObjects& objects);
// The objects of a clipboard text; nothing when it is not a project file or holds no object.
std::optional<Snippet> readSnippet(std::string_view text);

// What a paste of a snippet onto this page would do.
struct PastePlan {
    enum class Status { Ok, TooMany };
    Status status = Status::Ok;
    // The free slots of each table, for the message when the objects do not fit.
    int free_buttons = 0;
    int free_bargraphs = 0;
    // The objects as they go into the free slots, in their order.
    std::vector<ButtonRecord> buttons;
    std::vector<BargraphRecord> bargraphs;
    // The keys and names that a paste had to change, old and new, in the objects' order.
    std::vector<std::pair<int, int>> keys;
    std::vector<std::pair<std::string, std::string>> names;
    // Keys in use that stayed, as every key 1 … 255 was taken.
    std::vector<int> double_keys;
    // Grid steps right and down by which the objects lie from where they stood.
    int offset_steps = 0;
};

// Places the snippet's objects: where they stood, or as many grid steps right and down as it takes
// until none stands exactly on an object of this page; each moved back inside the page where it
// would leave it. A button keeps its key when no button of this page and no entry of the folder's
// defines file has it, else takes the lowest free key 1 … 255, or keeps it when none is free; a
// name in use takes the first free suffix "_2", "_3", … and bargraph names likewise among this
// page's bargraphs. Nothing is placed when the free slots are too few.
PastePlan planPaste(const Design& design, const Snippet& snippet);
// Appends the planned objects and makes them the selection.
void applyPaste(Design& design, const PastePlan& plan);

}  // namespace vun
