// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/buttonhandlers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "codegen/scriptformat.h"
#include "model/buttonorder.h"
#include "model/geometry.h"
#include "model/panelcolor.h"

namespace vun {

namespace {

// Buttons of later slots are not drawn when the page is built.
constexpr int kLastDrawnSlot = 255;

// A touch rectangle edge raised to 0, then lowered to `limit`.
std::int64_t touchEdge(std::int64_t edge, int limit) {
    return std::min<std::int64_t>(std::max<std::int64_t>(edge, 0), limit);
}

void appendInitialState(const ButtonRecord& b, std::string_view page, std::string& out) {
    if (savesState(b)) {
        appendScript(out, "\t memread vun__tmp0, %d\n", stateCell(b.key));
        appendScript(out, "\t if vun__tmp0 = 0\n");
        appendScript(out, "\t\t retjump %s_btn_off_%d\n", page, b.key);
        appendScript(out, "\t endif\n");
        appendScript(out, "\t if vun__tmp0 > 0\n");
        appendScript(out, "\t\t retjump %s_btn_on_%d\n", page, b.key);
        appendScript(out, "\t endif\n");
    } else if (b.style_status == 0) {
        appendScript(out, "\t retjump %s_btn_off_%d\n", page, b.key);
    } else {
        appendScript(out, "\t retjump %s_btn_on_%d\n", page, b.key);
    }
}

void appendDefinition(const ButtonRecord& b, int slot, std::string_view page, int paneltyp,
                      std::string& out) {
    appendScript(out, "// *** Button %d: %s ***\n\n", slot, b.name);
    appendScript(out, "::%s_btn_def_%d\n", page, b.key);
    appendScript(out, "\t vun__tmp3 = %3d \t// xpos\n", b.pos_x);
    appendScript(out, "\t vun__tmp4 = %3d \t// ypos\n", b.pos_y);
    appendScript(out, "\t vun__tmp5 = %3d \t// xsize\n", b.size_x);
    appendScript(out, "\t vun__tmp6 = %3d \t// ysize\n", b.size_y);
    appendScript(out, "\t vun__tmp1 = %3d \t// color 1\n", PanelColorIndex(b.style_color1[0], paneltyp));
    appendScript(out, "\t vun__tmp2 = %3d \t// color 2\n", PanelColorIndex(b.style_color2[0], paneltyp));
    appendScript(out, "\t vun__tmp10 = %3d \t// bitmap\n", b.bitmap[0]);
    appendScript(out, "\t vun__tmp11 = %3d \t// bitmap color\n",
                 PanelColorIndex(b.bitmap_color[0], paneltyp));
    appendScript(out, "\t vun__tmp8 = %3d \t// textstyle\n", b.textstyle[0]);
    appendScript(out, "\t vun__tmp9 = %3d \t// linedistance\n", b.textlinedistance[0]);
    appendScript(out, "\t vun__tmp7 = %3d \t// textcolor\n", PanelColorIndex(b.textcolor[0], paneltyp));
    appendScript(out, "\t vun__text1 = \"%s\" \n", encodeScriptText(b.text[0]));
    appendScript(out, "return\n\n");
}

void appendOffRoutine(const ButtonRecord& b, std::string_view page, std::string& out) {
    appendScript(out, "::%s_btn_off_%d\n", page, b.key);
    appendScript(out, "\t retjump %s_btn_def_%d \n", page, b.key);
    appendScript(out, "\t retjump vun__btn_%d \n", b.style_form[0]);
    if (savesState(b)) {
        appendScript(out, "::%s_btn_stat_off_%d\n", page, b.key);
        appendScript(out, "\t memwrite %d, 0\n", stateCell(b.key));
    }
    appendScript(out, "return\n\n");
}

// A colour property of the on state: its line, written when the stored colours differ.
struct OnColorLine {
    OnOffPair<ColorRef> ButtonRecord::*field;
    ScriptFormat<int> format;
};

// A number property of the on state.
struct OnNumberLine {
    OnOffPair<int> ButtonRecord::*field;
    ScriptFormat<int> format;
};

// The values of the on state that may differ from the off state, in the order the on routine sets them.
void appendOnDifferences(const ButtonRecord& b, int paneltyp, std::string& out) {
    const auto color = [&](const OnColorLine& line) {
        const OnOffPair<ColorRef>& pair = b.*line.field;
        if (pair[1] != pair[0]) appendScript(out, line.format, PanelColorIndex(pair[1], paneltyp));
    };
    const auto number = [&](const OnNumberLine& line) {
        const OnOffPair<int>& pair = b.*line.field;
        if (pair[1] != pair[0]) appendScript(out, line.format, pair[1]);
    };
    color({&ButtonRecord::style_color1, "\t vun__tmp1 = %3d \n"});
    color({&ButtonRecord::style_color2, "\t vun__tmp2 = %3d \n"});
    number({&ButtonRecord::bitmap, "\t vun__tmp10 = %3d \n"});
    color({&ButtonRecord::bitmap_color, "\t vun__tmp11 = %3d \t// bitmap color\n"});
    number({&ButtonRecord::textstyle, "\t vun__tmp8 = %3d \n"});
    number({&ButtonRecord::textlinedistance, "\t vun__tmp9 = %3d \n"});
    color({&ButtonRecord::textcolor, "\t vun__tmp7 = %3d \n"});
    if (onRoutineSetsText(b)) appendScript(out, "\t vun__text1 = \"%s\" \n", encodeScriptText(b.text[1]));
}

void appendOnRoutine(const ButtonRecord& b, std::string_view page, int paneltyp, std::string& out) {
    appendScript(out, "::%s_btn_on_%d\n", page, b.key);
    appendScript(out, "\t retjump %s_btn_def_%d \n", page, b.key);
    appendOnDifferences(b, paneltyp, out);
    appendScript(out, "\t retjump vun__btn_%d \n", b.style_form[1]);
    if (savesState(b)) {
        appendScript(out, "::%s_btn_stat_on_%d\n", page, b.key);
        appendScript(out, "\t memwrite %d, 1\n", stateCell(b.key));
    }
    appendScript(out, "return\n\n");
}

}  // namespace

bool hasTouchArea(const ButtonRecord& b) {
    return b.key != 0 && !b.name.empty();
}

PageRect touchRectangle(const ButtonRecord& b, const PageSettings& page) {
    const PageRect bounds = objectBounds(b.pos_x, b.pos_y, b.size_x, b.size_y);
    return {touchEdge(bounds.left, page.res_x), touchEdge(bounds.top, page.res_y),
            touchEdge(bounds.right, page.res_x), touchEdge(bounds.bottom, page.res_y)};
}

bool hasButtonRoutines(const ButtonRecord& b) {
    return b.style_form[0] > 0;
}

bool onRoutineSetsText(const ButtonRecord& b) {
    return b.text[1] != b.text[0];
}

int writtenTexts(const ButtonRecord& b) {
    if (!hasButtonRoutines(b)) return 0;
    return onRoutineSetsText(b) ? 2 : 1;
}

std::string strayControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else if (c == '\r') {
            return "a carriage return without a line feed";
        } else if (c == '\n') {
            return "a line feed without a carriage return";
        } else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", c);
            return std::string("the control character ") + hex;
        }
    }
    return {};
}

