// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>

#include "model/design.h"

namespace vun {

// The rules by which "insert Button" and "insert Bargraph" make a new object in the first free slot
// from the current one, or from the template slot when none is current.

// The key of a new button: 40 for the first; else 1 + the largest key of the page (0 when all are
// below 0), or, when that passes 255, the lowest key 1 … 255 that no button of the page uses.
int newButtonKey(const Design& design);
// The name of a new bargraph: "bar_" and its slot, or the lowest number above the slot whose name
// no other bargraph of the page has.
std::string newBargraphName(const Design& design);

// The new button for slot lastbutton: a copy of slot `source` at (50, 50) with a new key and no
// name. Nothing when the table is full.
std::optional<ButtonRecord> newButton(const Design& design, int source);
// The new bargraph for slot lastbargraph: the range, scale, thickness, style, colours and test
// value of slot `source` at (50, 50), sized by the extent rule and newly named. Nothing when the
// table is full.
std::optional<BargraphRecord> newBargraph(const Design& design, int source);

}  // namespace vun
