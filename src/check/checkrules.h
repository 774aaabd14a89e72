// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "check/designcheck.h"
#include "model/design.h"

namespace vun::check {

// The names of the rules, as findings and the command's help carry them.
inline constexpr std::string_view kOffPage = "off-page";
inline constexpr std::string_view kKeyRange = "key-range";
inline constexpr std::string_view kKeyDuplicate = "key-duplicate";
inline constexpr std::string_view kKeyOtherPage = "key-other-page";
inline constexpr std::string_view kNameMissing = "name-missing";
inline constexpr std::string_view kNameDuplicate = "name-duplicate";
inline constexpr std::string_view kNameOtherPage = "name-other-page";
inline constexpr std::string_view kBargraphName = "bargraph-name";
inline constexpr std::string_view kBargraphNameDuplicate = "bargraph-name-duplicate";
inline constexpr std::string_view kTextTooLong = "text-too-long";
inline constexpr std::string_view kTextQuote = "text-quote";
inline constexpr std::string_view kTextInvisible = "text-invisible";
inline constexpr std::string_view kTextOnMissing = "text-on-missing";
inline constexpr std::string_view kBitmapMissing = "bitmap-missing";
inline constexpr std::string_view kTouchOverlap = "touch-overlap";
inline constexpr std::string_view kBargraphRange = "bargraph-range";
inline constexpr std::string_view kPageSize = "page-size";
inline constexpr std::string_view kPageName = "page-name";
inline constexpr std::string_view kPageClash = "page-clash";
inline constexpr std::string_view kDefinesDamaged = "defines-damaged";
inline constexpr std::string_view kScriptsMissing = "scripts-missing";
inline constexpr std::string_view kScriptsStale = "scripts-stale";
inline constexpr std::string_view kDefinesStale = "defines-stale";

// The findings of one object as its rules report them, each message led by the object's label,
// which is made only for an object with a finding.
class ObjectFindings {
public:
    ObjectFindings(std::vector<CheckFinding>& out, CheckObject object, int slot,
                   std::function<FindingPhrase()> label)
        : m_out(out), m_object(object), m_slot(slot), m_label(std::move(label)) {}

    void error(std::string_view rule, FindingPhrase text) {
        add(rule, CheckSeverity::Error, std::move(text));
    }
    void warning(std::string_view rule, FindingPhrase text) {
        add(rule, CheckSeverity::Warning, std::move(text));
    }

private:
    void add(std::string_view rule, CheckSeverity severity, FindingPhrase text) {
        m_out.push_back(makeFinding(rule, severity, m_object, m_slot, m_label(), std::move(text)));
    }

    std::vector<CheckFinding>& m_out;
    CheckObject m_object;
    int m_slot;
    std::function<FindingPhrase()> m_label;
};

// "button 3 (key 40, pump)", "button 3 (key 40)" for a button without a name.
FindingPhrase buttonLabel(const ButtonRecord& b, int slot);
// A text that names another button as its label does, by slot, key and name: `named_pattern` has
// %1, %2 and %3 for them, `unnamed_pattern` (for a button without a name) %1 and %2.
FindingPhrase aboutButton(const char* named_pattern, const char* unnamed_pattern, const ButtonRecord& b,
                          int slot);

// "key 40 is also used on page settings.vun by pump": a key of another page of the folder.
FindingPhrase keyOnOtherPage(int key, const std::string& page, const std::string& name);

// A number as a finding's value.
inline PhraseValue number(std::int64_t n) {
    return PhraseValue{std::to_string(n)};
}

// The off-page rule for an object centred on (x, y) with size w × h.
void checkOnPage(ObjectFindings& findings, const PageSettings& page, int x, int y, int w, int h);

// The rules of the buttons, slot by slot.
void checkButtons(const Design& design, std::vector<CheckFinding>& out);

}  // namespace vun::check