std::string unwritableText(const Design& design) {
    static const char* const kStates[2] = {"off", "on"};
    for (const int slot : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[slot];
        for (int s = 0; s < writtenTexts(b); ++s) {
            const std::string& text = b.text[static_cast<std::size_t>(s)];
            std::string flaw =
                text.find('"') != std::string::npos ? "a double quote" : strayControlCharacter(text);
            if (!flaw.empty())
                return "button " + std::to_string(slot) + ": the text of its " + kStates[s] +
                       " state holds " + flaw + ", which a script line cannot carry";
        }
    }
    return {};
}

std::string encodeScriptText(std::string_view text) {
    std::string body;
    body.reserve(text.size() + 8);
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            body += "[0D]";
            ++breaks;
            ++i;  // the byte after the CR, normally its LF, goes with it
        } else {
            body += text[i];
        }
    }
    std::string encoded;
    encoded.reserve(breaks * 4 + body.size());
    for (std::size_t i = 0; i < breaks; ++i) encoded += "[0B]";
    return encoded + body;
}

void appendTouchRegistrations(const Design& design, std::string& out) {
    for (const int slot : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[slot];
        if (!hasTouchArea(b)) continue;
        const PageRect r = touchRectangle(b, design.page);
        // Each edge lies on the page, so it fits the panel's integers.
        appendScript(out, "\t touch %d,%d,%d,%d,%d\n", b.key, static_cast<int>(r.left),
                     static_cast<int>(r.top), static_cast<int>(r.right), static_cast<int>(r.bottom));
    }
}

void appendInitialStateCalls(const Design& design, std::string_view page_name, std::string& out) {
    for (const int slot : buttonsByKey(design)) {
        const ButtonRecord& b = design.buttons[slot];
        if (slot <= kLastDrawnSlot && hasButtonRoutines(b)) appendInitialState(b, page_name, out);
    }
}

void appendButtonRoutines(const Design& design, std::string_view page_name, std::string& out) {
    const int paneltyp = design.page.paneltyp;
    for (const int slot : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[slot];
        if (!hasButtonRoutines(b)) continue;
        appendDefinition(b, slot, page_name, paneltyp, out);
        appendOffRoutine(b, page_name, out);
        appendOnRoutine(b, page_name, paneltyp, out);
    }
}

}  // namespace vun
