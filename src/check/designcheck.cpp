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

std::string size(const PageSettings& page) {
    return std::to_string(page.res_x) + " x " + std::to_string(page.res_y);
}

// A grid step fits when it is "off" or lies in the steps that the page's settings offer.
void checkGridStep(ObjectFindings& findings, const char* axis, int step, int res) {
    if (step == kGridStepOff || (step >= kSmallestGridStep && step <= res / 2)) return;
    findings.error(kPageSize, std::string("grid step ") + axis + " " + std::to_string(step) +
                                  " does not fit the page: it is 1 (off) or 2 to " + std::to_string(res / 2));
}

void checkPage(const Design& design, std::vector<CheckFinding>& out) {
    const PageSettings& page = design.page;
    ObjectFindings findings(out, CheckObject::Page, 0, [] { return std::string("page"); });
    const auto side = [&](const char* which, int value) {
        if (value >= kSmallestPageSize && value <= kLargestPageSize) return;
        findings.error(kPageSize, std::string(which) + " " + std::to_string(value) + " lies outside " +
                                      std::to_string(kSmallestPageSize) + " to " +
                                      std::to_string(kLargestPageSize) + " pixels");
    };
    side("width", page.res_x);
    side("height", page.res_y);
    checkGridStep(findings, "x", page.grid_x, page.res_x);
    checkGridStep(findings, "y", page.grid_y, page.res_y);
    // An unnamed page gets its name, and with it its label, when it is first saved.
    if (!design.foreign.damage.empty())
        findings.warning(kDefinesDamaged,
                         std::string(kDefinesFileName) + " " + design.foreign.damage.front() +
                             (design.foreign.damage.size() > 1
                                  ? " (and " + std::to_string(design.foreign.damage.size() - 1) + " more)"
                                  : std::string()) +
                             "; a save keeps the old file as " + kDefinesFileName + "~");
    if (design.project_title.empty()) return;
    if (const auto clash = pageClash(design.project_path))
        findings.error(kPageClash, fileNameOf(clash->path) + clash->joint + clash->reason +
                                       ": the two pages overwrite each other's scripts");
    const std::string label = pageName(design.project_path);
    if (const std::optional<std::string> fault = labelFault(label))
        findings.error(kPageName, "the file name " + fileNameOf(design.project_path) + " gives the label \"" +
                                      label + "\": " + *fault);
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The bargraph's name is a variable of the page defines and the label of its routine, which the
// page's build-up routine calls.
void checkBargraphName(ObjectFindings& findings, const std::string& name, const std::string& page_label) {
    if (name.empty()) {
        findings.error(kBargraphName, "has no name; the page script uses it as a variable and a label");
    } else if (!std::all_of(name.begin(), name.end(), isNameCharacter)) {
        findings.error(kBargraphName, "name holds characters other than letters, digits and '_'");
    } else if (name.front() >= '0' && name.front() <= '9') {
        findings.error(kBargraphName, "name starts with a digit");
    } else if (name.starts_with("vun__")) {
        findings.error(kBargraphName, "name begins with vun__, the prefix of the generator's own names");
    } else if (name == page_label) {
        findings.error(kBargraphName, "name is the label of the page's build-up routine");
    }
}

void checkBargraphRange(ObjectFindings& findings, const BargraphRecord& g) {
    if (g.max <= g.min)
        findings.error(kBargraphRange,
                       "max " + std::to_string(g.max) + " is not above min " + std::to_string(g.min));
    if (g.multi <= 0) findings.error(kBargraphRange, "multi " + std::to_string(g.multi) + " is not above 0");
    if (g.test < g.min || g.test > g.max)
        findings.error(kBargraphRange, "test value " + std::to_string(g.test) + " lies outside min " +
                                           std::to_string(g.min) + " to max " + std::to_string(g.max));
}

void checkBargraphs(const Design& design, std::vector<CheckFinding>& out) {
    const std::string page_label = pageName(design.project_path);
    std::unordered_map<std::string_view, int> first_with_name;
    for (const int slot : usedBargraphSlots(design)) {
        const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(slot)];
        ObjectFindings findings(out, CheckObject::Bargraph, slot, [&g, slot] {
            std::string label = "bargraph " + std::to_string(slot);
            return g.name.empty() ? label : label + " (" + g.name + ")";
        });
        checkOnPage(findings, design.page, g.pos_x, g.pos_y, g.size_x, g.size_y);
        checkBargraphName(findings, g.name, page_label);
        if (!g.name.empty()) {
            const auto [first, fresh] = first_with_name.try_emplace(g.name, slot);
            if (!fresh)
                findings.error(kBargraphNameDuplicate, "bargraph " + std::to_string(first->second) +
                                                           " has the same name: the page script declares "
                                                           "the variable twice");
        }
        checkBargraphRange(findings, g);
    }
}

}  // namespace

namespace check {

std::string buttonLabel(const ButtonRecord& b, int slot) {
    std::string label = "button " + std::to_string(slot) + " (key " + std::to_string(b.key);
    if (!b.name.empty()) label += ", " + b.name;
    return label + ")";
}

void checkOnPage(ObjectFindings& findings, const PageSettings& page, int x, int y, int w, int h) {
    const PageRect r = objectBounds(x, y, w, h);
    const std::int64_t last_x = std::int64_t{page.res_x} - 1;
    const std::int64_t last_y = std::int64_t{page.res_y} - 1;
    const auto covers = [&] {
        return "it covers x " + std::to_string(r.left) + " to " + std::to_string(r.right) + ", y " +
               std::to_string(r.top) + " to " + std::to_string(r.bottom) + " of the " + size(page) + " page";
    };
    if (r.right < 0 || r.left > last_x || r.bottom < 0 || r.top > last_y) {
        findings.error(kOffPage, "lies wholly outside the page: " + covers());
    } else if (r.left < 0 || r.right > last_x || r.top < 0 || r.bottom > last_y) {
        findings.warning(kOffPage, "lies partly outside the page: " + covers());
    }
}

}  // namespace check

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
