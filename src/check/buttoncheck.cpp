// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "check/checkrules.h"
#include "codegen/buttonhandlers.h"
#include "codegen/objectlibrary.h"
#include "codegen/variablefiles.h"
#include "model/buttonorder.h"
#include "model/panelcolor.h"

namespace vun::check {

namespace {

const char* const kStateName[2] = {"off", "on"};
// How strayControlCharacter begins a character that has no name of its own, before its number.
constexpr std::string_view kControlCharacter = "the control character ";

// The first button of each key and of each name, and the buttons with touch areas so far, as the
// slots go by: every later button with the same key, name or a touch area over one of them is
// reported against the first.
struct EarlierButtons {
    std::unordered_map<int, int> by_key;
    int first_drawn_key_0 = 0;
    std::unordered_map<std::string_view, int> by_name;
    std::vector<std::pair<int, PageRect>> touch_areas;
};

void checkKey(ObjectFindings& findings, const ButtonRecord& b) {
    if (!isDrawnKey(b.key)) {
        findings.error(kKeyRange, {"key %1 lies outside 0 to 255: its state cell %2 lies outside 500 to 755, "
                                   "and the page is built without it",
                                   {number(b.key), number(stateCell(b.key))}});
    } else if (b.key == 0 && !b.name.empty()) {
        findings.warning(kKeyRange, {"key 0 gives the named button no touch area", {}});
    }
}

// Two buttons with one key share their labels, touch key and state cell; with key 0 only the
// labels matter, and only where both have routines.
void checkKeyDuplicate(ObjectFindings& findings, const Design& design, int slot, EarlierButtons& earlier) {
    const ButtonRecord& b = design.buttons[static_cast<std::size_t>(slot)];
    int first = 0;
    if (b.key != 0) {
        first = earlier.by_key.try_emplace(b.key, slot).first->second;
    } else if (hasButtonRoutines(b)) {
        if (earlier.first_drawn_key_0 == 0) earlier.first_drawn_key_0 = slot;
        first = earlier.first_drawn_key_0;
    }
    if (first == 0 || first == slot) return;
    findings.error(kKeyDuplicate, aboutButton("has the same key as button %1 (key %2, %3): their routines "
                                              "share labels",
                                              "has the same key as button %1 (key %2): their routines share "
                                              "labels",
                                              design.buttons[static_cast<std::size_t>(first)], first));
}

void checkOtherPages(ObjectFindings& findings, const Design& design, const ButtonRecord& b) {
    if (b.key <= 0) return;
    const DefineEntry* e = design.foreign.withKey(b.key);
    if (e == nullptr) return;
    findings.warning(kKeyOtherPage, keyOnOtherPage(b.key, e->defines_page, e->defines_name));
}

void checkName(ObjectFindings& findings, const Design& design, int slot, EarlierButtons& earlier) {
    const ButtonRecord& b = design.buttons[static_cast<std::size_t>(slot)];
    if (b.name.empty()) {
        if (b.key > 0)
            findings.warning(kNameMissing, {"has a key but no name, so it gets no touch area", {}});
        return;
    }
    const int first = earlier.by_name.try_emplace(b.name, slot).first->second;
    if (first != slot) findings.warning(kNameDuplicate, {"button %1 has the same name", {number(first)}});
}

// How many of the button's texts its routines write into the script: none, the off text, or the
// off text and the on text where that differs.
bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// An escape of the panel's text: '[', two hexadecimal digits, ']'. The first one, or nothing.
std::string firstEscape(const std::string& text) {
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
        if (text[i] == '[' && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2]) && text[i + 3] == ']')
            return text.substr(i, 4);
    }
    return {};
}

void checkTexts(ObjectFindings& findings, const ButtonRecord& b) {
    const int written = writtenTexts(b);
    for (int s = 0; s < written; ++s) {
        const std::size_t length = encodeScriptText(b.text[s]).size();
        if (length > static_cast<std::size_t>(kTextVariableLength))
            findings.error(kTextTooLong,
                           {"text of the %1 state is %2 characters; the panel's text buffer holds %3",
                            {word(kStateName[s]), number(static_cast<std::int64_t>(length)),
                             number(kTextVariableLength)}});
    }
    for (int s = 0; s < written; ++s) {
        const std::string& text = b.text[s];
        const auto holds = [s](const char* pattern, std::vector<PhraseValue> values = {}) {
            values.insert(values.begin(), word(kStateName[s]));
            return FindingPhrase{pattern, std::move(values)};
        };
        if (text.find('"') != std::string::npos)
            findings.error(kTextQuote, holds("text of the %1 state holds a double quote, which ends the "
                                             "script's string early"));
        if (const std::string stray = strayControlCharacter(text); stray.starts_with(kControlCharacter))
            findings.error(
                kTextQuote,
                holds("text of the %1 state holds the control character %2, which a script line cannot "
                      "carry",
                      {stray.substr(kControlCharacter.size())}));
        else if (!stray.empty())
            findings.error(
                kTextQuote,
                holds("text of the %1 state holds %2, which a script line cannot carry", {word(stray)}));
        const std::string escape = firstEscape(text);
        if (!escape.empty())
            findings.error(kTextQuote,
                           holds("text of the %1 state holds %2, which the panel reads as a control "
                                 "character",
                                 {escape}));
    }
}

