// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/fileerror.h"
#include "model/filestamp.h"

namespace vun {

class DesignDocument;

// What the small file beside a recovery copy tells: the page it belongs to (empty for a page
// without a name), the stamp of the page's file when the design was opened, when the copy was
// written and by which process on which host, and when that process started (0: not known), so
// that a process id used again by another program does not count as the designer that wrote it.
struct RecoveryInfo {
    std::string page_path;
    FileStamp stamp;
    std::int64_t time_ms = 0;  // since the epoch
    std::int64_t pid = 0;
    std::string host;
    std::int64_t started = 0;
};

// A recovery copy on disk: the design in the project file format and its info beside it.
struct RecoveryCopy {
    std::string design_path;
    std::string info_path;
    RecoveryInfo info;
};

// The designer that has a page open, as its lock tells.
struct PageHolder {
    std::int64_t pid = 0;
    std::string host;
    std::int64_t started = 0;
};

// The recovery copies of unsaved designs and the locks of open pages, in one folder. Each process
// keeps its own copy and lock of a page, named from a hash of the page's absolute path and the
// process id ("untitled" instead of the hash for a page without a name), so that two designers on
// one page never write over each other's copy and a copy left by one that stopped stays until the
// user decides on it.
class RecoveryStore {
public:
    explicit RecoveryStore(std::string folder) : m_folder(std::move(folder)) {}

    // The user's data location of the program, and "recovery" in it.
    static std::string defaultFolder();
    const std::string& folder() const { return m_folder; }

    // Writes this process's copy of the page at `page_path` (empty: a page without a name), the
    // copy first and then its info, each atomically.
    std::optional<FileError> write(std::string_view text, const RecoveryInfo& info) const;
    // Removes this process's copy of the page, if there is one.
    void remove(const std::string& page_path) const;

    // The copies of the page that processes left which no longer run on this host, newest first.
    // Copies that cannot be read are listed in `unreadable`, and stay where they are.
    struct Found {
        std::vector<RecoveryCopy> copies;
        std::vector<FileError> unreadable;
    };
    Found leftBehind(const std::string& page_path) const;
    // The design text of a copy.
    std::optional<FileError> readDesign(const RecoveryCopy& copy, std::string& text) const;
    // Removes a copy and its info.
    void discard(const RecoveryCopy& copy) const;

    // Marks the page as open in this process, and takes the mark away.
    std::optional<FileError> lock(const std::string& page_path) const;
    void unlock(const std::string& page_path) const;
    // Another designer that runs on this host and has the page open.
    std::optional<PageHolder> otherHolder(const std::string& page_path) const;

    // This process and host, as copies and locks name them.
    static std::int64_t processId();
    static std::string hostName();
    // When the process `pid` started, in the system's clock ticks since boot; 0 when that cannot
    // be read.
    static std::int64_t processStart(std::int64_t pid);
    // Whether the process `pid` runs on this host, which only a process of `host` can, and is the
    // one that started at `started` (0: any).
    static bool isRunning(std::int64_t pid, const std::string& host, std::int64_t started = 0);

private:
    std::string ownStem(const std::string& page_path) const;

    std::string m_folder;
};

// Keeps the recovery copy of the document's design while it has unsaved changes: written at most
// `idle` after the last change and at least every `longest` during a long run of changes, from a
// copy of the project text on a thread of its own, so the canvas never waits for the disk. It
// removes the copy when the design is saved again (a save, a load, undo back to the saved state)
// and when told to.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr int kIdleMs = 2000;
    static constexpr int kLongestMs = 10000;

    RecoveryKeeper(DesignDocument& document, const RecoveryStore& store, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Removes the design's copy: the user let the changes go ("No" to saving them, a clean exit).
    void discard();
    // Writes the copy now if the design has changes that it does not hold, and waits for the disk.
    void flush();
    // Waits until every write and removal asked for has reached the disk.
    void waitForDisk();
    void setDelays(int idle_ms, int longest_ms);
    // The page whose copy the keeper writes, as the store names it: empty for a page without a name.
    std::string pagePath() const;

signals:
    // A copy could not be written: said once until a write succeeds again.
    void notice(const QString& text);

private:
    void designChanged();
    void cleanChanged(bool clean);
    void writeCopy();
    void written(const std::optional<FileError>& error);
    void removeCopy();

    DesignDocument& m_document;
    const RecoveryStore& m_store;
    QTimer m_idle;
    QTimer m_longest;
    QThreadPool m_disk;
    // The page of the copy on disk, when there is one.
    std::optional<std::string> m_on_disk;
    bool m_reported = false;
};

}  // namespace vun
