// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/designpatch.h"

#include <algorithm>

namespace vun {

namespace {

// Slots outside the table name nothing a design holds.
bool inTable(int slot) {
    return slot >= 0 && slot < kSlots;
}

template <typename Record>
void captureSlots(const std::array<Record, kSlots>& table, const std::vector<int>& slots,
                  std::vector<std::pair<int, Record>>& into) {
    for (const int slot : slots) {
        const bool known =
            std::any_of(into.begin(), into.end(), [slot](const auto& s) { return s.first == slot; });
        if (inTable(slot) && !known) into.emplace_back(slot, table[static_cast<std::size_t>(slot)]);
    }
}

template <typename Record>
void dropEqualSlots(const std::array<Record, kSlots>& table, std::vector<std::pair<int, Record>>& slots) {
    std::erase_if(slots,
                  [&table](const auto& s) { return table[static_cast<std::size_t>(s.first)] == s.second; });
}

template <typename Record>
void swapSlots(std::array<Record, kSlots>& table, std::vector<std::pair<int, Record>>& slots) {
    for (auto& [slot, record] : slots) std::swap(table[static_cast<std::size_t>(slot)], record);
}

template <typename Record>
void absorbSlots(std::vector<std::pair<int, Record>>& mine, std::vector<std::pair<int, Record>>&& later) {
    for (auto& entry : later) {
        const int slot = entry.first;
        if (std::none_of(mine.begin(), mine.end(), [slot](const auto& s) { return s.first == slot; }))
            mine.push_back(std::move(entry));
    }
}

template <typename T>
void absorbPart(std::optional<T>& mine, std::optional<T>&& later) {
    if (!mine && later) mine = std::move(later);
}

template <typename T>
void absorbPart(std::unique_ptr<T>& mine, std::unique_ptr<T>&& later) {
    if (!mine && later) mine = std::move(later);
}

template <typename Record>
std::size_t recordHeap(const Record& record);

template <>
std::size_t recordHeap(const ButtonRecord& b) {
    // Short strings live inside the record; only longer ones take memory of their own.
    const auto heap = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
    return heap(b.name) + heap(b.text[0]) + heap(b.text[1]);
}

template <>
std::size_t recordHeap(const BargraphRecord& g) {
    return g.name.capacity() > 15 ? g.name.capacity() + 1 : 0;
}

template <typename Record>
std::size_t slotsHeap(const std::vector<std::pair<int, Record>>& slots) {
    std::size_t bytes = slots.capacity() * sizeof(std::pair<int, Record>);
    for (const auto& s : slots) bytes += recordHeap(s.second);
    return bytes;
}

std::pair<int, int> countsOf(const Design& design) {
    return {design.lastbutton, design.lastbargraph};
}

// How each table removes and restores an object.
template <typename Record>
struct Removing;

template <>
struct Removing<ButtonRecord> {
    template <typename D>
    static auto& records(D& d) {
        return d.buttons;
    }
    static int count(const Design& d) { return d.lastbutton; }
    static void remove(Design& d, int slot) { deleteButton(d, slot); }
    static void restore(Design& d, int slot, ButtonRecord r, int count) {
        restoreButton(d, slot, std::move(r), count);
    }
};

template <>
struct Removing<BargraphRecord> {
    template <typename D>
    static auto& records(D& d) {
        return d.bargraphs;
    }
    static int count(const Design& d) { return d.lastbargraph; }
    static void remove(Design& d, int slot) { deleteBargraph(d, slot); }
    static void restore(Design& d, int slot, BargraphRecord r, int count) {
        restoreBargraph(d, slot, std::move(r), count);
    }
};

template <typename Record>
std::optional<Removal<Record>> captureRemoval(const Design& design, int slot) {
    if (!usedSlots(Removing<Record>::count(design)).contains(slot)) return std::nullopt;
    return Removal<Record>{slot, Removing<Record>::count(design),
                           Removing<Record>::records(design)[static_cast<std::size_t>(slot)], true};
}

// A removal that did not happen changes nothing.
template <typename Record>
void dropUnremoved(const Design& design, std::optional<Removal<Record>>& removal) {
    if (!removal) return;
    if (Removing<Record>::count(design) == removal->count) {
        removal.reset();
        return;
    }
    removal->in_design = false;
}

template <typename Record>
void swapRemoval(Design& design, Removal<Record>& removal) {
    if (removal.in_design) {
        removal.record = Removing<Record>::records(design)[static_cast<std::size_t>(removal.slot)];
        removal.count = Removing<Record>::count(design);
        Removing<Record>::remove(design, removal.slot);
    } else {
        Removing<Record>::restore(design, removal.slot, removal.record, removal.count);
    }
    removal.in_design = !removal.in_design;
}

}  // namespace

DesignPatch DesignPatch::capture(const Design& design, const EditScope& scope) {
    DesignPatch patch;
    captureSlots(design.buttons, scope.buttons, patch.m_buttons);
    captureSlots(design.bargraphs, scope.bargraphs, patch.m_bargraphs);
    if (scope.page) patch.m_page = design.page;
    if (scope.user_colors) patch.m_user_colors = design.user_color;
    if (scope.snap_tables)
        patch.m_snap = std::make_unique<SnapTables>(SnapTables{design.snap_x, design.snap_y});
    if (scope.bitmaps) patch.m_bitmaps = std::make_unique<BitmapLibrary>(design.bitmaps);
    if (scope.counts) patch.m_counts = countsOf(design);
    patch.m_removed_button = captureRemoval<ButtonRecord>(design, scope.removed_button);
    patch.m_removed_bargraph = captureRemoval<BargraphRecord>(design, scope.removed_bargraph);
    return patch;
}

DesignPatch& DesignPatch::withButton(int slot, ButtonRecord button) {
    if (inTable(slot)) m_buttons.emplace_back(slot, std::move(button));
    return *this;
}

DesignPatch& DesignPatch::withBargraph(int slot, BargraphRecord bargraph) {
    if (inTable(slot)) m_bargraphs.emplace_back(slot, std::move(bargraph));
    return *this;
}

DesignPatch& DesignPatch::withPage(PageSettings page) {
    m_page = std::move(page);
    return *this;
}

DesignPatch& DesignPatch::withUserColors(const std::array<ColorRef, kUserColors>& colors) {
    m_user_colors = colors;
    return *this;
}

bool DesignPatch::matches(const Design& design) const {
    const auto same = [](const auto& table, const auto& slots) {
        return std::all_of(slots.begin(), slots.end(), [&table](const auto& s) {
            return table[static_cast<std::size_t>(s.first)] == s.second;
        });
    };
    return same(design.buttons, m_buttons) && same(design.bargraphs, m_bargraphs) &&
           (!m_page || *m_page == design.page) && (!m_user_colors || *m_user_colors == design.user_color) &&
           (!m_snap || (m_snap->snap_x == design.snap_x && m_snap->snap_y == design.snap_y)) &&
           (!m_bitmaps || *m_bitmaps == design.bitmaps) && (!m_counts || *m_counts == countsOf(design)) &&
           !m_removed_button && !m_removed_bargraph;
}

void DesignPatch::dropUnchanged(const Design& design) {
    dropEqualSlots(design.buttons, m_buttons);
    dropEqualSlots(design.bargraphs, m_bargraphs);
    if (m_page && *m_page == design.page) m_page.reset();
    if (m_user_colors && *m_user_colors == design.user_color) m_user_colors.reset();
    if (m_snap && m_snap->snap_x == design.snap_x && m_snap->snap_y == design.snap_y) m_snap.reset();
    if (m_bitmaps && *m_bitmaps == design.bitmaps) m_bitmaps.reset();
    if (m_counts && *m_counts == countsOf(design)) m_counts.reset();
    dropUnremoved(design, m_removed_button);
    dropUnremoved(design, m_removed_bargraph);
}

bool DesignPatch::forgetTemplateSlots() {
    const auto is_template = [](const auto& s) { return s.first == 0; };
    return std::erase_if(m_buttons, is_template) + std::erase_if(m_bargraphs, is_template) > 0;
}

bool DesignPatch::empty() const {
    return m_buttons.empty() && m_bargraphs.empty() && !m_page && !m_user_colors && !m_snap && !m_bitmaps &&
           !m_counts && !m_removed_button && !m_removed_bargraph;
}

void DesignPatch::swapWith(Design& design) {
    swapSlots(design.buttons, m_buttons);
    swapSlots(design.bargraphs, m_bargraphs);
    if (m_page) std::swap(design.page, *m_page);
    if (m_user_colors) std::swap(design.user_color, *m_user_colors);
    if (m_snap) {
        std::swap(design.snap_x, m_snap->snap_x);
        std::swap(design.snap_y, m_snap->snap_y);
    }
    if (m_bitmaps) std::swap(design.bitmaps, *m_bitmaps);
    if (m_counts) {
        std::swap(design.lastbutton, m_counts->first);
        std::swap(design.lastbargraph, m_counts->second);
    }
    if (m_removed_button) swapRemoval(design, *m_removed_button);
    if (m_removed_bargraph) swapRemoval(design, *m_removed_bargraph);
}

void DesignPatch::absorb(DesignPatch&& later) {
    absorbSlots(m_buttons, std::move(later.m_buttons));
    absorbSlots(m_bargraphs, std::move(later.m_bargraphs));
    absorbPart(m_page, std::move(later.m_page));
    absorbPart(m_user_colors, std::move(later.m_user_colors));
    absorbPart(m_snap, std::move(later.m_snap));
    absorbPart(m_bitmaps, std::move(later.m_bitmaps));
    absorbPart(m_counts, std::move(later.m_counts));
    absorbPart(m_removed_button, std::move(later.m_removed_button));
    absorbPart(m_removed_bargraph, std::move(later.m_removed_bargraph));
}

bool DesignPatch::changesPageSize(const Design& design) const {
    return m_page && (m_page->res_x != design.page.res_x || m_page->res_y != design.page.res_y);
}

bool TouchedSlots::contains(int slot) const {
    return slot >= from || std::find(named.begin(), named.end(), slot) != named.end();
}

void TouchedSlots::add(const TouchedSlots& other) {
    named.insert(named.end(), other.named.begin(), other.named.end());
    from = std::min(from, other.from);
}

namespace {

template <typename Record>
TouchedSlots touchedSlots(const std::vector<std::pair<int, Record>>& held,
                          const std::optional<Removal<Record>>& removal) {
    TouchedSlots touched;
    for (const auto& s : held) touched.named.push_back(s.first);
    if (removal) touched.from = removal->slot;
    return touched;
}

template <typename Record>
std::optional<std::string> changedSlot(const std::array<Record, kSlots>& before,
                                       const std::array<Record, kSlots>& after, const std::vector<int>& scope,
                                       int removed, const char* kind) {
    // A removal moves every later slot down.
    const int last = removed > 0 ? removed : kSlots;
    for (int slot = 1; slot < last; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (before[i] == after[i] || std::find(scope.begin(), scope.end(), slot) != scope.end()) continue;
        return std::string(kind) + " " + std::to_string(slot);
    }
    return std::nullopt;
}

}  // namespace

TouchedSlots DesignPatch::buttonSlots() const {
    return touchedSlots(m_buttons, m_removed_button);
}

TouchedSlots DesignPatch::bargraphSlots() const {
    return touchedSlots(m_bargraphs, m_removed_bargraph);
}

std::optional<std::string> changedOutside(const Design& before, const Design& after, const EditScope& scope) {
    if (auto slot = changedSlot(before.buttons, after.buttons, scope.buttons, scope.removed_button, "button"))
        return slot;
    if (auto slot = changedSlot(before.bargraphs, after.bargraphs, scope.bargraphs, scope.removed_bargraph,
                                "bargraph"))
        return slot;
    const struct {
        bool changed;
        bool allowed;
        const char* part;
    } parts[] = {
        {before.lastbutton != after.lastbutton, scope.counts || scope.removed_button > 0, "the button count"},
        {before.lastbargraph != after.lastbargraph, scope.counts || scope.removed_bargraph > 0,
         "the bargraph count"},
        {!(before.page == after.page), scope.page, "the page settings"},
        {before.user_color != after.user_color, scope.user_colors, "the user colours"},
        {before.snap_x != after.snap_x || before.snap_y != after.snap_y, scope.snap_tables,
         "the snap tables"},
        {!(before.bitmaps == after.bitmaps), scope.bitmaps, "the bitmap library"},
        {!(before.foreign == after.foreign), false, "the other pages' defines"},
    };
    for (const auto& p : parts) {
        if (p.changed && !p.allowed) return std::string(p.part);
    }
    return std::nullopt;
}

std::size_t DesignPatch::heapBytes() const {
    std::size_t bytes = slotsHeap(m_buttons) + slotsHeap(m_bargraphs);
    if (m_snap) bytes += sizeof(SnapTables);
    if (m_removed_button) bytes += recordHeap(m_removed_button->record);
    if (m_removed_bargraph) bytes += recordHeap(m_removed_bargraph->record);
    if (m_bitmaps) bytes += sizeof(BitmapLibrary) + m_bitmaps->entries.capacity() * sizeof(BitmapEntry);
    return bytes;
}

}  // namespace vun
