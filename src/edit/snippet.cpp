// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/snippet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <set>

#include "edit/editsupport.h"
#include "edit/windowrules.h"
#include "files/projectfile.h"

namespace vun {

namespace {

std::size_t at(int slot) {
    return static_cast<std::size_t>(slot);
}

// A pasted button whose key is taken gets the lowest free key from here; 0 is no touch key at all.
constexpr int kFirstFreeKey = 1;

// The keys and names already taken: this page's, the defines file's, and those of the objects
// placed so far.
struct TakenNames {
    std::array<bool, kLargestKey + 1> keys{};
    std::set<int> other_keys;
    std::set<std::string> button_names;
    std::set<std::string> bargraph_names;

    void takeKey(int key) {
        if (key >= 0 && key <= kLargestKey) {
            keys[at(key)] = true;
        } else {
            other_keys.insert(key);
        }
    }
    bool keyTaken(int key) const {
        return key >= 0 && key <= kLargestKey ? keys[at(key)] : other_keys.count(key) > 0;
    }
};

TakenNames takenOn(const Design& design) {
    TakenNames taken;
    for (const int s : usedButtonSlots(design)) {
        taken.takeKey(design.buttons[at(s)].key);
        taken.button_names.insert(design.buttons[at(s)].name);
    }
    for (const DefineEntry& e : design.foreign.listed()) {
        taken.takeKey(e.defines_key);
        taken.button_names.insert(e.defines_name);
    }
    for (const int s : usedBargraphSlots(design)) taken.bargraph_names.insert(design.bargraphs[at(s)].name);
    return taken;
}

// The name without a suffix "_N" that an earlier paste may have given it.
std::string stemOf(const std::string& name) {
    const std::size_t mark = name.rfind('_');
    if (mark == std::string::npos || mark == 0 || mark + 1 == name.size()) return name;
    const bool digits = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark) + 1, name.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return digits ? name.substr(0, mark) : name;
}

// A name that is free in `names`, which then holds it; an empty name has nothing to share.
std::string freeName(const std::string& name, std::set<std::string>& names,
                     std::vector<std::pair<std::string, std::string>>& changed) {
    if (name.empty() || names.insert(name).second) return name;
    const std::string stem = stemOf(name);
    for (long long n = 2;; ++n) {
        std::string candidate = stem + "_" + std::to_string(n);
        if (names.insert(candidate).second) {
            changed.emplace_back(name, candidate);
            return candidate;
        }
    }
}

// Whether an object of this kind already stands exactly there with this size.
template <typename Record>
bool standsOn(const std::array<Record, kSlots>& table, UsedSlots used, const Record& r, std::int64_t dx,
              std::int64_t dy) {
    for (const int s : used) {
        const Record& o = table[at(s)];
        if (o.pos_x == r.pos_x + dx && o.pos_y == r.pos_y + dy && o.size_x == r.size_x &&
            o.size_y == r.size_y)
            return true;
    }
    return false;
}

bool anyStandsOn(const Design& design, const Snippet& snippet, std::int64_t dx, std::int64_t dy) {
    for (const ButtonRecord& b : snippet.buttons)
        if (standsOn(design.buttons, usedButtonSlots(design), b, dx, dy)) return true;
    for (const BargraphRecord& g : snippet.bargraphs)
        if (standsOn(design.bargraphs, usedBargraphSlots(design), g, dx, dy)) return true;
    return false;
}

// A centre moved by `shift` and then back inside a page side of `res`, as near as it goes.
int placedOnPage(int centre, std::int64_t shift, int size, int res) {
    const std::int64_t c = centreInsidePage(std::int64_t{centre} + shift, size, res);
    return fitsInt(c) ? static_cast<int>(c) : centre;
}

template <typename Record>
void place(Record& r, const PageSettings& page, std::int64_t dx, std::int64_t dy) {
    r.pos_x = placedOnPage(r.pos_x, dx, r.size_x, page.res_x);
    r.pos_y = placedOnPage(r.pos_y, dy, r.size_y, page.res_y);
}

}  // namespace

std::string snippetText(const Design& design, const SelectedObjects& objects) {
    const auto snippet = std::make_unique<Design>();
    initDesign(*snippet);
    snippet->page = design.page;
    snippet->user_color = design.user_color;
    for (const int s : objects.buttons)
        if (isButtonSlot(design, s)) insertButton(*snippet, design.buttons[at(s)]);
    for (const int s : objects.bargraphs)
        if (isBargraphSlot(design, s)) insertBargraph(*snippet, design.bargraphs[at(s)]);
    return projectFileText(*snippet);
}

std::optional<Snippet> readSnippet(std::string_view text) {
    if (text.substr(0, std::string_view(kProjectHeader).size()) != kProjectHeader) return std::nullopt;
    const auto read = std::make_unique<Design>();
    initDesign(*read);
    if (!readProjectText(*read, text).ok()) return std::nullopt;
    Snippet snippet;
    snippet.page = read->page;
    for (const int s : usedButtonSlots(*read)) snippet.buttons.push_back(read->buttons[at(s)]);
    for (const int s : usedBargraphSlots(*read)) snippet.bargraphs.push_back(read->bargraphs[at(s)]);
    if (snippet.empty()) return std::nullopt;
    return snippet;
}

PastePlan planPaste(const Design& design, const Snippet& snippet) {
    PastePlan plan;
    plan.free_buttons = kSlots - usedButtonSlots(design).bound;
    plan.free_bargraphs = kSlots - usedBargraphSlots(design).bound;
    if (std::ssize(snippet.buttons) > plan.free_buttons ||
        std::ssize(snippet.bargraphs) > plan.free_bargraphs) {
        plan.status = PastePlan::Status::TooMany;
        return plan;
    }
    const std::int64_t step_x = editGridStep(design.page.grid_x);
    const std::int64_t step_y = editGridStep(design.page.grid_y);
    while (plan.offset_steps < kSlots &&
           anyStandsOn(design, snippet, plan.offset_steps * step_x, plan.offset_steps * step_y))
        ++plan.offset_steps;
    const std::int64_t dx = plan.offset_steps * step_x;
    const std::int64_t dy = plan.offset_steps * step_y;

    TakenNames taken = takenOn(design);
    for (ButtonRecord b : snippet.buttons) {
        if (taken.keyTaken(b.key)) {
            int key = kFirstFreeKey;
            while (key <= kLargestKey && taken.keyTaken(key)) ++key;
            if (key <= kLargestKey) {
                plan.keys.emplace_back(b.key, key);
                b.key = key;
            } else {
                plan.double_keys.push_back(b.key);
            }
        }
        taken.takeKey(b.key);
        b.name = freeName(b.name, taken.button_names, plan.names);
        place(b, design.page, dx, dy);
        plan.buttons.push_back(std::move(b));
    }
    for (BargraphRecord g : snippet.bargraphs) {
        g.name = freeName(g.name, taken.bargraph_names, plan.names);
        place(g, design.page, dx, dy);
        plan.bargraphs.push_back(std::move(g));
    }
    return plan;
}

void applyPaste(Design& design, const PastePlan& plan) {
    if (plan.status != PastePlan::Status::Ok) return;
    SelectedObjects pasted;
    for (const ButtonRecord& b : plan.buttons) {
        if (!insertButton(design, b)) break;
        pasted.buttons.push_back(design.lastbutton - 1);
    }
    for (const BargraphRecord& g : plan.bargraphs) {
        if (!insertBargraph(design, g)) break;
        pasted.bargraphs.push_back(design.lastbargraph - 1);
    }
    selectOnly(design, pasted);
}

}  // namespace vun
