// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/design.h"

namespace vun {

// The value of one stored field as the dump shows it: a number, a text (Windows-1252 bytes), the
// pair of a button's two states, or the user colours.
using FieldValue =
    std::variant<int, std::string, OnOffPair<int>, OnOffPair<std::string>, std::array<ColorRef, kUserColors>>;

// One field of a record by the dump's name, and where the record keeps it.
template <typename Record>
struct RecordField {
    std::string_view name;
    std::variant<int Record::*, std::string Record::*, OnOffPair<int> Record::*,
                 OnOffPair<std::string> Record::*>
        member;

    FieldValue valueIn(const Record& record) const {
        return std::visit([&](auto m) { return FieldValue(record.*m); }, member);
    }
};

// The stored fields of a button, a bargraph and the page in the dump's order; the page's user
// colours are the design's, not the settings', and come last as "user_colors".
std::span<const RecordField<ButtonRecord>> buttonFields();
std::span<const RecordField<BargraphRecord>> bargraphFields();
std::span<const RecordField<PageSettings>> pageFields();
inline constexpr std::string_view kUserColorsField = "user_colors";

// A text between double quotes, in UTF-8, with the quote, the backslash and control characters
// escaped as JSON escapes them, so that a line break never ends the line it stands on.
std::string quotedText(std::string_view windows1252);
// The same without the quotes.
std::string escapedText(std::string_view windows1252);
// A value as one line of text: numbers in decimal, texts quoted, a pair or the colours in
// brackets, "[2, 2]".
std::string valueText(const FieldValue& value);

}  // namespace vun
