// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/designcommands.h"

namespace vun {

namespace {

// The table, the count and the focus of one kind of object.
template <typename Record>
struct Table;

template <>
struct Table<ButtonRecord> {
    static auto& records(Design& d) { return d.buttons; }
    static int& count(Design& d) { return d.lastbutton; }
    static constexpr StepFocus::Kind kFocus = StepFocus::Kind::Button;
    static void remove(Design& d, int slot) { deleteButton(d, slot); }
    static void restore(Design& d, int slot, ButtonRecord r, int count) { restoreButton(d, slot, std::move(r), count); }
};

template <>
struct Table<BargraphRecord> {
    static auto& records(Design& d) { return d.bargraphs; }
    static int& count(Design& d) { return d.lastbargraph; }
    static constexpr StepFocus::Kind kFocus = StepFocus::Kind::Bargraph;
    static void remove(Design& d, int slot) { deleteBargraph(d, slot); }
    static void restore(Design& d, int slot, BargraphRecord r, int count) {
        restoreBargraph(d, slot, std::move(r), count);
    }
};

}  // namespace

DesignCommand::DesignCommand(DesignDocument& document, const QString& text) : m_document(document) {
    setText(text);
}

PatchCommand::PatchCommand(DesignDocument& document, const QString& text, DesignPatch patch, StepFocus focus,
                           MergeKey merge)
    : DesignCommand(document, text), m_patch(std::move(patch)), m_focus(focus), m_merge(merge) {}

void PatchCommand::swap() {
    DesignChanges what;
    if (m_patch.hasObjects()) what |= DesignChange::Objects;
    if (m_patch.hasPage()) what |= DesignChange::Page;
    if (m_patch.changesPageSize(design())) what |= DesignChange::PageSize;
    m_patch.swapWith(design());
    applied(what, m_focus);
}

bool PatchCommand::mergeWith(const QUndoCommand* other) {
    auto* later = dynamic_cast<const PatchCommand*>(other);
    if (later == nullptr || later->m_merge.kind != m_merge.kind || later->m_merge.slot != m_merge.slot ||
        later->m_merge.run != m_merge.run)
        return false;
    // The stack keeps the later command only until this call returns: its patch can be taken.
    m_patch.absorb(std::move(const_cast<PatchCommand*>(later)->m_patch));
    // Steps that end where they began leave nothing to undo.
    setObsolete(m_patch.matches(design()));
    return true;
}

template <typename Record>
InsertCommand<Record>::InsertCommand(DesignDocument& document, const QString& text, int slot, Record record)
    : DesignCommand(document, text), m_slot(slot), m_record(std::move(record)) {}

template <typename Record>
void InsertCommand<Record>::redo() {
    std::swap(Table<Record>::records(design())[static_cast<std::size_t>(m_slot)], m_record);
    Table<Record>::count(design()) = m_slot + 1;
    applied(DesignChange::Objects, {Table<Record>::kFocus, m_slot});
}

template <typename Record>
void InsertCommand<Record>::undo() {
    std::swap(Table<Record>::records(design())[static_cast<std::size_t>(m_slot)], m_record);
    Table<Record>::count(design()) = m_slot;
    applied(DesignChange::Objects, {StepFocus::Kind::None, 0});
}

template <typename Record>
DeleteCommand<Record>::DeleteCommand(DesignDocument& document, const QString& text, int slot)
    : DesignCommand(document, text), m_slot(slot) {}

template <typename Record>
void DeleteCommand<Record>::redo() {
    m_record = std::move(Table<Record>::records(design())[static_cast<std::size_t>(m_slot)]);
    m_count = Table<Record>::count(design());
    Table<Record>::remove(design(), m_slot);
    applied(DesignChange::Objects, {StepFocus::Kind::None, 0});
}

template <typename Record>
void DeleteCommand<Record>::undo() {
    Table<Record>::restore(design(), m_slot, m_record, m_count);
    applied(DesignChange::Objects, {Table<Record>::kFocus, m_slot});
}

template class InsertCommand<ButtonRecord>;
template class InsertCommand<BargraphRecord>;
template class DeleteCommand<ButtonRecord>;
template class DeleteCommand<BargraphRecord>;

}  // namespace vun
