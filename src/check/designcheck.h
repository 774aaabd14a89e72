// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/design.h"

namespace vun {

// Error: the panel will misbehave. Warning: probably not what the user meant.
enum class CheckSeverity { Error, Warning };
// What a finding is about; the page has slot 0.
enum class CheckObject { Page, Button, Bargraph };

// A value of a finding's words: a number or a name that stands as it is, or one of the check's own
// words ("off", "a blank cannot stand in a panel label"), which the windows translate.
struct PhraseValue {
    PhraseValue(std::string value) : text(std::move(value)) {}
    std::string text;
    bool word = false;
};
inline PhraseValue word(std::string_view english) {
    PhraseValue value{std::string(english)};
    value.word = true;
    return value;
}

// Words of a finding as the windows translate them: an English pattern, with %1 … %9 where its
// values go. No pattern: no words.
struct FindingPhrase {
    const char* pattern = nullptr;
    std::vector<PhraseValue> values;
};
// The pattern with its values in English, as `vun-cli` prints it.
std::string englishText(const FindingPhrase& phrase);

// One mistake of a design that the panel would show, or never show.
struct CheckFinding {
    std::string_view rule;  // one of the names of checkRules()
    CheckSeverity severity = CheckSeverity::Error;
    CheckObject object = CheckObject::Page;
    int slot = 0;
    // One line that names the object by slot, key and name first, in Windows-1252 like the texts:
    // the label, ": " and the text, in English.
    std::string message;
    // The same as the label that names the object (none for a finding of the folder's files) and
    // the text, for the windows to translate.
    FindingPhrase label;
    FindingPhrase text;
};
// A finding whose message is made from `label` and `text`.
CheckFinding makeFinding(std::string_view rule, CheckSeverity severity, CheckObject object, int slot,
                         FindingPhrase label, FindingPhrase text);

// A rule of the check with what it finds, as the command's help lists it.
struct CheckRule {
    std::string_view name;
    std::string_view finds;
};
std::span<const CheckRule> checkRules();

// Checks the design and the other pages' buttons it holds from the folder's defines file, and
// changes nothing. Errors come first, then warnings; each group runs page, buttons, bargraphs, in
// slot order, and one object's findings in the order of checkRules().
std::vector<CheckFinding> checkDesign(const Design& design);

// Puts findings gathered from several rules in the order that checkDesign gives its own.
void orderFindings(std::vector<CheckFinding>& findings);

struct CheckCounts {
    int errors = 0;
    int warnings = 0;
};
CheckCounts countFindings(const std::vector<CheckFinding>& findings);
// "2 errors, 1 warning", "1 error", "3 warnings"; empty when there is nothing to report.
std::string checkSummary(CheckCounts counts);

std::string_view severityName(CheckSeverity severity);  // "error", "warning"
std::string_view objectName(CheckObject object);        // "page", "button", "bargraph"

}  // namespace vun
