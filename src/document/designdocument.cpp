// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/designdocument.h"

#include <QFile>

#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <exception>

#include "codegen/definesfile.h"
#include "document/designcommands.h"
#include "document/filenames.h"
#include "edit/objectinsert.h"
#include "edit/selection.h"
#include "files/bitmaplibrary.h"
#include "render/textcodec.h"

namespace vun {

namespace {

#ifndef NDEBUG
// Takes the design as it was before a rule, to verify afterwards that the rule kept to its scope.
class ScopeGuard {
public:
    ScopeGuard(const Design& design, const EditScope& scope) : m_before(design), m_scope(scope) {}
    void verify(const Design& after) const {
        if (const auto part = changedOutside(m_before, after, m_scope))
            qFatal("an editing rule changed %s outside its scope", part->c_str());
    }

private:
    Design m_before;
    const EditScope& m_scope;
};
#endif

QString buttonStep(const QString& what, const ButtonRecord& button, int slot) {
    return QObject::tr("%1 of Button %2").arg(what, stepButton(button, slot));
}

QString bargraphStep(const QString& what, int slot) {
    return QObject::tr("%1 of Bargraph %2").arg(what).arg(slot);
}

}  // namespace

DesignDocument::DesignDocument(QObject* parent) : QObject(parent), m_design(std::make_unique<Design>()) {
    initDesign(*m_design);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &DesignDocument::savedChanged);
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

void DesignDocument::changeEditingState(const std::function<void(EditingState&)>& change,
                                        DesignChanges what) {
    commitPendingEdits();
    endMergeRun();
    EditingState state{m_design->cur_button, m_design->cur_bargraph, m_design->buttons[0],
                       m_design->bargraphs[0]};
    change(state);
    announce(DesignUpdate::of(what));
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
    emit gestureEnding();
    emit aboutToChange();
}

void DesignDocument::pushPatch(DesignPatch patch, const QString& what, StepFocus focus, MergeKey merge) {
    patch.dropUnchanged(*m_design);
    if (patch.empty()) return;
    push(new PatchCommand(*this, what, std::move(patch), focus, focus, merge));
}

bool DesignDocument::apply(const RuleStep& step, const std::function<void(Design&)>& rule) {
    commitPendingEdits();
    const int button = m_design->cur_button;
    const int bargraph = m_design->cur_bargraph;
    const ObjectSelection selection = m_design->selection;
    const int drag_button = m_design->drag_button;
    const int drag_bargraph = m_design->drag_bargraph;
    DesignPatch patch = DesignPatch::capture(*m_design, step.scope);
#ifndef NDEBUG
    const ScopeGuard guard(*m_design, step.scope);
#endif
    rule(*m_design);
#ifndef NDEBUG
    guard.verify(*m_design);
#endif
    patch.dropUnchanged(*m_design);
    DesignUpdate update;
    // What the rule did to a template slot stays, with no step: it is announced here.
    const DesignUpdate templates = DesignUpdate::of(patch);
    if (patch.forgetTemplateSlots()) {
        update.what |= DesignChange::Objects;
        if (templates.buttons.contains(0)) update.buttons.named = {0};
        if (templates.bargraphs.contains(0)) update.bargraphs.named = {0};
    }
    if (m_design->cur_button != button || m_design->cur_bargraph != bargraph ||
        m_design->drag_button != drag_button || m_design->drag_bargraph != drag_bargraph ||
        !(m_design->selection == selection))
        update.what |= DesignChange::Selection;
    if (patch.empty()) {
        announce(update);
        return false;
    }
    if (update.what) announce(update);
    pushStep(std::move(patch), step);
    return true;
}

void DesignDocument::applyLive(const EditScope& scope, const std::function<void(Design&)>& rule) {
    DesignPatch before = DesignPatch::capture(*m_design, scope);
#ifndef NDEBUG
    const ScopeGuard guard(*m_design, scope);
#endif
    rule(*m_design);
#ifndef NDEBUG
    guard.verify(*m_design);
#endif
    before.dropUnchanged(*m_design);
    if (!before.empty()) announce(DesignUpdate::of(before));
}

void DesignDocument::pushGesture(DesignPatch before, const RuleStep& step) {
    const bool dragged = m_design->drag_button != 0 || m_design->drag_bargraph != 0;
    m_design->drag_button = 0;
    m_design->drag_bargraph = 0;
    before.dropUnchanged(*m_design);
    if (!before.empty()) {
        pushStep(std::move(before), step);
    } else if (dragged) {
        announce(DesignUpdate::of(DesignChange::Selection));
    }
}

void DesignDocument::pushStep(DesignPatch patch, const RuleStep& step) {
    // Back to the state before, so that the command does the step as every redo does it.
    patch.swapWith(*m_design);
    m_stack.push(new PatchCommand(*this, step.what, std::move(patch), step.done,
                                  step.undone.value_or(step.done), step.merge));
}

void DesignDocument::stepApplied(DesignUpdate update, StepFocus focus) {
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
    // An undone insert or a redone delete leaves no selection where no object stands.
    const ObjectSelection selection = d.selection;
    dropVacantSelection(d);
    if (d.cur_button != button || d.cur_bargraph != bargraph || !(d.selection == selection))
        update.what |= DesignChange::Selection;
    announce(update);
}

void DesignDocument::changeButton(int slot, const ButtonRecord& button, const QString& what, MergeKey merge,
                                  const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    if (isTemplateSlot(slot)) {
        if (user_colors) changeUserColors(*user_colors);
        if (button != m_design->buttons[0])
            changeEditingState([&button](EditingState& s) { s.template_button = button; },
                               DesignChange::Objects);
        return;
    }
    DesignPatch patch;
    patch.withButton(slot, button);
    if (user_colors) patch.withUserColors(*user_colors);
    pushPatch(std::move(patch), buttonStep(what, button, slot), {StepFocus::Kind::Button, slot}, merge);
}

void DesignDocument::changeBargraph(int slot, const BargraphRecord& bargraph, const QString& what,
                                    MergeKey merge,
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

void DesignDocument::changePage(const PageChoices& choices, const QString& what,
                                const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    EditScope scope = EditScope::pageSettings(false, false);
    scope.user_colors = user_colors.has_value();
    apply({.what = what, .scope = scope}, [&](Design& d) {
        applyPageChoices(d.page, choices);
        if (user_colors) d.user_color = *user_colors;
    });
}

void DesignDocument::changeUserColors(const std::array<ColorRef, kUserColors>& colors) {
    DesignPatch patch;
    patch.withUserColors(colors);
    pushPatch(std::move(patch), tr("User Colours"), {}, {});
}

void DesignDocument::setGrid(int typed_x, int typed_y) {
    std::vector<RuleNote> notes;
    apply({.what = tr("Grid"), .scope = EditScope::pageSettings(true, false)},
          [&](Design& d) { setGridSteps(d, typed_x, typed_y, notes); });
    noticeAll(notes);
}

void DesignDocument::switchGridOff() {
    apply({.what = tr("Grid Off"), .scope = EditScope::pageSettings(true, false)},
          [](Design& d) { turnGridOff(d); });
}

void DesignDocument::setPageSize(int typed_w, int typed_h) {
    std::vector<RuleNote> notes;
    apply({.what = tr("Page Size"), .scope = EditScope::pageSettings(true, false)},
          [&](Design& d) { resizePage(d, typed_w, typed_h, notes); });
    noticeAll(notes);
}

std::optional<FileError> DesignDocument::loadBitmapLibrary(const std::string& path) {
    commitPendingEdits();
    BitmapLibrary library = m_design->bitmaps;
    std::optional<FileError> error = readBitmapLibrary(library, path);
    // The bitmaps themselves live in their file; the project file names it.
    apply({.what = tr("Bitmap Library"), .scope = EditScope::pageSettings(false, true)}, [&](Design& d) {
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
    const QString what = tr("Insert Button %1").arg(stepButton(*button, slot));
    push(new InsertCommand<ButtonRecord>(*this, what, slot, std::move(*button)));
    return true;
}

bool DesignDocument::insertBargraphFrom(int source) {
    commitPendingEdits();
    std::optional<BargraphRecord> bargraph = newBargraph(*m_design, source);
    if (!bargraph) return false;
    const int slot = m_design->lastbargraph;
    push(new InsertCommand<BargraphRecord>(*this, tr("Insert Bargraph %1").arg(slot), slot,
                                           std::move(*bargraph)));
    return true;
}

void DesignDocument::removeBargraph(int slot) {
    if (!isBargraphSlot(*m_design, slot)) return;
    apply({.what = tr("Delete Bargraph %1").arg(slot),
           .scope = EditScope::bargraphRemoval(slot),
           .done = {StepFocus::Kind::None, 0},
           .undone = StepFocus{StepFocus::Kind::Bargraph, slot}},
          [slot](Design& d) { deleteBargraph(d, slot); });
}

bool DesignDocument::isSaved() const {
    return m_stack.isClean();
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
    if (std::optional<LoadResult> ahead = takeReadAhead(path)) return std::move(*ahead);
    // The read goes into a copy: a file that cannot be read leaves the open design as it was.
    auto candidate = std::make_unique<Design>(*m_design);
    LoadResult result = loadProject(*candidate, path);
    if (result.ok()) adopt(std::move(candidate));
    return result;
}

void DesignDocument::expectLoad(std::future<ProjectReadAhead> ahead) {
    m_ahead = std::move(ahead);
}

ProjectReadAhead* DesignDocument::finishedReadAhead() {
    if (m_ahead.valid()) {
        try {
            m_ready = m_ahead.get();
        } catch (const std::exception&) {
            // A read that could not run beside the start is done again by the load.
            m_ready.reset();
        }
    }
    return m_ready ? &*m_ready : nullptr;
}

bool DesignDocument::stillApplies(const ProjectReadAhead& ahead) const {
    return m_announced == 0 && ahead.read.ok() && ahead.design != nullptr;
}

std::unique_ptr<Design> DesignDocument::readAheadDesign() {
    const ProjectReadAhead* ahead = finishedReadAhead();
    if (ahead == nullptr || !stillApplies(*ahead)) return nullptr;
    auto design = std::make_unique<Design>(*ahead->design);
    finishProjectLoad(*design, ahead->path, ahead->read);
    return design;
}

std::optional<LoadResult> DesignDocument::takeReadAhead(const std::string& path) {
    if (finishedReadAhead() == nullptr) return std::nullopt;
    ProjectReadAhead ahead = std::move(*m_ready);
    m_ready.reset();
    // Only a read that went well is taken: a file that fails is read again for its message, and
    // a file changed since is read as it is now.
    if (!stillApplies(ahead) || ahead.path != path || fileStamp(path) != ahead.read.stamp)
        return std::nullopt;
    LoadResult result = finishProjectLoad(*ahead.design, path, std::move(ahead.read));
    if (result.ok()) adopt(std::move(ahead.design));
    return result;
}

LoadResult DesignDocument::reload(const QString& what) {
    commitPendingEdits();
    auto candidate = std::make_unique<Design>(*m_design);
    LoadResult result = loadProject(*candidate, m_design->project_path);
    if (!result.ok()) return result;
    takeStoredData(*candidate, what);
    m_design->stamp_path = candidate->stamp_path;
    m_design->project_stamp = candidate->project_stamp;
    m_design->foreign = std::move(candidate->foreign);
    m_stack.setClean();
    announce(DesignUpdate::of(DesignChange::Name | DesignChange::Foreign));
    return result;
}

void DesignDocument::keepOverChangedFile() {
    m_design->stamp_path = resolvedPath(m_design->project_path);
    m_design->project_stamp = fileStamp(m_design->project_path);
    m_stack.resetClean();
}

void DesignDocument::readOtherPagesAgain() {
    if (m_design->project_title.empty()) return;
    const ForeignDefines before = m_design->foreign;
    readDefinesFile(*m_design);
    if (!(m_design->foreign == before)) announce(DesignUpdate::of(DesignChange::Foreign));
}

void DesignDocument::adopt(std::unique_ptr<Design> opened) {
    commitPendingEdits();
    m_design = std::move(opened);
    endMergeRun();
    m_stack.clear();
    m_stack.setClean();
    announce(DesignUpdate::of(kWholeDesign));
}

void DesignDocument::takeStoredData(const Design& other, const QString& what) {
    commitPendingEdits();
    RuleStep step{.what = what, .done = {StepFocus::Kind::None, 0}};
    EditScope& scope = step.scope;
    for (int slot = 1; slot < std::max(m_design->lastbutton, other.lastbutton); ++slot)
        scope.buttons.push_back(slot);
    for (int slot = 1; slot < std::max(m_design->lastbargraph, other.lastbargraph); ++slot)
        scope.bargraphs.push_back(slot);
    scope.page = scope.user_colors = scope.snap_tables = scope.bitmaps = scope.counts = true;
    apply(step, [&](Design& d) {
        for (const int slot : scope.buttons)
            d.buttons[static_cast<std::size_t>(slot)] = other.buttons[static_cast<std::size_t>(slot)];
        for (const int slot : scope.bargraphs)
            d.bargraphs[static_cast<std::size_t>(slot)] = other.bargraphs[static_cast<std::size_t>(slot)];
        d.lastbutton = other.lastbutton;
        d.lastbargraph = other.lastbargraph;
        d.page = other.page;
        d.user_color = other.user_color;
        d.snap_x = other.snap_x;
        d.snap_y = other.snap_y;
        d.bitmaps = other.bitmaps;
        d.cur_button = d.drag_button = d.cur_bargraph = d.drag_bargraph = 0;
        d.selection = {};
    });
}

void DesignDocument::nameProject(const std::string& path) {
    m_design->project_path = path;
    m_design->project_title = fileNameOf(path);
    announce(DesignUpdate::of(DesignChange::Name));
}

void DesignDocument::renameProject(const std::string& path) {
    nameProject(path);
    // The file moved with its stamp; only its path is new.
    m_design->stamp_path = resolvedPath(path);
}

void DesignDocument::forgetProjectName() {
    m_design->project_path = "*.vun";
    m_design->project_title.clear();
    m_design->stamp_path.clear();
    m_design->project_stamp = FileStamp{};
    // No file holds the design any more.
    m_stack.resetClean();
    announce(DesignUpdate::of(DesignChange::Name));
}

std::optional<FileError> DesignDocument::save(const std::string& path, SaveReport* report) {
    commitPendingEdits();
    SaveReport done;
    std::optional<FileError> error = saveProject(*m_design, path, &done);
    if (report != nullptr) *report = done;
    if (!error) {
        m_stack.setClean();
    } else if (done.project_written) {
        // The files on disk do not hold this design, or not all of its scripts.
        m_stack.resetClean();
    }
    // A save that wrote names the project and reads the other pages' keys back from the defines file.
    if (done.project_written) announce(DesignUpdate::of(DesignChange::Name | DesignChange::Foreign));
    return error;
}

void DesignDocument::announce(const DesignUpdate& update) {
    ++m_announced;
    if (update.what.testFlag(DesignChange::Name)) emit titleChanged(title());
    if (update.what) emit changed(update);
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
            return DesignDocument::tr("Key %1 is outside %2: %3 stored")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::Width:
            return DesignDocument::tr("Width %1 is outside %2: %3 kept")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::Height:
            return DesignDocument::tr("Height %1 is outside %2: %3 kept")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::GridX:
            return DesignDocument::tr("Grid X %1 is outside %2: %3 stored")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::GridY:
            return DesignDocument::tr("Grid Y %1 is outside %2: %3 stored")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::PageWidth:
            return DesignDocument::tr("Page width %1 is outside %2: %3 stored")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::PositionX:
            return DesignDocument::tr("X %1 puts the object partly outside the page (%2): %3 kept")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::PositionY:
            return DesignDocument::tr("Y %1 puts the object partly outside the page (%2): %3 kept")
                .arg(note.typed)
                .arg(range)
                .arg(note.stored);
        case F::PageHeight:
            break;
    }
    return DesignDocument::tr("Page height %1 is outside %2: %3 stored")
        .arg(note.typed)
        .arg(range)
        .arg(note.stored);
}

QString stepButton(const ButtonRecord& button, int slot) {
    if (button.name.empty()) return QString::number(slot);
    return QStringLiteral("%1 (%2)").arg(slot).arg(fromWindows1252(button.name));
}

}  // namespace vun
