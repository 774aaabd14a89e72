#pragma once

#include <string>
#include <string_view>

#include "model/design.h"

namespace vun {

// A button text as the script's text line carries it: every CR, with the one byte after it, becomes
// "[0D]", and each such line break puts one "[0B]" at the front of the text.
std::string encodeScriptText(std::string_view text);

// The touch areas of the page build-up routine: one per button with a key and a name, bounded by
// the page.
void appendTouchRegistrations(const Design& design, std::string& out);

// The calls that draw the buttons of keys 0 … 255 in their first state when the page is built, in
// ascending key order and, within a key, in slot order.
void appendInitialStateCalls(const Design& design, std::string_view page_name, std::string& out);

// The definition, off and on routines of every button whose off style draws something.
void appendButtonRoutines(const Design& design, std::string_view page_name, std::string& out);

}  // namespace vun
