// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <memory>
#include <optional>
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
    // The page settings, with the snap tables or the bitmap library that go with them.
    static EditScope pageSettings(bool snap_tables, bool bitmaps) {
        EditScope scope;
        scope.page = true;
        scope.snap_tables = snap_tables;
        scope.bitmaps = bitmaps;
        return scope;
    }
};

// The snap tables, kept apart because a patch holds them only when the grid or the page changed.
struct SnapTables {
    std::array<int, kSnapSize> snap_x{};
    std::array<int, kSnapSize> snap_y{};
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
    // Exchanges every part with the design's.
    void swapWith(Design& design);
    // Takes over the parts of `later`, a patch of the next step captured after this one was
    // applied, that this one does not hold: one patch for both steps.
    void absorb(DesignPatch&& later);

    // What the patch holds, for the announcements of a step.
    bool hasObjects() const { return !m_buttons.empty() || !m_bargraphs.empty(); }
    bool hasPage() const { return m_page.has_value() || m_snap != nullptr || m_bitmaps != nullptr; }
    // Whether swapping in the page settings changes the page size.
    bool changesPageSize(const Design& design) const;
    // The one object slot it holds, when it holds exactly one of that kind and nothing else of objects.
    std::optional<int> onlyButton() const;
    std::optional<int> onlyBargraph() const;
    // The memory the patch holds beyond its own size, roughly, for the benchmarks.
    std::size_t heapBytes() const;

private:
    std::vector<std::pair<int, ButtonRecord>> m_buttons;
    std::vector<std::pair<int, BargraphRecord>> m_bargraphs;
    std::optional<PageSettings> m_page;
    std::optional<std::array<ColorRef, kUserColors>> m_user_colors;
    std::unique_ptr<SnapTables> m_snap;
    std::unique_ptr<BitmapLibrary> m_bitmaps;
};

}  // namespace vun
