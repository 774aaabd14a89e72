// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/designdocument.h"

#include <QFile>
#include <QScopedValueRollback>
#include <QStringList>

#include "document/designcommands.h"
#include "document/filenames.h"
#include "edit/mouseediting.h"
#include "edit/objectinsert.h"
#include "files/bitmaplibrary.h"

namespace vun {

namespace {

QString buttonStep(const QString& what, int slot) {
    return QObject::tr("%1 of Button %2").arg(what).arg(slot);
}

QString bargraphStep(const QString& what, int slot) {
    return QObject::tr("%1 of Bargraph %2").arg(what).arg(slot);
}

}  // namespace

DesignDocument::DesignDocument(QObject* parent) : QObject(parent), m_design(std::make_unique<Design>()) {
    initDesign(*m_design);
    m_title = title();
    connect(&m_stack, &QUndoStack::cleanChanged, this, [this] { announce({}); });
}

DesignDocument::~DesignDocument() {
    // The commands refer to this document; they go before it does.
    disconnect(&m_stack, nullptr, this, nullptr);
    m_stack.clear();
}

void DesignDocument::push(QUndoCommand* command) {
    commitPendingEdits();
    m_stack.push(command);
}

void DesignDocument::changeEditingState(const std::function<void(EditingState&)>& change, DesignChanges what) {
    commitPendingEdits();
    endMergeRun();
    EditingState state{m_design->cur_button, m_design->cur_bargraph, m_design->buttons[0], m_design->bargraphs[0]};
    change(state);
    announce(what);
}

void DesignDocument::undo() {
    commitPendingEdits();
    endMergeRun();
    m_stack.undo();
}

void DesignDocument::redo() {
    commitPendingEdits();
    endMergeRun();
    m_stack.redo();
}

void DesignDocument::commitPendingEdits() {
    if (m_committing) return;
    const QScopedValueRollback<bool> committing(m_committing, true);
    finishDrag();
    emit aboutToChange();
}

void DesignDocument::pushPatch(DesignPatch patch, const QString& what, StepFocus focus, MergeKey merge) {
    patch.dropUnchanged(*m_design);
    if (patch.empty()) return;
    push(new PatchCommand(*this, what, std::move(patch), focus, merge));
}

template <typename Rule>
bool DesignDocument::record(const QString& what, const EditScope& scope, StepFocus focus, MergeKey merge,
                            Rule&& rule) {
    commitPendingEdits();
    DesignPatch patch = DesignPatch::capture(*m_design, scope);
    rule(*m_design);
    patch.dropUnchanged(*m_design);
    if (patch.empty()) return false;
    // Back to the state before, so that the command does the step as every redo does it.
    patch.swapWith(*m_design);
    push(new PatchCommand(*this, what, std::move(patch), focus, merge));
    return true;
}

void DesignDocument::stepApplied(DesignChanges what, StepFocus focus) {
    Design& d = *m_design;
    const int button = d.cur_button;
    const int bargraph = d.cur_bargraph;
    switch (focus.kind) {
        case StepFocus::Kind::Keep:
            break;
        case StepFocus::Kind::None:
            d.cur_button = 0;
            d.cur_bargraph = 0;
            break;
        case StepFocus::Kind::Button:
            d.cur_button = focus.slot;
            d.cur_bargraph = 0;
            break;
        case StepFocus::Kind::Bargraph:
            d.cur_bargraph = focus.slot;
            d.cur_button = 0;
            break;
    }
    if (d.cur_button != button || d.cur_bargraph != bargraph) what |= DesignChange::Selection;
    announce(what);
}

void DesignDocument::finishDrag() {
    m_design->drag_button = 0;
    m_design->drag_bargraph = 0;
    if (!m_drag) return;
    DesignPatch patch = std::move(*m_drag);
    m_drag.reset();
    patch.dropUnchanged(*m_design);
    if (patch.empty()) return;
    patch.swapWith(*m_design);
    const QString what = m_drag_focus.kind == StepFocus::Kind::Button ? tr("Move Button %1").arg(m_drag_focus.slot)
                                                                       : tr("Move Bargraph %1").arg(m_drag_focus.slot);
    m_stack.push(new PatchCommand(*this, what, std::move(patch), m_drag_focus, {}));
}

void DesignDocument::changeButton(int slot, const ButtonRecord& button, const QString& what, MergeKey merge,
                                  const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    if (isTemplateSlot(slot)) {
        if (user_colors) changeUserColors(*user_colors);
        if (button != m_design->buttons[0])
            changeEditingState([&button](EditingState& s) { s.template_button = button; }, DesignChange::Objects);
        return;
    }
    DesignPatch patch;
    patch.withButton(slot, button);
    if (user_colors) patch.withUserColors(*user_colors);
    pushPatch(std::move(patch), buttonStep(what, slot), {StepFocus::Kind::Button, slot}, merge);
}

void DesignDocument::changeBargraph(int slot, const BargraphRecord& bargraph, const QString& what, MergeKey merge,
                                    const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    if (isTemplateSlot(slot)) {
        if (user_colors) changeUserColors(*user_colors);
        if (bargraph != m_design->bargraphs[0])
            changeEditingState([&bargraph](EditingState& s) { s.template_bargraph = bargraph; },
                               DesignChange::Objects);
        return;
    }
    DesignPatch patch;
    patch.withBargraph(slot, bargraph);
    if (user_colors) patch.withUserColors(*user_colors);
    pushPatch(std::move(patch), bargraphStep(what, slot), {StepFocus::Kind::Bargraph, slot}, merge);
}

void DesignDocument::changePage(const PageSettings& page, const QString& what,
                                const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    DesignPatch patch;
    patch.withPage(page);
    if (user_colors) patch.withUserColors(*user_colors);
    pushPatch(std::move(patch), what, {}, {});
}

void DesignDocument::changeUserColors(const std::array<ColorRef, kUserColors>& colors) {
    DesignPatch patch;
    patch.withUserColors(colors);
    pushPatch(std::move(patch), tr("User Colours"), {}, {});
}

void DesignDocument::setGrid(int typed_x, int typed_y) {
    std::vector<RuleNote> notes;
    record(tr("Grid"), EditScope::pageSettings(true, false), {}, {},
           [&](Design& d) { setGridSteps(d, typed_x, typed_y, notes); });
    noticeAll(notes);
}

void DesignDocument::switchGridOff() {
    record(tr("Grid Off"), EditScope::pageSettings(true, false), {}, {}, [](Design& d) { turnGridOff(d); });
}

void DesignDocument::setPageSize(int typed_w, int typed_h) {
    std::vector<RuleNote> notes;
    record(tr("Page Size"), EditScope::pageSettings(true, false), {}, {},
           [&](Design& d) { resizePage(d, typed_w, typed_h, notes); });
    noticeAll(notes);
}

std::optional<FileError> DesignDocument::loadBitmapLibrary(const std::string& path) {
    commitPendingEdits();
    BitmapLibrary library = m_design->bitmaps;
    std::optional<FileError> error = readBitmapLibrary(library, path);
    // The bitmaps themselves live in their file; the project file names it.
    record(tr("Bitmap Library"), EditScope::pageSettings(false, true), {}, {}, [&](Design& d) {
        d.bitmaps = std::move(library);
        d.page.last_bmp_filename = path;
    });
    return error;
}

bool DesignDocument::insertButtonFrom(int source) {
    commitPendingEdits();
    std::optional<ButtonRecord> button = newButton(*m_design, source);
    if (!button) return false;
    const int slot = m_design->lastbutton;
    push(new InsertCommand<ButtonRecord>(*this, tr("Insert Button %1").arg(slot), slot, std::move(*button)));
    return true;
}

bool DesignDocument::insertBargraphFrom(int source) {
    commitPendingEdits();
    std::optional<BargraphRecord> bargraph = newBargraph(*m_design, source);
    if (!bargraph) return false;
    const int slot = m_design->lastbargraph;
    push(new InsertCommand<BargraphRecord>(*this, tr("Insert Bargraph %1").arg(slot), slot, std::move(*bargraph)));
    return true;
}

void DesignDocument::removeBargraph(int slot) {
    if (!usedBargraphSlots(*m_design).contains(slot)) return;
    push(new DeleteCommand<BargraphRecord>(*this, tr("Delete Bargraph %1").arg(slot), slot));
}

EditResult DesignDocument::removeCurrentButton() {
    EditResult result{.consumed = true};
    const int slot = m_design->cur_button;
    if (slot == 0) return result;
    result.repaint = true;
    result.selection_changed = true;
    if (usedButtonSlots(*m_design).contains(slot)) {
        result.changed = true;
        push(new DeleteCommand<ButtonRecord>(*this, tr("Delete Button %1").arg(slot), slot));
    } else {
        changeEditingState([](EditingState& s) { s.cur_button = 0; });
    }
    return result;
}

EditResult DesignDocument::takeStyleAndSize() {
    return GetStyleAndSize(*m_design, m_clipboard);
}

EditResult DesignDocument::giveStyle() {
    return giveFromClipboard(tr("Clipboard Style"), copyClipboardStyle);
}

EditResult DesignDocument::giveSize() {
    return giveFromClipboard(tr("Clipboard Size"), copyClipboardSize);
}

EditResult DesignDocument::giveFromClipboard(const QString& what,
                                             void (*copy)(const StyleClipboard&, ButtonRecord&)) {
    EditResult result{.consumed = true};
    // S and W give to the current button, or to the template slot when none is current.
    const int slot = m_design->cur_button;
    if (slot != 0 && !usedButtonSlots(*m_design).contains(slot)) return result;
    ButtonRecord button = m_design->buttons[static_cast<std::size_t>(slot)];
    copy(m_clipboard, button);
    changeButton(slot, button, what);
    result.changed = slot != 0;
    result.repaint = true;
    result.current_button_changed = true;
    return result;
}

EditResult DesignDocument::pressLeft(int mx, int my) {
    commitPendingEdits();
    endMergeRun();
    const EditResult result = leftPress(*m_design, mx, my);
    // A press that picks counts as a change of the design, as it always has.
    if (result.changed) m_marked_unsaved = true;
    const Design& d = *m_design;
    if (usedButtonSlots(d).contains(d.drag_button)) {
        m_drag = DesignPatch::capture(d, EditScope::button(d.drag_button));
        m_drag_focus = {StepFocus::Kind::Button, d.drag_button};
    } else if (usedBargraphSlots(d).contains(d.drag_bargraph)) {
        m_drag = DesignPatch::capture(d, EditScope::bargraph(d.drag_bargraph));
        m_drag_focus = {StepFocus::Kind::Bargraph, d.drag_bargraph};
    }
    announce(DesignChange::Selection);
    return result;
}

EditResult DesignDocument::pressRight(int mx, int my) {
    commitPendingEdits();
    endMergeRun();
    const EditResult result = rightPress(*m_design, mx, my);
    announce(DesignChange::Selection);
    return result;
}

EditResult DesignDocument::moveMouse(int mx, int my) {
    if (!m_drag) return {};
    // The live steps of a drag; its release makes them one undo step.
    const EditResult result = mouseMove(*m_design, mx, my);
    if (result.changed) announce(DesignChange::Objects);
    return result;
}

EditResult DesignDocument::releaseLeft() {
    const EditResult result = leftRelease(*m_design);
    finishDrag();
    return result;
}

EditResult DesignDocument::releaseRight() {
    return rightRelease(*m_design);
}

EditResult DesignDocument::pressKey(EditKey key, bool shift) {
    switch (key) {
        case EditKey::Delete:
            return removeCurrentButton();
        case EditKey::G:
            return takeStyleAndSize();
        case EditKey::S:
            return giveStyle();
        case EditKey::W:
            return giveSize();
        case EditKey::Left:
        case EditKey::Right:
        case EditKey::Up:
        case EditKey::Down:
            break;
        default:
            return keyDown(*m_design, m_clipboard, key, shift);
    }
    const int slot = m_design->cur_button;
    EditResult result;
    const QString what = shift ? tr("Resize Button %1").arg(slot) : tr("Move Button %1").arg(slot);
    record(what, EditScope::button(slot), {StepFocus::Kind::Button, slot}, {MergeKind::CursorKeys, slot, m_merge_run},
           [&](Design& d) { result = keyDown(d, m_clipboard, key, shift); });
    return result;
}

ColorChoice DesignDocument::chooseColor(Prompts& prompts, QWidget* parent, ColorRef initial) const {
    ColorChoice choice;
    choice.user_colors = m_design->user_color;
    choice.color = prompts.chooseColor(parent, initial, choice.user_colors);
    return choice;
}

bool DesignDocument::isSaved() const {
    return m_stack.isClean() && !m_marked_unsaved;
}

QString DesignDocument::title() const {
    const std::string text = windowTitle(*m_design, m_design->project_title);
    return displayName(text) + QStringLiteral("[*]");
}

QString DesignDocument::projectPath() const {
    return QFile::decodeName(QByteArray::fromStdString(m_design->project_path));
}

LoadResult DesignDocument::load(const std::string& path) {
    commitPendingEdits();
    // The read goes into a copy: a file that cannot be read leaves the open design as it was.
    auto candidate = std::make_unique<Design>(*m_design);
    LoadResult result = loadProject(*candidate, path);
    if (result.ok()) adopt(std::move(candidate));
    return result;
}

void DesignDocument::adopt(std::unique_ptr<Design> opened) {
    commitPendingEdits();
    m_design = std::move(opened);
    m_drag.reset();
    m_marked_unsaved = false;
    endMergeRun();
    m_stack.clear();
    announce(kWholeDesign);
}

void DesignDocument::nameProject(const std::string& path) {
    m_design->project_path = path;
    m_design->project_title = fileNameOf(path);
    announce({});
}

std::optional<FileError> DesignDocument::save(const std::string& path) {
    commitPendingEdits();
    std::optional<FileError> error = saveProject(*m_design, path);
    if (error) {
        // The files on disk do not hold this design, or not all of its scripts.
        m_marked_unsaved = true;
    } else {
        m_marked_unsaved = false;
        m_stack.setClean();
    }
    announce({});
    return error;
}

void DesignDocument::announce(DesignChanges what) {
    const bool saved = isSaved();
    m_design->saved = saved ? 1 : 0;
    const QString now = title();
    if (now != m_title) {
        m_title = now;
        emit titleChanged(m_title);
    }
    if (saved != m_saved) {
        m_saved = saved;
        emit savedChanged(saved);
    }
    if (what) emit changed(what);
}

void DesignDocument::noticeAll(const std::vector<RuleNote>& notes) {
    QStringList texts;
    for (const RuleNote& note : notes) texts << ruleNoteText(note);
    if (!texts.isEmpty()) emit notice(texts.join(QStringLiteral("; ")));
}

QString ruleNoteText(const RuleNote& note) {
    using F = RuleNote::Field;
    const QString range = QStringLiteral("%1 … %2").arg(note.low).arg(note.high);
    switch (note.field) {
        case F::Key:
            return DesignDocument::tr("Key %1 is outside %2: %3 stored").arg(note.typed).arg(range).arg(note.stored);
        case F::Width:
            return DesignDocument::tr("Width %1 is outside %2: %3 kept").arg(note.typed).arg(range).arg(note.stored);
        case F::Height:
            return DesignDocument::tr("Height %1 is outside %2: %3 kept").arg(note.typed).arg(range).arg(note.stored);
        case F::GridX:
            return DesignDocument::tr("Grid X %1 is outside %2: %3 stored").arg(note.typed).arg(range).arg(note.stored);
        case F::GridY:
            return DesignDocument::tr("Grid Y %1 is outside %2: %3 stored").arg(note.typed).arg(range).arg(note.stored);
        case F::PageWidth:
            return DesignDocument::tr("Page width %1 is outside %2: %3 stored")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::PageHeight:
            break;
    }
    return DesignDocument::tr("Page height %1 is outside %2: %3 stored").arg(note.typed).arg(range).arg(note.stored);
}

}  // namespace vun
