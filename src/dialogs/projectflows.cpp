// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/projectflows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <sys/stat.h>

#include <cerrno>

#include "codegen/pageoutputs.h"
#include "document/livecheck.h"
#include "preview/scriptprogram.h"

namespace vun {

QString errorText(const FileError& error) {
    return displayName(error.path) + QString::fromLocal8Bit(error.joint) +
           QString::fromLocal8Bit(error.reason);
}

ProjectFlows::ProjectFlows(DesignDocument& document, Prompts& prompts)
    : m_document(document), m_prompts(prompts) {}

void ProjectFlows::openAtStartup(QWidget* parent, const std::string& path) {
    // A name that no file has yet begins a new page: the design stays the empty page of the
    // start-up, not the cleared one that a read leaves, whose background is all but black.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
        if (!mayOpen(parent, path)) return;
        m_document.nameProject(path);
        lockPage(path);
        offerRecovery(parent, canonicalPath(path));
        return;
    }
    readProject(parent, path);
}

FlowOutcome ProjectFlows::saveFlow(QWidget* parent, SaveTarget target) {
    m_document.commitPendingEdits();
    if (target == SaveTarget::PageName && !m_document.design().project_title.empty())
        return writeProject(parent, m_document.design().project_path);
    const std::optional<QString> chosen = m_prompts.chooseSaveFile(parent, m_document.projectPath());
    if (!chosen) return FlowOutcome::Cancelled;
    return writeProject(parent, pathBytes(*chosen));
}

FlowOutcome ProjectFlows::writeProject(QWidget* parent, const std::string& path) {
    const QString name = displayName(fileNameOf(path));
    if (const std::optional<std::string> fault = labelFault(pageName(path))) {
        const Question question{
            tr("%1: %2. Save anyway?").arg(name, checkWord(*fault)), {tr("&Save"), tr("Cancel")}, 1, 1};
        if (m_prompts.ask(parent, question) != 0) return FlowOutcome::Cancelled;
    }
    if (changedOnDisk(m_document.design(), path)) {
        switch (m_prompts.confirmOverwriteChanged(parent, name)) {
            case OverwriteAnswer::Overwrite:
                break;
            case OverwriteAnswer::SaveAs:
                return saveFlow(parent, SaveTarget::AskUser);
            case OverwriteAnswer::Cancel:
                return FlowOutcome::Cancelled;
        }
    }
    SaveReport report;
    const auto error = m_document.save(path, &report);
    for (const std::string& warning : takeFolderLockWarnings())
        m_prompts.warn(parent, QString::fromLocal8Bit(warning));
    if (error) {
        m_prompts.warn(parent, errorText(*error));
        return FlowOutcome::Failed;
    }
    lockPage(path);
    if (report.page_name_lossy)
        m_prompts.inform(parent,
                         displayName(path) + QStringLiteral(": ") + QString::fromUtf8(kLossyPageName));
    emit projectFileUsed(
        path, tr("Saved %1 and its %n scripts", nullptr, report.scripts).arg(displayName(fileNameOf(path))));
    return FlowOutcome::Done;
}

FlowOutcome ProjectFlows::loadFlow(QWidget* parent) {
    m_document.commitPendingEdits();
    if (const FlowOutcome asked = offerToSave(parent); asked != FlowOutcome::Done) return asked;
    const std::optional<QString> chosen = m_prompts.chooseOpenFile(parent, m_document.projectPath());
    if (!chosen) return FlowOutcome::Cancelled;
    return readProject(parent, pathBytes(*chosen));
}

FlowOutcome ProjectFlows::openFlow(QWidget* parent, const std::string& path) {
    m_document.commitPendingEdits();
    if (const FlowOutcome asked = offerToSave(parent); asked != FlowOutcome::Done) return asked;
    return readProject(parent, path);
}

FlowOutcome ProjectFlows::newFlow(QWidget* parent) {
    m_document.commitPendingEdits();
    if (const FlowOutcome asked = offerToSave(parent); asked != FlowOutcome::Done) return asked;
    auto fresh = std::make_unique<Design>();
    initDesign(*fresh);
    m_document.adopt(std::move(fresh));
    lockPage({});
    return FlowOutcome::Done;
}

FlowOutcome ProjectFlows::offerToSave(QWidget* parent) {
    m_document.commitPendingEdits();
    if (m_document.isSaved()) return FlowOutcome::Done;
    switch (m_prompts.askSaveChanges(parent)) {
        case SaveAnswer::No:
            if (m_keeper != nullptr) m_keeper->discard();
            return FlowOutcome::Done;
        case SaveAnswer::Cancel:
            return FlowOutcome::Cancelled;
        case SaveAnswer::Yes:
            break;
    }
    return saveFlow(parent, SaveTarget::PageName);
}

FlowOutcome ProjectFlows::readProject(QWidget* parent, const std::string& path) {
    if (!mayOpen(parent, path)) return FlowOutcome::Cancelled;
    const LoadResult result = m_document.load(path);
    if (!tellLoad(parent, path, result)) return FlowOutcome::Failed;
    lockPage(path);
    emit projectFileUsed(path, tr("Opened %1").arg(displayName(fileNameOf(path))));
    offerRecovery(parent, m_locked);
    return FlowOutcome::Done;
}

FlowOutcome ProjectFlows::reloadFlow(QWidget* parent) {
    m_document.commitPendingEdits();
    const std::string path = m_document.design().project_path;
    if (m_document.design().project_title.empty()) return FlowOutcome::Cancelled;
    const LoadResult result = m_document.reload(tr("Reload from Disk"));
    if (!tellLoad(parent, path, result)) return FlowOutcome::Failed;
    emit projectFileUsed(path, tr("Reloaded %1").arg(displayName(fileNameOf(path))));
    return FlowOutcome::Done;
}