// What the panel draws in each state: the library routine of the state's style, reached only
// through the button's routines.
LibraryRoutine drawnIn(const ButtonRecord& b, int s) {
    return hasButtonRoutines(b) ? libraryRoutine(b.style_form[s]) : LibraryRoutine{};
}

void checkContrast(ObjectFindings& findings, const ButtonRecord& b, int paneltyp) {
    for (const int s : {0, 1}) {
        const LibraryRoutine drawn = drawnIn(b, s);
        const int fill = PanelColorIndex(b.style_color2[s], paneltyp);
        const auto both = [&](const char* pattern) {
            return FindingPhrase{pattern, {word(kStateName[s]), number(fill)}};
        };
        if (drawn.draws_text && !b.text[s].empty() && PanelColorIndex(b.textcolor[s], paneltyp) == fill)
            findings.warning(kTextInvisible,
                             both("text colour and fill colour of the %1 state are both panel colour %2"));
        if (drawn.draws_bitmap && b.bitmap[s] > -1 && PanelColorIndex(b.bitmap_color[s], paneltyp) == fill)
            findings.warning(kTextInvisible,
                             both("bitmap colour and fill colour of the %1 state are both panel colour %2"));
    }
}

// A button that switches writes its on text over the off text when tapped, an empty one too.
void checkOnText(ObjectFindings& findings, const ButtonRecord& b) {
    if (!hasTouchArea(b) || b.text[0].empty() || !b.text[1].empty()) return;
    if (!drawnIn(b, 0).draws_text || !drawnIn(b, 1).draws_text) return;
    findings.warning(kTextOnMissing,
                     {"has an off text but no on text: tapped, it shows no text on the panel", {}});
}

void checkBitmaps(ObjectFindings& findings, const Design& design, const ButtonRecord& b) {
    const int held = std::clamp(design.bitmaps.count, 0, kBitmapEntries);
    for (const int s : {0, 1}) {
        const int number = b.bitmap[s];
        if (!drawnIn(b, s).draws_bitmap || number <= -1 || number < held) continue;
        if (s == 1 && number == b.bitmap[0] && drawnIn(b, 0).draws_bitmap)
            continue;  // reported for the off state
        FindingPhrase text{"bitmap %1 of the %2 state: the page names no bitmap library",
                           {check::number(number), word(kStateName[s])}};
        if (design.page.last_bmp_filename.empty()) {
            // as it stands
        } else if (held == 0) {
            text.pattern = "bitmap %1 of the %2 state: no bitmaps could be read from the bitmap library %3";
            text.values.push_back(design.page.last_bmp_filename);
        } else {
            text.pattern = "bitmap %1 of the %2 state is not in the bitmap library, which holds %3 (0 to %4)";
            text.values.push_back(check::number(held));
            text.values.push_back(check::number(held - 1));
        }
        findings.error(kBitmapMissing, text);
    }
}

// Touch rectangles overlap where they share more than an edge.
bool overlap(const PageRect& a, const PageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void checkTouchOverlap(ObjectFindings& findings, const Design& design, int slot, EarlierButtons& earlier) {
    const ButtonRecord& b = design.buttons[static_cast<std::size_t>(slot)];
    if (!hasTouchArea(b)) return;
    const PageRect area = touchRectangle(b, design.page);
    for (const auto& [other, other_area] : earlier.touch_areas) {
        if (overlap(area, other_area))
            findings.warning(kTouchOverlap,
                             aboutButton("its touch area overlaps that of button %1 (key %2, %3)",
                                         "its touch area overlaps that of button %1 (key %2)",
                                         design.buttons[static_cast<std::size_t>(other)], other));
    }
    earlier.touch_areas.emplace_back(slot, area);
}

}  // namespace

FindingPhrase keyOnOtherPage(int key, const std::string& page, const std::string& name) {
    if (name.empty()) return {"key %1 is also used on page %2", {number(key), page}};
    return {"key %1 is also used on page %2 by %3", {number(key), page, name}};
}

void checkButtons(const Design& design, std::vector<CheckFinding>& out) {
    EarlierButtons earlier;
    for (const int slot : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(slot)];
        ObjectFindings findings(out, CheckObject::Button, slot, [&b, slot] { return buttonLabel(b, slot); });
        checkOnPage(findings, design.page, b.pos_x, b.pos_y, b.size_x, b.size_y);
        checkKey(findings, b);
        checkKeyDuplicate(findings, design, slot, earlier);
        checkOtherPages(findings, design, b);
        checkName(findings, design, slot, earlier);
        checkTexts(findings, b);
        checkContrast(findings, b, design.page.paneltyp);
        checkOnText(findings, b);
        checkBitmaps(findings, design, b);
        checkTouchOverlap(findings, design, slot, earlier);
    }
}

}  // namespace vun::check
