// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "check/designcheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "check/checkrules.h"
#include "codegen/pageoutputs.h"
#include "codegen/variablefiles.h"
#include "files/paths.h"
#include "model/geometry.h"
#include "preview/scriptprogram.h"

namespace vun {

namespace {

using namespace check;

constexpr std::array<CheckRule, 23> kRules = {{
    {kOffPage, "error: an object wholly outside the page; warning: one partly outside it"},
    {kKeyRange,
     "error: a button key outside 0 to 255, whose state cell lies outside 500 to 755; "
     "warning: key 0 on a named button, which gets no touch area"},
    {kKeyDuplicate,
     "error: two buttons with the same key above 0, or two drawn buttons with key 0: "
     "their routines share labels"},
    {kKeyOtherPage,
     "warning: a key above 0 that another page of the folder uses: as its pages hold them when a folder "
     "is checked, else as the folder's defines file lists them"},
    {kNameMissing, "warning: a button with a key above 0 and no name, which gets no touch area"},
    {kNameDuplicate, "warning: two buttons with the same name"},
    {kNameOtherPage, "warning: a button name that a button of another page of the folder has (folders only)"},
    {kBargraphName,
     "error: a bargraph name that is empty, holds characters other than letters, digits and '_', "
     "starts with a digit, begins with vun__ or is the page's own label"},
    {kBargraphNameDuplicate, "error: two bargraphs with the same name, declared twice by the page script"},
    {kTextTooLong,
     "error: a button text longer, as the script writes it, than the 50 characters of vun__text1"},
    {kTextQuote,
     "error: a button text holding a double quote, a line feed without a carriage return, or an "
     "escape like [0D] that the panel reads as a control character"},
    {kTextInvisible,
     "warning: a button text or bitmap in the panel colour of its fill (64 colours on the TFT, "
     "black, white and grey on the LCD)"},
    {kTextOnMissing,
     "warning: a button that switches, with an off text and an empty on text: tapped, it shows no "
     "text on the panel"},
    {kBitmapMissing,
     "error: a bitmap number that the bitmap library does not hold, or any while none was read"},
    {kTouchOverlap, "warning: two buttons whose touch areas overlap"},
    {kBargraphRange,
     "error: a bargraph with max not above min, multi not above 0, or its test value outside them"},
    {kPageSize, "error: a page side outside 70 to 1024 pixels, or a grid step that does not fit the page"},
    {kPageName,
     "error: a file name whose page label the panel cannot read: a blank, a tab, a comma, a double "
     "quote or \"//\" in it"},
    {kScriptsMissing,
     "warning: a page of the folder without its page script or page defines file (folders only)"},
    {kScriptsStale,
     "warning: a page of the folder whose scripts are not what it generates now, as when it was changed "
     "after they were written (folders only)"},
    {kDefinesStale,
     "warning: entries of the folder's defines file for a page that the folder no longer holds (folders "
     "only)"},
    {kPageClash,
     "error: another page of the folder whose scripts and this page's overwrite each other, as P.vun "
     "and P_.vun both write P_.hok"},
    {kDefinesDamaged,
     "warning: a folder's defines file with lines that do not read as its entries; a save keeps the "
     "old file as vun__defines.txt~ before it rewrites it"},
}};

static_assert(kTextVariableLength == 50, "the help of text-too-long names the length");

// A grid step fits when it is "off" or lies in the steps that the page's settings offer.
void checkGridStep(ObjectFindings& findings, const char* axis, int step, int res) {
    if (step == kGridStepOff || (step >= kSmallestGridStep && step <= res / 2)) return;
    findings.error(kPageSize, {"grid step %1 %2 does not fit the page: it is 1 (off) or 2 to %3",
                               {std::string(axis), number(step), number(res / 2)}});
}

void checkPage(const Design& design, std::vector<CheckFinding>& out) {
    const PageSettings& page = design.page;
    ObjectFindings findings(out, CheckObject::Page, 0, [] { return FindingPhrase{"page", {}}; });
    const auto side = [&](const char* pattern, int value) {
        if (value >= kSmallestPageSize && value <= kLargestPageSize) return;
        findings.error(kPageSize,
                       {pattern, {number(value), number(kSmallestPageSize), number(kLargestPageSize)}});
    };
    side("width %1 lies outside %2 to %3 pixels", page.res_x);
    side("height %1 lies outside %2 to %3 pixels", page.res_y);
    checkGridStep(findings, "x", page.grid_x, page.res_x);
    checkGridStep(findings, "y", page.grid_y, page.res_y);
    // An unnamed page gets its name, and with it its label, when it is first saved.
    if (const std::vector<std::string>& damage = design.foreign.damage; damage.size() == 1)
        findings.warning(kDefinesDamaged, {"%1 %2; a save keeps the old file as %1~",
                                           {std::string(kDefinesFileName), damage.front()}});
    else if (damage.size() > 1)
        findings.warning(kDefinesDamaged,
                         {"%1 %2 (and %3 more); a save keeps the old file as %1~",
                          {std::string(kDefinesFileName), damage.front(), number(std::ssize(damage) - 1)}});
    if (design.project_title.empty()) return;
    if (const auto clash = pageClash(design.project_path))
        findings.error(kPageClash, {"%1%2%3: the two pages overwrite each other's scripts",
                                    {fileNameOf(clash->path), clash->joint, clash->reason}});
    const std::string label = pageName(design.project_path);
    if (const std::optional<std::string> fault = labelFault(label))
        findings.error(kPageName, {"the file name %1 gives the label \"%2\": %3",
                                   {fileNameOf(design.project_path), label, word(*fault)}});
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The bargraph's name is a variable of the page defines and the label of its routine, which the
// page's build-up routine calls.
void checkBargraphName(ObjectFindings& findings, const std::string& name, const std::string& page_label) {
    if (name.empty()) {
        findings.error(kBargraphName, {"has no name; the page script uses it as a variable and a label", {}});
    } else if (!std::all_of(name.begin(), name.end(), isNameCharacter)) {
        findings.error(kBargraphName, {"name holds characters other than letters, digits and '_'", {}});
    } else if (name.front() >= '0' && name.front() <= '9') {
        findings.error(kBargraphName, {"name starts with a digit", {}});
    } else if (name.starts_with("vun__")) {
        findings.error(kBargraphName,
                       {"name begins with vun__, the prefix of the generator's own names", {}});
    } else if (name == page_label) {
        findings.error(kBargraphName, {"name is the label of the page's build-up routine", {}});
    }
}

void checkBargraphRange(ObjectFindings& findings, const BargraphRecord& g) {
    if (g.max <= g.min)
        findings.error(kBargraphRange, {"max %1 is not above min %2", {number(g.max), number(g.min)}});
    if (g.multi <= 0) findings.error(kBargraphRange, {"multi %1 is not above 0", {number(g.multi)}});
    if (g.test < g.min || g.test > g.max)
        findings.error(kBargraphRange, {"test value %1 lies outside min %2 to max %3",
                                        {number(g.test), number(g.min), number(g.max)}});
}

void checkBargraphs(const Design& design, std::vector<CheckFinding>& out) {
    const std::string page_label = pageName(design.project_path);
    std::unordered_map<std::string_view, int> first_with_name;
    for (const int slot : usedBargraphSlots(design)) {
        const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(slot)];
        ObjectFindings findings(out, CheckObject::Bargraph, slot, [&g, slot] {
            return g.name.empty() ? FindingPhrase{"bargraph %1", {number(slot)}}
                                  : FindingPhrase{"bargraph %1 (%2)", {number(slot), g.name}};
        });
        checkOnPage(findings, design.page, g.pos_x, g.pos_y, g.size_x, g.size_y);
        checkBargraphName(findings, g.name, page_label);
        if (!g.name.empty()) {
            const auto [first, fresh] = first_with_name.try_emplace(g.name, slot);
            if (!fresh)
                findings.error(kBargraphNameDuplicate,
                               {"bargraph %1 has the same name: the page script declares the variable twice",
                                {number(first->second)}});
        }
        checkBargraphRange(findings, g);
    }
}

}  // namespace

namespace check {

FindingPhrase buttonLabel(const ButtonRecord& b, int slot) {
    return aboutButton("button %1 (key %2, %3)", "button %1 (key %2)", b, slot);
}

FindingPhrase aboutButton(const char* named_pattern, const char* unnamed_pattern, const ButtonRecord& b,
                          int slot) {
    if (b.name.empty()) return {unnamed_pattern, {number(slot), number(b.key)}};
    return {named_pattern, {number(slot), number(b.key), b.name}};
}

void checkOnPage(ObjectFindings& findings, const PageSettings& page, int x, int y, int w, int h) {
    const PageRect r = objectBounds(x, y, w, h);
    const std::int64_t last_x = std::int64_t{page.res_x} - 1;
    const std::int64_t last_y = std::int64_t{page.res_y} - 1;
    const auto covers = [&](const char* pattern) {
        return FindingPhrase{pattern,
                             {number(r.left), number(r.right), number(r.top), number(r.bottom),
                              number(page.res_x), number(page.res_y)}};
    };
    if (r.right < 0 || r.left > last_x || r.bottom < 0 || r.top > last_y) {
        findings.error(kOffPage, covers("lies wholly outside the page: it covers x %1 to %2, y %3 to %4 of "
                                        "the %5 x %6 page"));
    } else if (r.left < 0 || r.right > last_x || r.top < 0 || r.bottom > last_y) {
        findings.warning(kOffPage, covers("lies partly outside the page: it covers x %1 to %2, y %3 to %4 "
                                          "of the %5 x %6 page"));
    }
}

}  // namespace check

std::string englishText(const FindingPhrase& phrase) {
    std::string text;
    if (phrase.pattern == nullptr) return text;
    for (const char* c = phrase.pattern; *c != '\0'; ++c) {
        const auto index = static_cast<std::size_t>(c[1] - '1');
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' && index < phrase.values.size()) {
            text += phrase.values[index].text;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

CheckFinding makeFinding(std::string_view rule, CheckSeverity severity, CheckObject object, int slot,
                         FindingPhrase label, FindingPhrase text) {
    std::string message = englishText(label);
    if (!message.empty()) message += ": ";
    message += englishText(text);
    return {rule, severity, object, slot, std::move(message), std::move(label), std::move(text)};
}

std::span<const CheckRule> checkRules() {
    return kRules;
}

std::vector<CheckFinding> checkDesign(const Design& design) {
    std::vector<CheckFinding> findings;
    checkPage(design, findings);
    checkButtons(design, findings);
    checkBargraphs(design, findings);
    // Found object by object in slot order: errors ahead of warnings keeps that order in each.
    std::stable_partition(findings.begin(), findings.end(),
                          [](const CheckFinding& f) { return f.severity == CheckSeverity::Error; });
    return findings;
}

void orderFindings(std::vector<CheckFinding>& findings) {
    const auto rank = [](std::string_view rule) {
        const auto found =
            std::find_if(kRules.begin(), kRules.end(), [rule](const CheckRule& r) { return r.name == rule; });
        return found - kRules.begin();
    };
    std::stable_sort(findings.begin(), findings.end(), [&](const CheckFinding& a, const CheckFinding& b) {
        const auto key = [&](const CheckFinding& f) {
            return std::tuple(f.severity != CheckSeverity::Error, static_cast<int>(f.object), f.slot,
                              rank(f.rule));
        };
        return key(a) < key(b);
    });
}

CheckCounts countFindings(const std::vector<CheckFinding>& findings) {
    CheckCounts counts;
    for (const CheckFinding& f : findings)
        ++(f.severity == CheckSeverity::Error ? counts.errors : counts.warnings);
    return counts;
}

std::string checkSummary(CheckCounts counts) {
    const auto part = [](int n, const char* one) {
        return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
    };
    std::string text;
    if (counts.errors > 0) text = part(counts.errors, "error");
    if (counts.warnings > 0) text += (text.empty() ? "" : ", ") + part(counts.warnings, "warning");
    return text;
}

std::string_view severityName(CheckSeverity severity) {
    return severity == CheckSeverity::Error ? "error" : "warning";
}

std::string_view objectName(CheckObject object) {
    switch (object) {
        case CheckObject::Button:
            return "button";
        case CheckObject::Bargraph:
            return "bargraph";
        case CheckObject::Page:
            break;
    }
    return "page";
}

}  // namespace vun
