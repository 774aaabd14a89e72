// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string_view>
#include <vector>

#include "diff/designfields.h"
#include "model/design.h"

namespace vun {

// Two slots, one of each design, that hold the same object.
struct SlotMatch {
    int a = 0;
    int b = 0;
    bool operator==(const SlotMatch&) const = default;
};

// The objects of two designs paired as the same object, in ascending slots of `a`. A button goes
// by its key when that key is one the panel draws and each side uses it once, then by its name
// when each side of the buttons left uses it once, then by slot; a bargraph by its name, then by
// slot. Empty names never pair. The later objects of a table thus keep their partners when one in
// the middle is deleted.
std::vector<SlotMatch> matchButtons(const Design& a, const Design& b);
std::vector<SlotMatch> matchBargraphs(const Design& a, const Design& b);

// One field whose value differs, by the dump's name: "slot" when the object moved in the drawing
// order.
struct FieldChange {
    std::string_view field;
    FieldValue from;
    FieldValue to;
    bool operator==(const FieldChange&) const = default;
};

// An object that changed (both slots set), was added (`a` is 0) or was removed (`b` is 0).
struct ObjectChange {
    int a = 0;
    int b = 0;
    std::vector<FieldChange> fields;
};

// The changes of one table: changed and removed objects by their slot in `a`, added ones by
// their slot in `b`.
struct TableDiff {
    std::vector<ObjectChange> changed;
    std::vector<ObjectChange> added;
    std::vector<ObjectChange> removed;
};

// What tells design `b` from design `a`. A matched object counts as moved only when it left the
// order of the others: the fewest moves that give `b`'s order, so that slots shifted by an insert or
// a delete are no change.
struct DesignDiff {
    // The designs store the same project file text.
    bool same = true;
    std::vector<FieldChange> page;
    TableDiff buttons;
    TableDiff bargraphs;

    // The page counts as one changed item when any of its settings changed.
    int changedCount() const;
    int addedCount() const;
    int removedCount() const;
};

DesignDiff diffDesigns(const Design& a, const Design& b);

}  // namespace vun
