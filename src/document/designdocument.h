// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/designchange.h"
#include "edit/windowrules.h"
#include "files/atomicfile.h"
#include "model/design.h"
#include "project/projectload.h"

namespace vun {

// The editing state that is not stored and not undone: what is selected, the template slots that
// "insert" copies. It changes through its own door.
struct EditingState {
    int& cur_button;
    int& cur_bargraph;
    ButtonRecord& template_button;
    BargraphRecord& template_bargraph;
};

// The one design of the designer, with its undo stack. It has two doors:
// - stored data (what the project file keeps) changes only as an undo command: `push` of a
//   command, or `apply` of an editing rule of src/edit, which becomes one;
// - the editing state (cur_*, drag_*, grab_*, the selection, the template slots) changes only
//   inside a rule that `apply` or `applyLive` runs, through `changeEditingState` (the current
//   objects and the template slots), as `pushGesture` ends a drag, as an undo step makes its object
//   current, or as a load clears it.
// A gesture (a drag) shows its live steps through `applyLive` and ends with `pushGesture`, one
// step for the whole gesture. The design counts as saved while the undo stack is at its clean
// state; a pick is editing state, as any selection. Every change is announced, so the
// canvas repaints and the tool windows refresh what they show.
class DesignDocument : public QObject, private StepTarget {
    Q_OBJECT

public:
    explicit DesignDocument(QObject* parent = nullptr);
    ~DesignDocument() override;

    const Design& design() const { return *m_design; }
    QUndoStack& undoStack() { return m_stack; }

    // The door for stored data: the command is done at once and becomes the next undo step. Fields
    // being edited and a gesture in progress are committed first.
    void push(QUndoCommand* command);
    // Runs `rule` on the design; what it changed of the parts that `step.scope` names becomes one
    // undo step, the editing state it changed stays as it left it, and a change of a template slot
    // stays without a step. True when there was a step. In debug builds it verifies that the rule
    // changed nothing outside its scope.
    bool apply(const RuleStep& step, const std::function<void(Design&)>& rule);
    // A live step of a gesture: `rule` changes the parts that `scope` names at once, with no undo
    // step of its own; the gesture's end makes one of them all.
    void applyLive(const EditScope& scope, const std::function<void(Design&)>& rule);
    // Ends a gesture whose parts were `before` when it began: what differs now becomes one undo
    // step, and no object is dragged any more.
    void pushGesture(DesignPatch before, const RuleStep& step);
    // The door for the editing state; announced as `what`, never an undo step.
    void changeEditingState(const std::function<void(EditingState&)>& change,
                            DesignChanges what = DesignChange::Selection);
    void undo();
    void redo();
    // Ends a gesture in progress and asks every window to apply the field being edited, as every
    // flow does before it saves, loads or closes.
    void commitPendingEdits();
    // Ends the run of steps that merge: the next edit is a step of its own.
    void endMergeRun() { ++m_merge_run; }
    quint64 mergeRun() const { return m_merge_run; }

    // Steps of the property windows. A change of the template slot goes through the editing-state
    // door, as the project file does not keep it; a change that changes nothing is no step.
    void changeButton(int slot, const ButtonRecord& button, const QString& what, MergeKey merge = {},
                      const std::optional<std::array<ColorRef, kUserColors>>& user_colors = std::nullopt);
    void changeBargraph(int slot, const BargraphRecord& bargraph, const QString& what, MergeKey merge = {},
                        const std::optional<std::array<ColorRef, kUserColors>>& user_colors = std::nullopt);
    // The page fields that the settings window sets directly; the grid, the size and the bitmap
    // library have steps of their own.
    void changePage(const PageChoices& choices, const QString& what,
                    const std::optional<std::array<ColorRef, kUserColors>>& user_colors = std::nullopt);
    void changeUserColors(const std::array<ColorRef, kUserColors>& colors);
    void setGrid(int typed_x, int typed_y);
    void switchGridOff();
    void setPageSize(int typed_w, int typed_h);
    // Reads the bitmap library at `path` and names it in the page settings, as one step.
    std::optional<FileError> loadBitmapLibrary(const std::string& path);
    // Appends a new object made from slot `source` (the current one or the template) and makes it
    // current; false when the table is full.
    bool insertButtonFrom(int source);
    bool insertBargraphFrom(int source);
    void removeBargraph(int slot);

    // Tells the status bar that a value was not taken as typed.
    void report(const RuleNote& note) { noticeAll({note}); }
    // Tells the status bar why a field did not take what was typed.
    void report(const QString& text) { emit notice(text); }

