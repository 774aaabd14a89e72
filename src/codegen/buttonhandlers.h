// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string>
#include <string_view>

#include "model/design.h"
#include "model/geometry.h"

namespace vun {

// Only a button with a key other than 0 and a name gets a touch area.
bool hasTouchArea(const ButtonRecord& b);
// The touch area as the page build-up routine registers it: the button's outer rectangle with each
// edge raised to 0 and lowered to the page size.
PageRect touchRectangle(const ButtonRecord& b, const PageSettings& page);

// Only a button whose off style draws something gets its routines, its initial-state call and
// with them its texts and bitmaps in the script.
bool hasButtonRoutines(const ButtonRecord& b);
// The on routine sets its own text only where it differs from the off text.
bool onRoutineSetsText(const ButtonRecord& b);

// The texts of `b` that its routines write: none, the off text, or the off and the on text.
int writtenTexts(const ButtonRecord& b);

// The first control character of a button text that a script line cannot carry, described ("a line
// feed without a carriage return", "a carriage return without a line feed", "the control character
// 0x1B"); empty when its only control characters are CR LF line breaks.
std::string strayControlCharacter(std::string_view text);

// The first text that the page's scripts would carry and that holds a double quote or a stray
// control character, which would end the text or the line and let the rest of the text speak as
// script: a message naming the button, the state and the character; empty when there is none.
std::string unwritableText(const Design& design);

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
