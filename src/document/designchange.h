// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFlags>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "edit/designpatch.h"
#include "model/design.h"

namespace vun {

// What a change of the design touched, so that every window refreshes only what it shows.
enum class DesignChange {
    Objects = 0x1,    // buttons or bargraphs: positions, sizes, styles, texts, counts
    Selection = 0x2,  // the current, dragged or selected objects
    Page = 0x4,       // page settings other than the size: grid, background, panel, library
    PageSize = 0x8,   // the page size, and with it the canvas size
    UserColors = 0x10,
    Foreign = 0x20,  // the other pages' buttons, as a save reads them back from the defines file
    Name = 0x40,     // the project's name and path
};
Q_DECLARE_FLAGS(DesignChanges, DesignChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(DesignChanges)

inline constexpr DesignChanges kWholeDesign =
    DesignChange::Objects | DesignChange::Selection | DesignChange::Page | DesignChange::PageSize |
    DesignChange::UserColors | DesignChange::Foreign | DesignChange::Name;

// What one announcement of the document says changed: the kinds of parts, and with Objects the
// slots of each table whose records changed (the template slot 0 among them).
struct DesignUpdate {
    DesignChanges what;
    TouchedSlots buttons;
    TouchedSlots bargraphs;

    bool touchesButton(int slot) const {
        return what.testFlag(DesignChange::Objects) && buttons.contains(slot);
    }
    bool touchesBargraph(int slot) const {
        return what.testFlag(DesignChange::Objects) && bargraphs.contains(slot);
    }
    // `what`, and with Objects every slot of both tables.
    static DesignUpdate of(DesignChanges what) {
        if (!what.testFlag(DesignChange::Objects)) return {what, {}, {}};
        return {what, TouchedSlots::all(), TouchedSlots::all()};
    }
    // What swapping `patch` in touches.
    static DesignUpdate of(const DesignPatch& patch) {
        DesignUpdate update;
        if (patch.hasObjects()) update.what |= DesignChange::Objects;
        if (patch.hasPage()) update.what |= DesignChange::Page;
        if (patch.hasUserColors()) update.what |= DesignChange::UserColors;
        update.buttons = patch.buttonSlots();
        update.bargraphs = patch.bargraphSlots();
        return update;
    }
};

// Which object an undo step makes current once it is done or undone.
struct StepFocus {
    enum class Kind { Keep, None, Button, Bargraph };
    Kind kind = Kind::Keep;
    int slot = 0;
};

// Steps of one gesture that merge into one undo step: the same kind of step on the same slot, in
// one run that a focus change or another step ends.
enum class MergeKind { None = -1, CursorKeys = 1, Typing, SizeButtons, TestValueButtons };
struct MergeKey {
    MergeKind kind = MergeKind::None;
    int slot = 0;
    quint64 run = 0;
};

// One undo step of an editing rule: its name, the parts of stored data the rule may change, the
// object it makes current once done and once undone (as done when not given), and its merge run.
struct RuleStep {
    QString what{};
    EditScope scope{};
    StepFocus done{};
    std::optional<StepFocus> undone{};
    MergeKey merge{};
};

// What the undo commands work on: the design and the one who announces what they did.
class StepTarget {
public:
    virtual Design& stepDesign() = 0;
    virtual void stepApplied(DesignUpdate update, StepFocus focus) = 0;

protected:
    ~StepTarget() = default;
};

}  // namespace vun
