#pragma once

#include <string>

#include "model/design.h"

namespace vun {

// The routine of every horizontal or vertical bargraph, labelled with its name: it keeps the
// variable of that name inside min … max and fills the bar up to the value in colour 1, the rest
// in colour 2.
void appendBargraphRoutines(const Design& design, std::string& out);

}  // namespace vun
