// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/windowrules.h"

#include "edit/editsupport.h"

#include <algorithm>

namespace vun {

int buttonSlotOrTemplate(const Design& design, int slot) {
    return isButtonSlot(design, slot) ? slot : 0;
}

int bargraphSlotOrTemplate(const Design& design, int slot) {
    return isBargraphSlot(design, slot) ? slot : 0;
}

std::optional<int> resizedBy(int size, bool grow) {
    if (grow) return size < kLargestGrowableSize ? std::optional(size + kResizeStep) : std::nullopt;
    return size >= kSmallestShrinkableSize ? std::optional(size - kResizeStep) : std::nullopt;
}

KeyDecision keyFromField(int typed) {
    KeyDecision decision;
    if (typed >= kSmallestKey && typed <= kLargestKey) {
        decision.key = typed;
    } else {
        decision.note = RuleNote{RuleNote::Field::Key, typed, kSmallestKey, kLargestKey, 0};
    }
    decision.off_state = typed == 0;
    return decision;
}

std::optional<int> sizeFromField(int typed, int res, bool width, int stored, std::optional<RuleNote>& note) {
    if (typed >= kSmallestFieldSize && typed <= res) return typed;
    note = RuleNote{width ? RuleNote::Field::Width : RuleNote::Field::Height, typed, kSmallestFieldSize, res,
                    stored};
    return std::nullopt;
}

std::optional<int> positionFromField(int typed, int size, int res, bool x, int stored,
                                     std::optional<RuleNote>& note) {
    if (insidePage(typed, size, res)) return typed;
    const int half = size / 2;
    note = RuleNote{x ? RuleNote::Field::PositionX : RuleNote::Field::PositionY, typed, half, res - 1 - half,
                    stored};
    return std::nullopt;
}

bool enterTakesSize(int typed, int res) {
    return typed >= kSmallestEnterSize && typed <= res;
}

std::optional<RuleNote> applyKeyField(ButtonRecord& button, int typed) {
    const KeyDecision decision = keyFromField(typed);
    button.key = decision.key;
    if (decision.off_state) button.style_status = 0;
    return decision.note;
}

std::vector<RuleNote> applySizeFields(ButtonRecord& button, int typed_w, int typed_h,
                                      const PageSettings& page) {
    std::vector<RuleNote> notes;
    const auto apply = [&notes](int typed, int res, bool width, int& size) {
        std::optional<RuleNote> note;
        if (const std::optional<int> value = sizeFromField(typed, res, width, size, note)) size = *value;
        if (note) notes.push_back(*note);
    };
    apply(typed_w, page.res_x, true, button.size_x);
    apply(typed_h, page.res_y, false, button.size_y);
    return notes;
}

EnterRefusal applyButtonEnter(ButtonRecord& button, const ButtonEnter& typed, const PageSettings& page) {
    if (!enterTakesSize(typed.width, page.res_x)) return EnterRefusal::Width;
    if (!enterTakesSize(typed.height, page.res_y)) return EnterRefusal::Height;
    const auto s = static_cast<std::size_t>(stateIndex(button.style_status));
    button.size_x = typed.width;
    button.size_y = typed.height;
    button.text[s] = typed.text;
    button.textlinedistance[s] = typed.line_distance;
    button.bitmap[s] = typed.bitmap;
    return EnterRefusal::None;
}

TextFieldEntry buttonTextFromField(std::string_view typed) {
    TextFieldEntry entry;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == kRefusedTextCharacter) {
            entry.quote_left_out = true;
        } else if (c == '\r' || c == '\n') {
            entry.text += "\r\n";
            if (c == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') ++i;
        } else {
            entry.text += c;
        }
    }
    return entry;
}

bool stepButtonSize(ButtonRecord& button, int slot, bool width, bool grow) {
    if (isTemplateSlot(slot)) return false;
    int& size = width ? button.size_x : button.size_y;
    const std::optional<int> resized = resizedBy(size, grow);
    if (!resized) return false;
    size = *resized;
    return true;
}

void setButtonStyle(ButtonRecord& button, int style) {
    if (style == 0) {
        button.style_form[0] = 0;
        button.style_status = 0;
        return;
    }
    button.style_form[static_cast<std::size_t>(stateIndex(button.style_status))] = style;
}

std::optional<int> switchedState(const ButtonRecord& button) {
    if (button.style_status == 0 && button.style_form[0] == 0) return std::nullopt;
    return button.style_status == 0 ? 1 : 0;
}

