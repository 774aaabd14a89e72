// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFlags>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/prompts.h"
#include "edit/designpatch.h"
#include "edit/editresult.h"
#include "edit/keyboardediting.h"
#include "edit/styleclipboard.h"
#include "edit/windowrules.h"
#include "files/atomicfile.h"
#include "model/design.h"
#include "project/projectload.h"

namespace vun {

// What a change of the design touched, so that every window refreshes only what it shows.
enum class DesignChange {
    Objects = 0x1,    // buttons or bargraphs: positions, sizes, styles, texts, counts
    Selection = 0x2,  // the current or dragged object
    Page = 0x4,       // page settings other than the size: grid, background, panel, library
    PageSize = 0x8,   // the page size, and with it the canvas size
};
Q_DECLARE_FLAGS(DesignChanges, DesignChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(DesignChanges)

inline constexpr DesignChanges kWholeDesign =
    DesignChange::Objects | DesignChange::Selection | DesignChange::Page | DesignChange::PageSize;

// Which object an undo step makes current once it is done or undone.
struct StepFocus {
    enum class Kind { Keep, None, Button, Bargraph };
    Kind kind = Kind::Keep;
    int slot = 0;
};

// Steps of one gesture that merge into one undo step: the same kind of step on the same slot, in
// one run that a focus change or another step ends.
enum class MergeKind { None = -1, CursorKeys = 1, Typing, SizeButtons, PreviewButtons };
struct MergeKey {
    MergeKind kind = MergeKind::None;
    int slot = 0;
    quint64 run = 0;
};

// The editing state that is not stored and not undone: what is selected and dragged, the
// template slots that "insert" copies, and the style clipboard. It changes through its own door.
struct EditingState {
    int& cur_button;
    int& cur_bargraph;
    ButtonRecord& template_button;
    BargraphRecord& template_bargraph;
};

// What the colour chooser gave: the colour, nothing on Cancel, and the user colours after it.
struct ColorChoice {
    std::optional<ColorRef> color;
    std::array<ColorRef, kUserColors> user_colors{};
};

// The one design of the designer. Every change of what the project file stores goes in as an undo
// command through `push`; the editing state changes through `changeEditingState`. It marks the
// design unsaved as the undo stack leaves its clean state, and every change it announces makes the
// canvas repaint and the tool windows refresh what they show.
class DesignDocument : public QObject {
    Q_OBJECT

public:
    explicit DesignDocument(QObject* parent = nullptr);
    ~DesignDocument() override;

    const Design& design() const { return *m_design; }
    const StyleClipboard& styleClipboard() const { return m_clipboard; }
    QUndoStack& undoStack() { return m_stack; }

    // The door for stored data: the command is done at once and becomes the next undo step. Fields
    // being edited and a drag in progress are committed first.
    void push(QUndoCommand* command);
    // The door for the editing state; announced as `what`, never an undo step.
    void changeEditingState(const std::function<void(EditingState&)>& change,
                            DesignChanges what = DesignChange::Selection);
    void undo();
    void redo();
    // Asks every window to apply the field being edited, and ends a drag in progress, as every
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
    void changePage(const PageSettings& page, const QString& what,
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
    // The button operations of the Delete, G, S and W keys, shared with the button window.
    EditResult removeCurrentButton();
    EditResult takeStyleAndSize();
    EditResult giveStyle();
    EditResult giveSize();

    // The canvas's mouse and keys: each runs its editing rule; a drag shows its steps at once
    // and becomes one undo step on release.
    EditResult pressLeft(int mx, int my);
    EditResult pressRight(int mx, int my);
    EditResult moveMouse(int mx, int my);
    EditResult releaseLeft();
    EditResult releaseRight();
    EditResult pressKey(EditKey key, bool shift);

    // Tells the status bar that a value was not taken as typed.
    void report(const RuleNote& note) { noticeAll({note}); }

    // Opens the colour chooser on `initial` with the design's 16 user colours.
    ColorChoice chooseColor(Prompts& prompts, QWidget* parent, ColorRef initial) const;

    bool isSaved() const;
    // The window title with the "[*]" that stands for the unsaved mark: the program's name, and the
    // project's file name once one is named.
    QString title() const;
    // The project path as the file dialogs show it.
    QString projectPath() const;

    // Reads the project at `path`. Only a read that succeeds replaces the design, names the project,
    // clears the selection and empties the undo stack; one that fails changes nothing.
    LoadResult load(const std::string& path);
    // Takes `opened` in place of the open one, as a load that succeeded does: the undo stack is
    // emptied and the design counts as saved.
    void adopt(std::unique_ptr<Design> opened);
    // Names a new project at `path` that has no file yet; the design stays as it is.
    void nameProject(const std::string& path);
    // Writes the project file at `path` and its scripts beside it. The design counts as saved only
    // when every file was written.
    std::optional<FileError> save(const std::string& path);

signals:
    // Emitted after every change; the canvas repaints on each.
    void changed(vun::DesignChanges what);
    void titleChanged(const QString& title);
    void savedChanged(bool saved);
    // Emitted before anything changes the design or the selection: a window applies the field being
    // edited to the object it was filled from.
    void aboutToChange();
    // A value was not taken as typed; the status bar says what was stored.
    void notice(const QString& text);

private:
    friend class DesignCommand;

    // Runs `rule` on the parts of the design that `scope` names and pushes what it changed as one
    // step named `what`; the editing state that the rule changes stays as it left it.
    template <typename Rule>
    bool record(const QString& what, const EditScope& scope, StepFocus focus, MergeKey merge, Rule&& rule);
    void pushPatch(DesignPatch patch, const QString& what, StepFocus focus, MergeKey merge);
    // Called by the commands once they are done or undone.
    void stepApplied(DesignChanges what, StepFocus focus);
    void finishDrag();
    EditResult giveFromClipboard(const QString& what, void (*copy)(const StyleClipboard&, ButtonRecord&));
    void announce(DesignChanges what);
    void noticeAll(const std::vector<RuleNote>& notes);

    std::unique_ptr<Design> m_design;
    StyleClipboard m_clipboard;
    QUndoStack m_stack;
    // The dragged object's record as it was at the press, while a drag goes on.
    std::optional<DesignPatch> m_drag;
    StepFocus m_drag_focus;
    // A left press that picked, or a save that failed, marks the design unsaved until the next
    // save or load.
    bool m_marked_unsaved = false;
    bool m_committing = false;
    quint64 m_merge_run = 0;
    QString m_title;
    bool m_saved = true;
};

// The status bar's words for a value that a rule did not take as typed.
QString ruleNoteText(const RuleNote& note);

}  // namespace vun