bool ProjectFlows::tellLoad(QWidget* parent, const std::string& path, const LoadResult& result) {
    const ProjectReadResult& project = result.project;
    // A read that failed changed nothing: the design that was open stays, with its name.
    if (project.status == ProjectReadResult::Status::WrongVersion) {
        m_prompts.warn(parent, QString::fromUtf8(kWrongVersion));
        return false;
    }
    if (project.status == ProjectReadResult::Status::CannotOpen) {
        m_prompts.warn(parent, errorText(FileError{path, project.reason, project.error_number}));
        return false;
    }
    QStringList warnings;
    if (const std::string unread = project.countWarning(); !unread.empty())
        warnings << displayName(path) + QStringLiteral(": ") + QString::fromStdString(unread);
    if (result.bitmap_library)
        warnings << errorText(*result.bitmap_library) + QLatin1Char('\n') +
                        tr("The page is shown without its bitmaps.");
    if (!result.defines_damage.empty()) {
        QStringList notes;
        for (const std::string& note : result.defines_damage) notes << QString::fromLocal8Bit(note);
        warnings << notes.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                        tr("A save keeps the old file as %1~.").arg(QString::fromLatin1(kDefinesFileName));
    }
    if (!warnings.isEmpty()) m_prompts.warn(parent, warnings.join(QStringLiteral("\n\n")));
    return true;
}

void ProjectFlows::setRecovery(const RecoveryStore* store, RecoveryKeeper* keeper) {
    m_store = store;
    m_keeper = keeper;
}

bool ProjectFlows::mayOpen(QWidget* parent, const std::string& path) {
    if (m_store == nullptr) return true;
    const std::string page = canonicalPath(path);
    const std::optional<PageHolder> holder = page == m_locked ? std::nullopt : m_store->otherHolder(page);
    if (!holder) return true;
    const Question question{tr("%1 is open in another VUN-Design window (process %2). Open it anyway?")
                                .arg(displayName(fileNameOf(path)))
                                .arg(holder->pid),
                            {tr("&Open"), tr("Cancel")},
                            1,
                            1};
    return m_prompts.ask(parent, question) == 0;
}

void ProjectFlows::lockPage(const std::string& path) {
    if (m_store == nullptr) return;
    const std::string page = path.empty() ? std::string() : canonicalPath(path);
    if (page == m_locked) return;
    if (!m_locked.empty()) m_store->unlock(m_locked);
    m_locked = page;
    // A lock that cannot be written only leaves the other designers untold; the page opens.
    if (!m_locked.empty()) m_store->lock(m_locked);
}

void ProjectFlows::releasePage() {
    if (m_keeper != nullptr) m_keeper->discard();
    lockPage({});
}

void ProjectFlows::offerUnnamedRecovery(QWidget* parent) {
    offerRecovery(parent, {});
}

void ProjectFlows::offerRecovery(QWidget* parent, const std::string& page) {
    if (m_store == nullptr) return;
    const RecoveryStore::Found found = m_store->leftBehind(page);
    for (const FileError& error : found.unreadable)
        m_prompts.warn(
            parent,
            tr("A recovery copy of unsaved changes cannot be read; it is kept: %1").arg(errorText(error)));
    if (found.copies.empty()) return;
    const RecoveryCopy& copy = found.copies.front();
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(copy.info.time_ms);
    const QString time = when.date() == QDate::currentDate() ? when.toString(QStringLiteral("HH:mm"))
                                                             : QLocale().toString(when, QLocale::ShortFormat);
    const QString name = page.empty() ? tr("A page without a name") : displayName(fileNameOf(page));
    QString text = tr("%1 has changes from %2 that were never saved. Restore them?").arg(name, time);
    if (!page.empty() && copy.info.stamp != m_document.design().project_stamp)
        text +=
            QStringLiteral("\n\n") +
            tr("The file was changed on disk since then: restored, the changes replace what is in it now.");
    switch (m_prompts.ask(parent, {text, {tr("Restore"), tr("&Discard"), tr("Not Now")}, 0, 2})) {
        case 0:
            restore(parent, copy);
            break;
        case 1:
            m_store->discard(copy);
            break;
        default:
            break;
    }
}

void ProjectFlows::restore(QWidget* parent, const RecoveryCopy& copy) {
    std::string text;
    auto recovered = std::make_unique<Design>(m_document.design());
    const Design& open = m_document.design();
    // Read beside the page, so that the bitmap library it names is found where the page's is.
    const std::string beside = open.project_title.empty() ? std::string("untitled.vun") : open.project_path;
    std::optional<FileError> error = m_store->readDesign(copy, text);
    if (!error) {
        const LoadResult result = loadProjectText(*recovered, beside, text, open.project_stamp);
        if (!result.ok())
            error = FileError{copy.design_path, result.project.reason, result.project.error_number};
    }
    if (error) {
        m_prompts.warn(
            parent,
            tr("A recovery copy of unsaved changes cannot be read; it is kept: %1").arg(errorText(*error)));
        return;
    }
    m_document.takeStoredData(*recovered, tr("Restore Unsaved Changes"));
    // This designer's own copy holds the changes before the one left behind goes.
    if (m_keeper != nullptr) m_keeper->flush();
    m_store->discard(copy);
}

}  // namespace vun
