// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/folderpages.h"

#include <QFile>
#include <QStringList>

#include "document/filenames.h"
#include "files/atomicfile.h"
#include "project/projectload.h"
#include "render/pagepainter.h"

namespace vun {

// What one listing found: the pages, and the designs of the pages whose thumbnails are not kept.
struct FolderPages::Job {
    std::string folder;
    std::map<std::string, FileStamp> kept;
    PageFolder listing;
    std::vector<std::pair<std::string, std::shared_ptr<Design>>> designs;
};

QImage pageThumbnail(const Design& design, int size) {
    const QImage page = pagePicture(design, canvasPicture(design, std::nullopt, PaintView::Panel));
    if (page.isNull()) return page;
    return page.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

FolderPages::FolderPages(QObject* parent) : QObject(parent) {
    m_pool.setMaxThreadCount(1);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FolderPages::startListing);
    m_draw.setInterval(0);
    connect(&m_draw, &QTimer::timeout, this, &FolderPages::drawNext);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
}

FolderPages::~FolderPages() {
    m_pool.waitForDone();
}

void FolderPages::setFolder(const std::string& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    m_listing = PageFolder{};
    m_listed = false;
    m_to_draw.clear();
    m_draw.stop();
    if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    ++m_generation;
    emit listingChanged();
    if (!m_folder.empty()) startListing();
}

void FolderPages::refresh() {
    m_settle.stop();
    startListing();
}

QImage FolderPages::thumbnail(const std::string& path) const {
    const auto found = m_thumbnails.find(path);
    return found == m_thumbnails.end() ? QImage() : found->second.image;
}

void FolderPages::startListing() {
    if (m_folder.empty()) return;
    if (m_running) {
        m_again = true;
        return;
    }
    m_running = true;
    auto job = std::make_shared<Job>();
    job->folder = m_folder;
    for (const auto& [path, drawn] : m_thumbnails) job->kept[path] = drawn.stamp;
    const std::uint64_t generation = m_generation;
    m_pool.start([this, job, generation] {
        readPageFolder(job->folder, job->listing);
        for (const FolderPage& page : job->listing.pages) {
            if (page.unreadable) continue;
            const auto kept = job->kept.find(page.path);
            if (kept != job->kept.end() && kept->second == page.stamp) continue;
            std::string text;
            FileStamp stamp;
            if (readWholeFile(page.path, text, kLargestTextFile, &stamp)) continue;
            auto design = std::make_shared<Design>();
            initDesign(*design);
            if (loadProjectText(*design, page.path, text, stamp).ok())
                job->designs.emplace_back(page.path, design);
        }
        QMetaObject::invokeMethod(
            this, [this, job, generation] { takeListing(generation, job); }, Qt::QueuedConnection);
    });
}

void FolderPages::takeListing(std::uint64_t generation, const std::shared_ptr<Job>& job) {
    m_running = false;
    if (generation == m_generation) {
        m_listing = std::move(job->listing);
        m_listed = true;
        // Thumbnails of pages that are gone or changed are dropped; the changed are drawn anew.
        std::erase_if(m_thumbnails, [&](const auto& kept) {
            const FolderPage* page = m_listing.find(fileNameOf(kept.first));
            return page == nullptr || page->stamp != kept.second.stamp;
        });
        for (auto& design : job->designs) m_to_draw.push_back(std::move(design));
        if (!m_to_draw.empty()) m_draw.start();
        watch();
        emit listingChanged();
    }
    if (m_again) {
        m_again = false;
        startListing();
    }
}

void FolderPages::drawNext() {
    if (m_to_draw.empty()) {
        m_draw.stop();
        return;
    }
    auto [path, design] = std::move(m_to_draw.front());
    m_to_draw.pop_front();
    m_thumbnails[path] = Drawn{design->project_stamp, pageThumbnail(*design)};
    emit thumbnailChanged(qtPath(path));
}

// The folder and each of its pages: a save renames into the folder, an editor may write a page in
// place.
void FolderPages::watch() {
    QStringList paths{qtPath(m_folder)};
    for (const FolderPage& page : m_listing.pages) paths << qtPath(page.path);
    QStringList added;
    for (const QString& path : paths)
        if (!m_watcher.files().contains(path) && !m_watcher.directories().contains(path)) added << path;
    if (!added.isEmpty()) m_watcher.addPaths(added);
}

}  // namespace vun
