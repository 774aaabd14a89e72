// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>

#include <string>

#include "dialogs/prompts.h"
#include "document/designdocument.h"
#include "document/filenames.h"
#include "document/recovery.h"

class QWidget;

namespace vun {

// How a flow that may touch the user's work ended: Done lets the caller go on.
enum class FlowOutcome { Done, Cancelled, Failed };

// Where a save writes: under the page's name when it has one (Save), or wherever the user
// chooses (Save As, and "Store" of the selection window).
enum class SaveTarget { PageName, AskUser };

// The save, load and new-page flows and the question about unsaved changes, with their dialogs
// and messages. It tells which project file a flow read or wrote, for the recent files and the
// status bar.
class ProjectFlows : public QObject {
    Q_OBJECT

public:
    ProjectFlows(DesignDocument& document, Prompts& prompts);

    // The recovery of unsaved work: with it the flows mark the open page with a lock, ask before
    // opening a page that another designer has open, offer the changes that a designer which
    // stopped left of a page, and let the copy go when the user lets the changes go.
    void setRecovery(const RecoveryStore* store, RecoveryKeeper* keeper);
    // At a start without a page: offers the changes of a page without a name that a designer left.
    void offerUnnamedRecovery(QWidget* parent);
    // The end of a run that lost nothing: the copy of the changes and the page's lock go.
    void releasePage();
    // Any other end of the run: the page's lock goes, a copy of unsaved changes stays.
    void unlockPage() { lockPage({}); }

    // Opens the project named on the command line. A path that does not exist yet names the new
    // page without a message; its first save creates the file.
    void openAtStartup(QWidget* parent, const std::string& path);
    // Saves the design and its scripts; asks for a file name unless `target` is the page's name
    // and the page has one.
    FlowOutcome saveFlow(QWidget* parent, SaveTarget target = SaveTarget::AskUser);
    // Offers to save unsaved changes, asks for a project file and reads it.
    FlowOutcome loadFlow(QWidget* parent);
    // The load flow for a file that is already chosen (a recent file, a dropped file).
    FlowOutcome openFlow(QWidget* parent, const std::string& path);
    // Reads the open page's file again, after another program changed it, as one undo step.
    FlowOutcome reloadFlow(QWidget* parent);
    // Offers to save unsaved changes, then starts again with the start-up page, without a name.
    FlowOutcome newFlow(QWidget* parent);
    // Asks "Änderungen speichern ?" when the design has unsaved changes and saves on Yes as Save
    // does. Done when nothing is lost by going on: no changes, No, or Yes and a successful save.
    FlowOutcome offerToSave(QWidget* parent);

signals:
    // A project file was read or written at `path`; `status` says so in a few words.
    void projectFileUsed(const std::string& path, const QString& status);

private:
    FlowOutcome writeProject(QWidget* parent, const std::string& path);
    FlowOutcome readProject(QWidget* parent, const std::string& path);
    // Tells what a read of the project at `path` could not do; false when it read nothing.
    bool tellLoad(QWidget* parent, const std::string& path, const LoadResult& result);
    // False when the page is open in another designer and the user does not open it anyway.
    bool mayOpen(QWidget* parent, const std::string& path);
    // Moves this designer's lock to the page at `path` (none: the design has no name).
    void lockPage(const std::string& path);
    void offerRecovery(QWidget* parent, const std::string& page);
    void restore(QWidget* parent, const RecoveryCopy& copy);

    DesignDocument& m_document;
    Prompts& m_prompts;
    const RecoveryStore* m_store = nullptr;
    RecoveryKeeper* m_keeper = nullptr;
    // The canonical path of the page this designer has locked, empty while none.
    std::string m_locked;
};

// A file error as the designer's messages show it: the file and the system's reason.
QString errorText(const FileError& error);

}  // namespace vun