    bool isSaved() const;
    // The window title with the "[*]" that stands for the unsaved mark: the program's name, and the
    // project's file name once one is named.
    QString title() const;
    // The project path as the file dialogs show it.
    QString projectPath() const;

    // Reads the project at `path`. Only a read that succeeds replaces the design, names the project,
    // clears the selection and empties the undo stack; one that fails changes nothing.
    LoadResult load(const std::string& path);
    // A read of a project file begun before the document was made (see `readProjectAhead`): the
    // next load of that path takes its design instead of reading the file again, if nothing has
    // changed the document since it was made and the file is still as it was read. Otherwise
    // the load reads the file as ever, with its messages.
    void expectLoad(std::future<ProjectReadAhead> ahead);
    // The design that the read begun beforehand gives once it is loaded, for a picture of it drawn
    // ahead of the load: a copy, finished as a load finishes it. None without such a read, when it
    // failed, or once the document has changed.
    std::unique_ptr<Design> readAheadDesign();
    // Reads the page's file again as one undo step named `what`: undo gives back the design as it
    // was, and the design counts as saved where the file's state is. A read that fails changes
    // nothing.
    LoadResult reload(const QString& what);
    // The user keeps the design over a page file that another program changed: that file counts as
    // seen, so that the next save replaces it without asking, and the design shows unsaved, as
    // the file no longer holds it.
    void keepOverChangedFile();
    // Reads the other pages' keys from the folder's defines file again, after another program
    // wrote it; announced when they changed.
    void readOtherPagesAgain();
    // Takes `opened` in place of the open one, as a load that succeeded does: the undo stack is
    // emptied and the design counts as saved.
    void adopt(std::unique_ptr<Design> opened);
    // Takes what the project file stores from `other` in place of the design's own, as one undo
    // step named `what`: the design shows unsaved, and undo gives it back as it was. The name, the
    // stamp and the other pages' keys stay; nothing is selected after it.
    void takeStoredData(const Design& other, const QString& what);
    // Names a new project at `path` that has no file yet; the design stays as it is.
    void nameProject(const std::string& path);
    // The open page's file was renamed to `path` in its folder: the design, its undo history and
    // its saved state stay.
    void renameProject(const std::string& path);
    // The open page's file was deleted: the design stays, without a name, unsaved, with its undo
    // history; its next save asks for a name.
    void forgetProjectName();
    // Writes the project file at `path` and its scripts beside it; `report`, when given, tells what
    // the save did. The design counts as saved when every file was written, and as unsaved when
    // only some were; a save refused before anything was written changes neither.
    std::optional<FileError> save(const std::string& path, SaveReport* report = nullptr);

signals:
    // Emitted after every change with what it touched; the canvas repaints on each.
    void changed(const vun::DesignUpdate& update);
    void titleChanged(const QString& title);
    void savedChanged(bool saved);
    // Emitted before anything changes the design or the selection: first a gesture in progress
    // ends, then a window applies the field being edited to the object it was filled from.
    void gestureEnding();
    void aboutToChange();
    // A value was not taken as typed; the status bar says what was stored.
    void notice(const QString& text);

private:
    void pushPatch(DesignPatch patch, const QString& what, StepFocus focus, MergeKey merge);
    // The patch's step: `patch` holds the state before, the design the state after.
    void pushStep(DesignPatch patch, const RuleStep& step);
    // Called by the commands once they are done or undone.
    Design& stepDesign() override { return *m_design; }
    void stepApplied(DesignUpdate update, StepFocus focus) override;
    void announce(const DesignUpdate& update);
    // The read begun beforehand, when it still applies: the load it gives, with the design adopted.
    std::optional<LoadResult> takeReadAhead(const std::string& path);
    // The read begun beforehand, waited for; null when there is none or it could not run.
    ProjectReadAhead* finishedReadAhead();
    // Whether a read begun beforehand went well and nothing has changed the document since.
    bool stillApplies(const ProjectReadAhead& ahead) const;
    void noticeAll(const std::vector<RuleNote>& notes);

    std::unique_ptr<Design> m_design;
    QUndoStack m_stack;
    bool m_committing = false;
    quint64 m_merge_run = 0;
    // How many changes have been announced; none means the design is still the one made at start.
    quint64 m_announced = 0;
    std::future<ProjectReadAhead> m_ahead;
    std::optional<ProjectReadAhead> m_ready;
};

// A button as the undo steps name it: its slot, and its name where it has one ("4 (light)").
QString stepButton(const ButtonRecord& button, int slot);

// The status bar's words for a value that a rule did not take as typed.
QString ruleNoteText(const RuleNote& note);

}  // namespace vun
