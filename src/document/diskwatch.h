// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <optional>
#include <string>

#include "document/designdocument.h"
#include "model/filestamp.h"

namespace vun {

// Watches the open page's file and its folder's defines file for what other programs write there.
// A page file that is no longer the one the design read or wrote is told once for each new
// state of it; a defines file that changed is read again, so that the other pages' keys are the
// ones saved there now. The designer's own saves replace both files by a rename: the watch follows
// the new file and, its stamp being the one the design knows, says nothing.
class DiskWatch : public QObject {
    Q_OBJECT

public:
    // How long a change waits for the writes that come with it.
    static constexpr int kSettleMs = 150;

    explicit DiskWatch(DesignDocument& document, QObject* parent = nullptr);

    // Whether the page's file was changed by another program and the user has not answered yet.
    bool pageChanged() const { return m_told.has_value(); }
    // "Keep Mine": the design stays as it is over the changed file, see DesignDocument.
    void keepMine();
    // Looks at the files at once, as a change of them that has settled does.
    void check();

signals:
    // Another program changed the page's file; its name as the windows show it.
    void pageChangedOnDisk(const QString& file_name);
    // The page's file is again the one the design knows (reloaded, kept, saved over, another page).
    void pageChangeSettled();

private:
    void follow();
    void watch(const QString& path);

    DesignDocument& m_document;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::string m_page;
    std::string m_defines;
    FileStamp m_defines_stamp;
    // The stamp of the page's file that was last told about.
    std::optional<FileStamp> m_told;
};

}  // namespace vun