namespace {

int& shownTextStyle(ButtonRecord& button) {
    return button.textstyle[static_cast<std::size_t>(stateIndex(button.style_status))];
}

bool assignIfOther(int& field, int value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

bool setPlainTextStyle(ButtonRecord& button, int style) {
    return assignIfOther(shownTextStyle(button), style);
}

bool makeTextNormal(ButtonRecord& button) {
    int& style = shownTextStyle(button);
    return style >= kBoldMark && assignIfOther(style, style - kBoldMark);
}

bool makeTextBold(ButtonRecord& button) {
    int& style = shownTextStyle(button);
    return style <= kLargestPlainTextStyle && assignIfOther(style, style + kBoldMark);
}

int& bargraphNumber(BargraphRecord& bargraph, BargraphNumber which) {
    switch (which) {
        case BargraphNumber::Thickness:
            return bargraph.size_set;
        case BargraphNumber::Test:
            return bargraph.test;
        case BargraphNumber::Multi:
            return bargraph.multi;
        case BargraphNumber::Min:
            return bargraph.min;
        case BargraphNumber::Max:
            break;
    }
    return bargraph.max;
}

int bargraphNumber(const BargraphRecord& bargraph, BargraphNumber which) {
    return bargraphNumber(const_cast<BargraphRecord&>(bargraph), which);
}

void setBargraphNumber(BargraphRecord& bargraph, BargraphNumber which, int value) {
    int& field = bargraphNumber(bargraph, which);
    if (field == value) return;
    field = value;
    if (which != BargraphNumber::Test) applyBargraphExtent(bargraph);
}

void setBargraphDirection(BargraphRecord& bargraph, int style_form) {
    if (bargraph.style_form == style_form) return;
    bargraph.style_form = style_form;
    applyBargraphExtent(bargraph);
}

void applyBargraphEnter(BargraphRecord& bargraph, const std::array<int, kBargraphNumbers>& typed) {
    for (std::size_t i = 0; i < kBargraphNumbers; ++i)
        setBargraphNumber(bargraph, static_cast<BargraphNumber>(i), typed[i]);
}

std::optional<int> testValueStepped(const BargraphRecord& bargraph, int step) {
    const bool allowed = step > 0 ? bargraph.test < bargraph.max : bargraph.test > bargraph.min;
    if (!allowed) return std::nullopt;
    return bargraph.test + step;
}

namespace {

// A typed value within low … high, else `fallback` with a note.
int within(int typed, int low, int high, int fallback, RuleNote::Field field, std::vector<RuleNote>& notes) {
    if (typed >= low && typed <= high) return typed;
    notes.push_back(RuleNote{field, typed, low, high, fallback});
    return fallback;
}

}  // namespace

void setGridSteps(Design& design, int typed_x, int typed_y, std::vector<RuleNote>& notes) {
    PageSettings& page = design.page;
    const int gx =
        within(typed_x, kSmallestGridStep, page.res_x / 2, kDefaultGridStep, RuleNote::Field::GridX, notes);
    const int gy =
        within(typed_y, kSmallestGridStep, page.res_y / 2, kDefaultGridStep, RuleNote::Field::GridY, notes);
    page.grid_x = gx;
    page.grid_y = gy;
    rebuildSnapTables(design);
}

PageChoices pageChoices(const PageSettings& page) {
    return {page.backcolor, page.subpage, page.paneltyp};
}

void applyPageChoices(PageSettings& page, const PageChoices& choices) {
    page.backcolor = choices.backcolor;
    page.subpage = choices.subpage;
    page.paneltyp = choices.paneltyp;
}

void turnGridOff(Design& design) {
    design.page.grid_x = kGridStepOff;
    design.page.grid_y = kGridStepOff;
    const auto identity = [](std::array<int, kSnapSize>& table, int res) {
        for (int i = 0; i <= std::clamp(res, 0, kSnapSize - 1); ++i) table[static_cast<std::size_t>(i)] = i;
    };
    identity(design.snap_x, design.page.res_x);
    identity(design.snap_y, design.page.res_y);
}

void resizePage(Design& design, int typed_w, int typed_h, std::vector<RuleNote>& notes) {
    design.page.res_x = within(typed_w, kSmallestPageSize, kLargestPageSize, kDefaultPageWidth,
                               RuleNote::Field::PageWidth, notes);
    design.page.res_y = within(typed_h, kSmallestPageSize, kLargestPageSize, kDefaultPageHeight,
                               RuleNote::Field::PageHeight, notes);
    rebuildSnapTables(design);
}

DoubleUse findDoubleUse(const Design& design, int slot, int key, const std::string& name) {
    if (slot < 1) return {};
    const auto find = [&](auto same_button, const DefineEntry* elsewhere,
                          DoubleUse::What what) -> std::optional<DoubleUse> {
        for (const int s : usedButtonSlots(design))
            if (s != slot && same_button(design.buttons[static_cast<std::size_t>(s)]))
                return DoubleUse{what, true, {}};
        if (elsewhere != nullptr) return DoubleUse{what, false, elsewhere->defines_page};
        return std::nullopt;
    };
    if (auto found = find([key](const ButtonRecord& b) { return b.key == key; }, design.foreign.withKey(key),
                          DoubleUse::What::Key))
        return *found;
    if (name.empty()) return {};
    if (auto found = find([&name](const ButtonRecord& b) { return b.name == name; },
                          design.foreign.withName(name), DoubleUse::What::Name))
        return *found;
    return {};
}

}  // namespace vun
