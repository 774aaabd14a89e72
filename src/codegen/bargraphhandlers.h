// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string>

#include "model/design.h"

namespace vun {

// The routine of every horizontal or vertical bargraph, labelled with its name: it keeps the
// variable of that name inside min … max and fills the bar up to the value in colour 1, the rest
// in colour 2.
void appendBargraphRoutines(const Design& design, std::string& out);

// Only horizontal and vertical bargraphs have a routine to call.
inline bool hasBargraphRoutine(const BargraphRecord& bargraph) {
    return bargraph.style_form == kBargraphHorizontal || bargraph.style_form == kBargraphVertical;
}

}  // namespace vun
