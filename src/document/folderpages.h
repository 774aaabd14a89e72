// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFileSystemWatcher>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "project/pagefolder.h"

namespace vun {

// The pages of one folder for the designer: listed and checked in a worker thread, and listed
// again as soon as the folder changes on disk, by this program or another. Each page has a
// thumbnail of the page as the panel shows it, kept per file stamp; thumbnails are drawn on this
// thread, one page a turn of the event loop, since the page painter's caches serve the canvas too.
class FolderPages : public QObject {
    Q_OBJECT

public:
    // The longer side of a thumbnail, in pixels.
    static constexpr int kThumbnailSize = 96;
    // How long a change of the folder waits for the changes that come with it.
    static constexpr int kSettleMs = 150;

    explicit FolderPages(QObject* parent = nullptr);
    ~FolderPages() override;

    // Follows `folder` from now on (the same folder again changes nothing); "" follows none.
    void setFolder(const std::string& folder);
    const std::string& folder() const { return m_folder; }
    // The last listing of the folder; empty until the first is done.
    const PageFolder& listing() const { return m_listing; }
    bool listed() const { return m_listed; }
    // Lists the folder again at once, as after an operation of this program on it.
    void refresh();
    // The thumbnail of the page at `path`; null while it is not drawn.
    QImage thumbnail(const std::string& path) const;

signals:
    void listingChanged();
    void thumbnailChanged(const QString& path);

private:
    struct Drawn {
        FileStamp stamp;
        QImage image;
    };
    struct Job;
    void startListing();
    void takeListing(std::uint64_t generation, const std::shared_ptr<Job>& job);
    void drawNext();
    void watch();

    std::string m_folder;
    PageFolder m_listing;
    bool m_listed = false;
    std::uint64_t m_generation = 0;
    bool m_running = false;
    bool m_again = false;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_draw;
    std::map<std::string, Drawn> m_thumbnails;
    std::deque<std::pair<std::string, std::shared_ptr<Design>>> m_to_draw;
    // The worker; the last member, so that its job ends before the rest goes.
    QThreadPool m_pool;
};

// A thumbnail of the design as the panel shows it, its longer side `size` pixels at most.
QImage pageThumbnail(const Design& design, int size = FolderPages::kThumbnailSize);

}  // namespace vun
