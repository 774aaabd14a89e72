// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QUndoCommand>

#include "document/designdocument.h"

namespace vun {

// An undo step of the design: it changes the design only by swapping in what it holds, and tells
// the document what it changed and which object to make current.
class DesignCommand : public QUndoCommand {
public:
    DesignCommand(DesignDocument& document, const QString& text);

protected:
    Design& design() { return *m_document.m_design; }
    void applied(DesignChanges what, StepFocus focus) { m_document.stepApplied(what, focus); }

private:
    DesignDocument& m_document;
};

// A step that changed fields of objects or of the page: it holds the other state of each part.
class PatchCommand : public DesignCommand {
public:
    // `patch` holds the new state; the first redo swaps it in.
    PatchCommand(DesignDocument& document, const QString& text, DesignPatch patch, StepFocus focus,
                 MergeKey merge);

    void undo() override { swap(); }
    void redo() override { swap(); }
    int id() const override { return static_cast<int>(m_merge.kind); }
    bool mergeWith(const QUndoCommand* other) override;

    const DesignPatch& patch() const { return m_patch; }

private:
    void swap();

    DesignPatch m_patch;
    StepFocus m_focus;
    MergeKey m_merge;
};

// A new object in the free slot: the record swaps with what the free slot held.
template <typename Record>
class InsertCommand : public DesignCommand {
public:
    InsertCommand(DesignDocument& document, const QString& text, int slot, Record record);

    void undo() override;
    void redo() override;

private:
    int m_slot;
    Record m_record;
};

// An object deleted: the later objects move down, and undo moves them up again and puts the
// deleted record back. It holds the deleted record and the count before the delete.
template <typename Record>
class DeleteCommand : public DesignCommand {
public:
    DeleteCommand(DesignDocument& document, const QString& text, int slot);

    void undo() override;
    void redo() override;

private:
    int m_slot;
    int m_count = 0;
    Record m_record;
};

}  // namespace vun
