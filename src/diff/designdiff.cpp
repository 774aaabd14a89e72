// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "diff/designdiff.h"

#include <algorithm>
#include <map>
#include <optional>

#include "files/projectfile.h"
#include "model/buttonorder.h"

namespace vun {

namespace {

// The objects of one side not yet paired, in ascending slots.
using Unpaired = std::vector<int>;

Unpaired allSlots(UsedSlots used) {
    Unpaired slots;
    for (const int s : used) slots.push_back(s);
    return slots;
}

// Pairs the objects whose identity `id` (none: the object has no such identity) each side holds
// once, and takes them out of the unpaired ones.
template <typename Id, typename IdOf>
void pairBy(Unpaired& a, Unpaired& b, IdOf idOf, std::vector<SlotMatch>& matches) {
    struct Seen {
        int count = 0;
        int slot = 0;
    };
    auto census = [&](const Unpaired& slots, int side) {
        std::map<Id, Seen> seen;
        for (const int s : slots) {
            if (const std::optional<Id> id = idOf(side, s)) {
                Seen& entry = seen[*id];
                ++entry.count;
                entry.slot = s;
            }
        }
        return seen;
    };
    const std::map<Id, Seen> in_a = census(a, 0);
    const std::map<Id, Seen> in_b = census(b, 1);
    std::vector<int> taken_a, taken_b;
    for (const auto& [id, seen] : in_a) {
        const auto other = in_b.find(id);
        if (seen.count != 1 || other == in_b.end() || other->second.count != 1) continue;
        matches.push_back({seen.slot, other->second.slot});
        taken_a.push_back(seen.slot);
        taken_b.push_back(other->second.slot);
    }
    auto drop = [](Unpaired& slots, std::vector<int>& taken) {
        std::sort(taken.begin(), taken.end());
        std::erase_if(slots, [&](int s) { return std::binary_search(taken.begin(), taken.end(), s); });
    };
    drop(a, taken_a);
    drop(b, taken_b);
}

// Pairs what is left slot by slot.
void pairBySlot(const Unpaired& a, const Unpaired& b, std::vector<SlotMatch>& matches) {
    for (const int s : a) {
        if (std::binary_search(b.begin(), b.end(), s)) matches.push_back({s, s});
    }
}

std::vector<SlotMatch> sortedByA(std::vector<SlotMatch> matches) {
    std::sort(matches.begin(), matches.end(),
              [](const SlotMatch& x, const SlotMatch& y) { return x.a < y.a; });
    return matches;
}

// The matches that keep their order: the longest run of ascending slots of `b` in the order of
// `a`; every other match moved.
std::vector<bool> keptInOrder(const std::vector<SlotMatch>& matches) {
    std::vector<std::size_t> tails;  // the match ending the best run of each length
    std::vector<std::size_t> before(matches.size(), matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), matches[i].b,
                                         [&](std::size_t t, int b) { return matches[t].b < b; });
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(matches.size(), false);
    for (std::size_t i = tails.empty() ? matches.size() : tails.back(); i < matches.size(); i = before[i])
        kept[i] = true;
    return kept;
}

template <typename Record>
void addFieldChanges(std::span<const RecordField<Record>> fields, const Record& a, const Record& b,
                     std::vector<FieldChange>& out) {
    for (const RecordField<Record>& f : fields) {
        FieldValue from = f.valueIn(a);
        FieldValue to = f.valueIn(b);
        if (from != to) out.push_back({f.name, std::move(from), std::move(to)});
    }
}

template <typename Record>
TableDiff tableDiff(const std::array<Record, kSlots>& a, UsedSlots used_a,
                    const std::array<Record, kSlots>& b, UsedSlots used_b,
                    const std::vector<SlotMatch>& matches, std::span<const RecordField<Record>> fields) {
    TableDiff diff;
    const std::vector<bool> kept = keptInOrder(matches);
    std::vector<bool> paired_a(kSlots, false), paired_b(kSlots, false);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const SlotMatch& m = matches[i];
        paired_a[static_cast<std::size_t>(m.a)] = true;
        paired_b[static_cast<std::size_t>(m.b)] = true;
        ObjectChange change{m.a, m.b, {}};
        if (!kept[i]) change.fields.push_back({"slot", m.a, m.b});
        addFieldChanges(fields, a[static_cast<std::size_t>(m.a)], b[static_cast<std::size_t>(m.b)],
                        change.fields);
        if (!change.fields.empty()) diff.changed.push_back(std::move(change));
    }
    for (const int s : used_b) {
        if (!paired_b[static_cast<std::size_t>(s)]) diff.added.push_back({0, s, {}});
    }
    for (const int s : used_a) {
        if (!paired_a[static_cast<std::size_t>(s)]) diff.removed.push_back({s, 0, {}});
    }
    return diff;
}

