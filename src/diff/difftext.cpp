// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "diff/difftext.h"

#include <algorithm>
#include <map>
#include <optional>

#include "model/buttonorder.h"

namespace vun {

namespace {

constexpr std::string_view kArrow = " → ";

// Fields shown together as one point: "pos 50,50 → 70,50".
struct FieldPair {
    std::string_view shown;
    std::string_view x;
    std::string_view y;
};
constexpr FieldPair kPairedFields[] = {{"pos", "pos_x", "pos_y"}, {"size", "size_x", "size_y"}};

const FieldPair* pairOf(std::string_view field) {
    for (const FieldPair& p : kPairedFields) {
        if (p.x == field || p.y == field) return &p;
    }
    return nullptr;
}

template <typename Record>
int numberField(std::span<const RecordField<Record>> fields, const Record& record, std::string_view name) {
    for (const RecordField<Record>& f : fields) {
        if (f.name == name) return std::get<int>(f.valueIn(record));
    }
    return 0;
}

// The parts of one change: a pair of states by element ("text off "Start" → "Go""), the user
// colours by the ones that changed, anything else whole.
void describeChange(const FieldChange& c, std::vector<std::string>& parts) {
    std::visit(
        [&](const auto& from) {
            using V = std::decay_t<decltype(from)>;
            const V& to = std::get<V>(c.to);
            if constexpr (std::is_same_v<V, OnOffPair<int>> || std::is_same_v<V, OnOffPair<std::string>>) {
                static constexpr const char* kStates[] = {" off ", " on "};
                for (std::size_t i = 0; i < 2; ++i) {
                    if (from[i] != to[i])
                        parts.push_back(std::string(c.field) + kStates[i] + valueText(from[i]) +
                                        std::string(kArrow) + valueText(to[i]));
                }
            } else if constexpr (std::is_same_v<V, std::array<ColorRef, kUserColors>>) {
                for (std::size_t i = 0; i < from.size(); ++i) {
                    if (from[i] != to[i])
                        parts.push_back("user_color_" + std::to_string(i) + " " + std::to_string(from[i]) +
                                        std::string(kArrow) + std::to_string(to[i]));
                }
            } else {
                parts.push_back(std::string(c.field) + " " + valueText(from) + std::string(kArrow) +
                                valueText(to));
            }
        },
        c.from);
}

// The changes of one object, a point once: "pos 50,50 → 70,50", "text off "Start" → "Go"".
template <typename Record>
std::vector<std::string> changeParts(const std::vector<FieldChange>& changes,
                                     std::span<const RecordField<Record>> fields, const Record& a,
                                     const Record& b) {
    std::vector<std::string> parts;
    std::vector<const FieldPair*> shown;
    for (const FieldChange& c : changes) {
        const FieldPair* point = pairOf(c.field);
        if (point == nullptr) {
            describeChange(c, parts);
            continue;
        }
        if (std::find(shown.begin(), shown.end(), point) != shown.end()) continue;
        shown.push_back(point);
        auto at = [&](const Record& r) {
            return std::to_string(numberField(fields, r, point->x)) + "," +
                   std::to_string(numberField(fields, r, point->y));
        };
        parts.push_back(std::string(point->shown) + " " + at(a) + std::string(kArrow) + at(b));
    }
    return parts;
}

template <typename Record>
std::string changesText(const std::vector<FieldChange>& changes, std::span<const RecordField<Record>> fields,
                        const Record& a, const Record& b) {
    std::string text;
    for (const std::string& p : changeParts(changes, fields, a, b)) text += (text.empty() ? "" : "; ") + p;
    return text;
}

template <typename Record, typename Label>
void tableLines(const TableDiff& diff, DiffObject object, const char* kind,
                const std::array<Record, kSlots>& a, const std::array<Record, kSlots>& b,
                std::span<const RecordField<Record>> fields, Label label, std::vector<DiffLine>& lines) {
    auto head = [&](int slot, const Record& r) {
        const std::string l = label(r);
        return std::string(kind) + " " + std::to_string(slot) + (l.empty() ? "" : " " + l);
    };
    for (const ObjectChange& c : diff.changed) {
        const Record& ra = a[static_cast<std::size_t>(c.a)];
        const Record& rb = b[static_cast<std::size_t>(c.b)];
        lines.push_back({object, c.a, c.b, head(c.a, ra) + ": " + changesText(c.fields, fields, ra, rb)});
    }
    for (const ObjectChange& c : diff.added)
        lines.push_back({object, 0, c.b, "+ " + head(c.b, b[static_cast<std::size_t>(c.b)])});
    for (const ObjectChange& c : diff.removed)
        lines.push_back({object, c.a, 0, "- " + head(c.a, a[static_cast<std::size_t>(c.a)])});
}

template <typename Record>
void fieldBlock(std::span<const RecordField<Record>> fields, const Record& record, std::string& out) {
    for (const RecordField<Record>& f : fields)
        out += "  " + std::string(f.name) + " = " + valueText(f.valueIn(record)) + "\n";
}

// Takes out of `slots` those whose identity (none: the object has none) no other of them holds,
// and returns them in the order of it; the rest stay, by slot.
template <typename Id, typename IdOf>
std::vector<int> takeIdentified(std::vector<int>& slots, IdOf idOf) {
    std::map<Id, std::vector<int>> by_id;
    std::vector<int> rest;
    for (const int s : slots) {
        if (const std::optional<Id> id = idOf(s))
            by_id[*id].push_back(s);
        else
            rest.push_back(s);
    }
    std::vector<int> order;
    for (const auto& [id, held] : by_id) {
        if (held.size() == 1)
            order.push_back(held.front());
        else
            rest.insert(rest.end(), held.begin(), held.end());
    }
    std::sort(rest.begin(), rest.end());
    slots = std::move(rest);
    return order;
}

std::optional<std::string> nameOf(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

std::vector<int> slotList(UsedSlots used) {
    std::vector<int> slots;
    for (const int s : used) slots.push_back(s);
    return slots;
}

void append(std::vector<int>& order, const std::vector<int>& more) {
    order.insert(order.end(), more.begin(), more.end());
}

// Button slots by key, then by name, then by slot; bargraph slots by name, then by slot.
std::vector<int> buttonsByIdentity(const Design& design) {
    std::vector<int> slots = slotList(usedButtonSlots(design));
    auto button = [&](int s) -> const ButtonRecord& { return design.buttons[static_cast<std::size_t>(s)]; };
    std::vector<int> order = takeIdentified<int>(slots, [&](int s) {
        return isDrawnKey(button(s).key) ? std::optional<int>(button(s).key) : std::nullopt;
    });
    append(order, takeIdentified<std::string>(slots, [&](int s) { return nameOf(button(s).name); }));
    append(order, slots);
    return order;
}

std::vector<int> bargraphsByIdentity(const Design& design) {
    std::vector<int> slots = slotList(usedBargraphSlots(design));
    std::vector<int> order = takeIdentified<std::string>(
        slots, [&](int s) { return nameOf(design.bargraphs[static_cast<std::size_t>(s)].name); });
    append(order, slots);
    return order;
}

}  // namespace

std::string buttonLabel(const ButtonRecord& button) {
    return "(key " + std::to_string(button.key) + " " + quotedText(button.name) + ")";
}

std::string bargraphLabel(const BargraphRecord& bargraph) {
    return bargraph.name.empty() ? std::string() : "(" + escapedText(bargraph.name) + ")";
}

std::vector<DiffLine> diffLines(const DesignDiff& diff, const Design& a, const Design& b) {
    std::vector<DiffLine> lines;
    if (diff.same) return lines;
    if (!diff.page.empty())
        lines.push_back(
            {DiffObject::Page, 0, 0, "page: " + changesText(diff.page, pageFields(), a.page, b.page)});
    tableLines(diff.buttons, DiffObject::Button, "button", a.buttons, b.buttons, buttonFields(), buttonLabel,
               lines);
    tableLines(diff.bargraphs, DiffObject::Bargraph, "bargraph", a.bargraphs, b.bargraphs, bargraphFields(),
               bargraphLabel, lines);
    return lines;
}

std::vector<std::string> pageChanges(const DesignDiff& diff, const Design& a, const Design& b) {
    return changeParts(diff.page, pageFields(), a.page, b.page);
}

std::string diffSummary(const DesignDiff& diff) {
    return std::to_string(diff.changedCount()) + " changed, " + std::to_string(diff.addedCount()) +
           " added, " + std::to_string(diff.removedCount()) + " removed";
}

std::string designText(const Design& design) {
    std::string out = "page\n";
    fieldBlock(pageFields(), design.page, out);
    out += "  " + std::string(kUserColorsField) + " = " + valueText(design.user_color) + "\n";
    for (const int s : buttonsByIdentity(design)) {
        const ButtonRecord& button = design.buttons[static_cast<std::size_t>(s)];
        out += "\nbutton " + buttonLabel(button) + "\n";
        fieldBlock(buttonFields(), button, out);
    }
    for (const int s : bargraphsByIdentity(design)) {
        const BargraphRecord& bargraph = design.bargraphs[static_cast<std::size_t>(s)];
        const std::string label = bargraphLabel(bargraph);
        out += "\nbargraph" + (label.empty() ? "" : " " + label) + "\n";
        fieldBlock(bargraphFields(), bargraph, out);
    }
    return out;
}

}  // namespace vun
