// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "files/fileerror.h"

namespace vun {

// The advisory lock on a folder that every save into it holds while it writes there, so that saves
// side by side, by any program of this system, take turns: each reads the files that the folder's
// pages share and replaces them before the next one reads them.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the lock is held; a folder on a file system without locks is open but not held.
    bool held() const { return m_held; }
    // The open folder, for syncing it; -1 when it could not be opened.
    int folderFd() const { return m_fd; }

    // Takes the lock of `folder`, waiting for another save at most `folderLockWait()`. The error
    // names the folder when another program held it all that time. A folder that cannot be opened
    // or whose file system has no locks is not locked and not refused: the save goes on, and a
    // file system without locks is warned of once (see `takeFolderLockWarnings`).
    static std::optional<FileError> lock(const std::string& folder, FolderLock& lock);

private:
    int m_fd = -1;
    bool m_held = false;
};

// The reason of a save refused because another program is saving the same folder.
inline constexpr const char* kFolderBusy = "the folder is being saved by another program";

// How long a save waits for the lock: a few seconds, long enough for the saves of a parallel build.
inline constexpr std::chrono::milliseconds kFolderLockWait{5000};

// The wait that `FolderLock::lock` allows; tests shorten it and get the one they replace.
std::chrono::milliseconds setFolderLockWait(std::chrono::milliseconds wait);

// The call that takes the lock (flock's signature). Tests put one in its place that fails as a
// file system without locks does; returns the one it replaces.
using LockCall = int (*)(int fd, int operation);
LockCall setLockCall(LockCall call);

// The warnings about folders that could not be locked since the last call, each folder once in
// the life of the process, naming it; the caller shows them.
std::vector<std::string> takeFolderLockWarnings();

}  // namespace vun
