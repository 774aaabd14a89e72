// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/diskwatch.h"

#include <QFileInfo>
#include <QStringList>

#include "codegen/definesfile.h"
#include "document/filenames.h"
#include "files/atomicfile.h"
#include "project/pagefolder.h"
#include "project/projectload.h"

namespace vun {

DiskWatch::DiskWatch(DesignDocument& document, QObject* parent) : QObject(parent), m_document(document) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatch::check);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&document, &DesignDocument::changed, this, [this](const DesignUpdate& update) {
        if (update.what & DesignChange::Name) follow();
    });
    follow();
}

void DiskWatch::follow() {
    const Design& d = m_document.design();
    const std::string page = d.project_title.empty() ? std::string() : d.project_path;
    if (page != m_page) {
        m_page = page;
        m_defines = page.empty() ? std::string() : definesFilePath(page);
        m_defines_stamp = m_defines.empty() ? FileStamp{} : fileStamp(m_defines);
        if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
        if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
        // The folder tells of files renamed into it, which is how saves replace the page and the
        // defines file, and of a page file that comes back after it was gone.
        if (!m_page.empty()) watch(qtPath(pageFolderOf(m_page)));
    }
    check();
}

void DiskWatch::watch(const QString& path) {
    if (!m_watcher.files().contains(path) && !m_watcher.directories().contains(path) &&
        QFileInfo::exists(path))
        m_watcher.addPath(path);
}

void DiskWatch::check() {
    m_settle.stop();
    if (m_page.empty()) {
        if (m_told) {
            m_told.reset();
            emit pageChangeSettled();
        }
        return;
    }
    // A file replaced by a rename is a new file: the watch of the one it replaced has gone with it.
    watch(qtPath(m_page));
    watch(qtPath(m_defines));

    const Design& d = m_document.design();
    if (changedOnDisk(d, m_page)) {
        const FileStamp now = fileStamp(m_page);
        if (m_told != now) {
            m_told = now;
            emit pageChangedOnDisk(displayName(d.project_title));
        }
    } else if (m_told) {
        m_told.reset();
        emit pageChangeSettled();
    }

    const FileStamp defines = fileStamp(m_defines);
    if (defines != m_defines_stamp) {
        m_defines_stamp = defines;
        m_document.readOtherPagesAgain();
    }
}

void DiskWatch::keepMine() {
    m_document.keepOverChangedFile();
    check();
}

}  // namespace vun
