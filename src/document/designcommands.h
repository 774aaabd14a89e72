// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QUndoCommand>

#include "document/designchange.h"

namespace vun {

// An undo step of the design: it changes the design only by swapping in what it holds, and tells
// its target what it changed and which object to make current.
class DesignCommand : public QUndoCommand {
public:
    DesignCommand(StepTarget& target, const QString& text);

protected:
    Design& design() { return m_target.stepDesign(); }
    void applied(DesignUpdate update, StepFocus focus) { m_target.stepApplied(std::move(update), focus); }

private:
    StepTarget& m_target;
};

// A step that changed fields of objects, the counts or the page: it holds the other state of each
// part.
class PatchCommand : public DesignCommand {
public:
    // `patch` holds the new state; the first redo swaps it in and makes `done` current, an undo
    // makes `undone` current.
    PatchCommand(StepTarget& target, const QString& text, DesignPatch patch, StepFocus done, StepFocus undone,
                 MergeKey merge);

    void undo() override { swap(m_undone); }
    void redo() override { swap(m_done); }
    int id() const override { return static_cast<int>(m_merge.kind); }
    bool mergeWith(const QUndoCommand* other) override;

    const DesignPatch& patch() const { return m_patch; }

private:
    void swap(StepFocus focus);

    DesignPatch m_patch;
    StepFocus m_done;
    StepFocus m_undone;
    MergeKey m_merge;
};

// A new object in the free slot, which is the slot of the count: the record swaps with what the
// free slot held.
template <typename Record>
class InsertCommand : public DesignCommand {
public:
    InsertCommand(StepTarget& target, const QString& text, int slot, Record record);

    void undo() override;
    void redo() override;

private:
    DesignUpdate touched() const;

    int m_slot;
    Record m_record;
};

}  // namespace vun
