// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/designcommands.h"

#include <cassert>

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
};

template <>
struct Table<BargraphRecord> {
    static auto& records(Design& d) { return d.bargraphs; }
    static int& count(Design& d) { return d.lastbargraph; }
    static constexpr StepFocus::Kind kFocus = StepFocus::Kind::Bargraph;
};

}  // namespace

DesignCommand::DesignCommand(StepTarget& target, const QString& text) : m_target(target) {
    setText(text);
}

PatchCommand::PatchCommand(StepTarget& target, const QString& text, DesignPatch patch, StepFocus done,
                           StepFocus undone, MergeKey merge)
    : DesignCommand(target, text),
      m_patch(std::move(patch)),
      m_done(done),
      m_undone(undone),
      m_merge(merge) {}

void PatchCommand::swap(StepFocus focus) {
    DesignUpdate update = DesignUpdate::of(m_patch);
    if (m_patch.changesPageSize(design())) update.what |= DesignChange::PageSize;
    m_patch.swapWith(design());
    applied(std::move(update), focus);
}

bool PatchCommand::mergeWith(const QUndoCommand* other) {
    auto* later = dynamic_cast<const PatchCommand*>(other);
    if (later == nullptr || later->m_merge.kind != m_merge.kind || later->m_merge.slot != m_merge.slot ||
        later->m_merge.run != m_merge.run)
        return false;
    // The stack keeps the later command only until this call returns: its patch can be taken.
    m_patch.absorb(std::move(const_cast<PatchCommand*>(later)->m_patch));
    // A later step of the run is named after the whole run, as moves that end in a resize are.
    setText(later->text());
    // Steps that end where they began leave nothing to undo.
    setObsolete(m_patch.matches(design()));
    return true;
}

template <typename Record>
InsertCommand<Record>::InsertCommand(StepTarget& target, const QString& text, int slot, Record record)
    : DesignCommand(target, text), m_slot(slot), m_record(std::move(record)) {}

template <typename Record>
DesignUpdate InsertCommand<Record>::touched() const {
    DesignUpdate update{DesignChange::Objects, {}, {}};
    (Table<Record>::kFocus == StepFocus::Kind::Button ? update.buttons : update.bargraphs).named = {m_slot};
    return update;
}

template <typename Record>
void InsertCommand<Record>::redo() {
    // The new object takes the free slot; any other slot would lose the object it holds.
    assert(Table<Record>::count(design()) == m_slot);
    std::swap(Table<Record>::records(design())[static_cast<std::size_t>(m_slot)], m_record);
    Table<Record>::count(design()) = m_slot + 1;
    applied(touched(), {Table<Record>::kFocus, m_slot});
}

template <typename Record>
void InsertCommand<Record>::undo() {
    std::swap(Table<Record>::records(design())[static_cast<std::size_t>(m_slot)], m_record);
    Table<Record>::count(design()) = m_slot;
    applied(touched(), {StepFocus::Kind::None, 0});
}

template class InsertCommand<ButtonRecord>;
template class InsertCommand<BargraphRecord>;

}  // namespace vun
