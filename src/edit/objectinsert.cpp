// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/objectinsert.h"

#include <algorithm>
#include <array>
#include <climits>

#include "edit/windowrules.h"

namespace vun {

namespace {

constexpr int kFirstKey = 40;
constexpr int kNewX = 50;
constexpr int kNewY = 50;

bool bargraphNamed(const Design& design, const std::string& name) {
    for (const int s : usedBargraphSlots(design))
        if (design.bargraphs[static_cast<std::size_t>(s)].name == name) return true;
    return false;
}

}  // namespace

int newButtonKey(const Design& design) {
    const UsedSlots buttons = usedButtonSlots(design);
    if (buttons.bound == 1) return kFirstKey;
    int largest = 0;
    std::array<bool, kLargestKey + 1> used{};
    for (const int s : buttons) {
        const int key = design.buttons[static_cast<std::size_t>(s)].key;
        largest = std::max(largest, key);
        if (key >= 0 && key <= kLargestKey) used[static_cast<std::size_t>(key)] = true;
    }
    if (largest < kLargestKey) return largest + 1;
    for (int key = 1; key <= kLargestKey; ++key)
        if (!used[static_cast<std::size_t>(key)]) return key;
    return largest == INT_MAX ? largest : largest + 1;
}

std::string newBargraphName(const Design& design) {
    for (long long number = usedBargraphSlots(design).bound;; ++number) {
        std::string name = "bar_" + std::to_string(number);
        if (!bargraphNamed(design, name)) return name;
    }
}

std::optional<ButtonRecord> newButton(const Design& design, int source) {
    if (usedButtonSlots(design).bound >= kSlots || design.lastbutton < 1) return std::nullopt;
    ButtonRecord b = design.buttons[static_cast<std::size_t>(std::clamp(source, 0, kSlots - 1))];
    b.pos_x = kNewX;
    b.pos_y = kNewY;
    b.key = newButtonKey(design);
    b.name.clear();
    return b;
}

std::optional<BargraphRecord> newBargraph(const Design& design, int source) {
    if (usedBargraphSlots(design).bound >= kSlots || design.lastbargraph < 1) return std::nullopt;
    const BargraphRecord& from =
        design.bargraphs[static_cast<std::size_t>(std::clamp(source, 0, kSlots - 1))];
    // What the source does not give, the free slot keeps, as the table has always done.
    BargraphRecord g = design.bargraphs[static_cast<std::size_t>(usedBargraphSlots(design).bound)];
    g.pos_x = kNewX;
    g.pos_y = kNewY;
    g.max = from.max;
    g.min = from.min;
    g.multi = from.multi;
    g.size_set = from.size_set;
    g.style_color1 = from.style_color1;
    g.style_color2 = from.style_color2;
    g.style_form = from.style_form;
    g.test = from.test;
    applyBargraphExtent(g);
    g.name = newBargraphName(design);
    return g;
}

}  // namespace vun
