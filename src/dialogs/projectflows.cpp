// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/projectflows.h"

#include <QCoreApplication>
#include <QStringList>

#include <sys/stat.h>

#include <cerrno>

#include "codegen/pageoutputs.h"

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
        m_document.nameProject(path);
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
    if (changedOnDisk(m_document.design(), path) &&
        !m_prompts.confirmOverwriteChanged(parent, displayName(fileNameOf(path))))
        return FlowOutcome::Cancelled;
    SaveReport report;
    const auto error = m_document.save(path, &report);
    for (const std::string& warning : takeFolderLockWarnings())
        m_prompts.warn(parent, QString::fromLocal8Bit(warning));
    if (error) {
        m_prompts.warn(parent, errorText(*error));
        return FlowOutcome::Failed;
    }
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
    readProject(parent, pathBytes(*chosen));
    return FlowOutcome::Done;
}

FlowOutcome ProjectFlows::openFlow(QWidget* parent, const std::string& path) {
    m_document.commitPendingEdits();
    if (const FlowOutcome asked = offerToSave(parent); asked != FlowOutcome::Done) return asked;
    readProject(parent, path);
    return FlowOutcome::Done;
}

FlowOutcome ProjectFlows::newFlow(QWidget* parent) {
    m_document.commitPendingEdits();
    if (const FlowOutcome asked = offerToSave(parent); asked != FlowOutcome::Done) return asked;
    auto fresh = std::make_unique<Design>();
    initDesign(*fresh);
    m_document.adopt(std::move(fresh));
    return FlowOutcome::Done;
}

FlowOutcome ProjectFlows::offerToSave(QWidget* parent) {
    m_document.commitPendingEdits();
    if (m_document.isSaved()) return FlowOutcome::Done;
    switch (m_prompts.askSaveChanges(parent)) {
        case SaveAnswer::No:
            return FlowOutcome::Done;
        case SaveAnswer::Cancel:
            return FlowOutcome::Cancelled;
        case SaveAnswer::Yes:
            break;
    }
    return saveFlow(parent, SaveTarget::PageName);
}

void ProjectFlows::readProject(QWidget* parent, const std::string& path) {
    const LoadResult result = m_document.load(path);
    const ProjectReadResult& project = result.project;
    // A read that failed changed nothing: the design that was open stays, with its name.
    if (project.status == ProjectReadResult::Status::WrongVersion) {
        m_prompts.warn(parent, QString::fromUtf8(kWrongVersion));
        return;
    }
    if (project.status == ProjectReadResult::Status::CannotOpen) {
        m_prompts.warn(parent, errorText(FileError{path, project.reason, project.error_number}));
        return;
    }
    QStringList warnings;
    if (const std::string unread = project.countWarning(); !unread.empty())
        warnings << displayName(path) + QStringLiteral(": ") + QString::fromStdString(unread);
    if (result.bitmap_library)
        warnings << errorText(*result.bitmap_library) + QLatin1Char('\n') +
                        tr("The page is shown without its bitmaps.");
    if (!warnings.isEmpty()) m_prompts.warn(parent, warnings.join(QStringLiteral("\n\n")));
    emit projectFileUsed(path, tr("Opened %1").arg(displayName(fileNameOf(path))));
}

}  // namespace vun
