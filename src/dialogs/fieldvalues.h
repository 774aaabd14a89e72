// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vun {

// The field number of an edit field's text: a decimal integer with optional leading blanks and an
// optional minus sign. Any other text, an empty field or a number outside 32 bits reads as 0.
int fieldNumber(const QString& text);
// A number as the fields show it: signed decimal.
QString fieldText(int value);

// A one-line field's text as a paste may bring it, made one line: each line break becomes one
// blank and the other control characters go, as none of them can stand in a name, a key or a number.
QString oneLineText(const QString& text);
// A one-line field's text as the design keeps it: Windows-1252 bytes without control characters.
std::string designLine(const QString& field_text);

// A design text as a field shows it: its CR LF line breaks as line breaks of the field.
QString fieldText(std::string_view design_text);
// A field's text as the design keeps it: Windows-1252 bytes with CR LF line breaks; a character
// that the code page cannot hold becomes '?'.
std::string designText(const QString& field_text);

}  // namespace vun
