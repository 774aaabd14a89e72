// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/design.h"

namespace vun {

// The parts of a design that one edit may change: the object slots it names and the page-wide
// parts it sets.
struct EditScope {
    std::vector<int> buttons;
    std::vector<int> bargraphs;
    bool page = false;
    bool user_colors = false;
    bool snap_tables = false;
    bool bitmaps = false;
    // The object counts `lastbutton` and `lastbargraph`.
    bool counts = false;
    // The slot of a button or a bargraph that the edit may remove, moving the later ones down;
    // 0 for none.
    int removed_button = 0;
    int removed_bargraph = 0;

    static EditScope button(int slot) {
        EditScope scope;
        scope.buttons = {slot};
        return scope;
    }
    static EditScope bargraph(int slot) {
        EditScope scope;
        scope.bargraphs = {slot};
        return scope;
    }
    static EditScope buttonRemoval(int slot) {
        EditScope scope;
        scope.removed_button = slot;
        return scope;
    }
    static EditScope bargraphRemoval(int slot) {
        EditScope scope;
        scope.removed_bargraph = slot;
        return scope;
    }
    // The page settings, with the snap tables or the bitmap library that go with them.
    static EditScope pageSettings(bool snap_tables, bool bitmaps) {
        EditScope scope;
        scope.page = true;
        scope.snap_tables = snap_tables;
        scope.bitmaps = bitmaps;
        return scope;
    }
};

// The first part of stored data that differs between `before` and `after` outside `scope`, as
// "button 3" or "the page settings"; nothing when a rule kept to its scope. The template slots
// are editing state and never count.
std::optional<std::string> changedOutside(const Design& before, const Design& after, const EditScope& scope);

// The snap tables, kept apart because a patch holds them only when the grid or the page changed.
struct SnapTables {
    std::array<int, kSnapSize> snap_x{};
    std::array<int, kSnapSize> snap_y{};
};

// The slots of one table that a change touched: the ones it names, and every slot from `from` on
// (a removal moves them all down; kSlots when none).
struct TouchedSlots {
    std::vector<int> named;
    int from = kSlots;

    bool contains(int slot) const;
    bool empty() const { return named.empty() && from >= kSlots; }
    void add(const TouchedSlots& other);
    static TouchedSlots all() { return {{}, 0}; }
};

// An object removed from its table, kept as the record and the count it had: swapping puts it
// back, moving the later objects up again, or takes it out once more.
template <typename Record>
struct Removal {
    int slot = 0;
    int count = 0;
    Record record;
    bool in_design = true;
};

// What one undo step changed in a design, as the other state: undo and redo both swap it with the
// design's own, so after each the patch holds what the design held before. It holds only the parts
// that differ, never the whole design.
class DesignPatch {
public:
    // The parts of `design` that `scope` names, as they are now.
    static DesignPatch capture(const Design& design, const EditScope& scope);

    // Parts given as the state to swap in.
    DesignPatch& withButton(int slot, ButtonRecord button);
    DesignPatch& withBargraph(int slot, BargraphRecord bargraph);
    DesignPatch& withPage(PageSettings page);
    DesignPatch& withUserColors(const std::array<ColorRef, kUserColors>& colors);

    // Keeps only the parts that differ from `design`: after an edit, what the edit changed.
    void dropUnchanged(const Design& design);
    bool empty() const;
    // Whether every part equals the design's, so that swapping it in would change nothing.
    bool matches(const Design& design) const;
    // Forgets the template slots: what a rule did to them stays, as no undo step keeps them.
    // True when the patch held one.
    bool forgetTemplateSlots();
    // Exchanges every part with the design's.
    void swapWith(Design& design);
    // Takes over the parts of `later`, a patch of the next step captured after this one was
    // applied, that this one does not hold: one patch for both steps.
    void absorb(DesignPatch&& later);

    // What the patch holds, for the announcements of a step.
    bool hasObjects() const {
        return !m_buttons.empty() || !m_bargraphs.empty() || m_counts.has_value() ||
               m_removed_button.has_value() || m_removed_bargraph.has_value();
    }
    bool hasPage() const { return m_page.has_value() || m_snap != nullptr || m_bitmaps != nullptr; }
    // Whether swapping in the page settings changes the page size.
    bool changesPageSize(const Design& design) const;
    bool hasCounts() const { return m_counts.has_value(); }
    bool hasUserColors() const { return m_user_colors.has_value(); }
    // The slots of each table that the patch holds.
    TouchedSlots buttonSlots() const;
    TouchedSlots bargraphSlots() const;
    // The memory the patch holds beyond its own size, roughly, for the benchmarks.
    std::size_t heapBytes() const;

private:
    std::vector<std::pair<int, ButtonRecord>> m_buttons;
    std::vector<std::pair<int, BargraphRecord>> m_bargraphs;
    std::optional<PageSettings> m_page;
    std::optional<std::array<ColorRef, kUserColors>> m_user_colors;
    std::unique_ptr<SnapTables> m_snap;
    std::unique_ptr<BitmapLibrary> m_bitmaps;
    std::optional<std::pair<int, int>> m_counts;
    std::optional<Removal<ButtonRecord>> m_removed_button;
    std::optional<Removal<BargraphRecord>> m_removed_bargraph;
};

}  // namespace vun