const std::string* nonEmpty(const std::string& name) {
    return name.empty() ? nullptr : &name;
}

}  // namespace

std::vector<SlotMatch> matchButtons(const Design& a, const Design& b) {
    const Design* sides[] = {&a, &b};
    auto button = [&](int side, int slot) -> const ButtonRecord& {
        return sides[side]->buttons[static_cast<std::size_t>(slot)];
    };
    Unpaired left_a = allSlots(usedButtonSlots(a));
    Unpaired left_b = allSlots(usedButtonSlots(b));
    std::vector<SlotMatch> matches;
    pairBy<int>(
        left_a, left_b,
        [&](int side, int slot) -> std::optional<int> {
            const int key = button(side, slot).key;
            return isDrawnKey(key) ? std::optional<int>(key) : std::nullopt;
        },
        matches);
    pairBy<std::string>(
        left_a, left_b,
        [&](int side, int slot) -> std::optional<std::string> {
            const std::string* name = nonEmpty(button(side, slot).name);
            return name ? std::optional<std::string>(*name) : std::nullopt;
        },
        matches);
    pairBySlot(left_a, left_b, matches);
    return sortedByA(std::move(matches));
}

std::vector<SlotMatch> matchBargraphs(const Design& a, const Design& b) {
    const Design* sides[] = {&a, &b};
    Unpaired left_a = allSlots(usedBargraphSlots(a));
    Unpaired left_b = allSlots(usedBargraphSlots(b));
    std::vector<SlotMatch> matches;
    pairBy<std::string>(
        left_a, left_b,
        [&](int side, int slot) -> std::optional<std::string> {
            const std::string* name = nonEmpty(sides[side]->bargraphs[static_cast<std::size_t>(slot)].name);
            return name ? std::optional<std::string>(*name) : std::nullopt;
        },
        matches);
    pairBySlot(left_a, left_b, matches);
    return sortedByA(std::move(matches));
}

int DesignDiff::changedCount() const {
    return static_cast<int>(buttons.changed.size() + bargraphs.changed.size()) + (page.empty() ? 0 : 1);
}
int DesignDiff::addedCount() const {
    return static_cast<int>(buttons.added.size() + bargraphs.added.size());
}
int DesignDiff::removedCount() const {
    return static_cast<int>(buttons.removed.size() + bargraphs.removed.size());
}

DesignDiff diffDesigns(const Design& a, const Design& b) {
    DesignDiff diff;
    diff.same = projectFileText(a) == projectFileText(b);
    if (diff.same) return diff;
    addFieldChanges(pageFields(), a.page, b.page, diff.page);
    if (a.user_color != b.user_color) diff.page.push_back({kUserColorsField, a.user_color, b.user_color});
    diff.buttons = tableDiff(a.buttons, usedButtonSlots(a), b.buttons, usedButtonSlots(b), matchButtons(a, b),
                             buttonFields());
    diff.bargraphs = tableDiff(a.bargraphs, usedBargraphSlots(a), b.bargraphs, usedBargraphSlots(b),
                               matchBargraphs(a, b), bargraphFields());
    return diff;
}

}  // namespace vun
