// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/folderlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace vun {

namespace {

std::chrono::milliseconds g_wait = kFolderLockWait;
LockCall g_lock_call = [](int fd, int operation) { return ::flock(fd, operation); };

// The warnings not yet taken, and every folder warned of so far.
struct Warnings {
    std::mutex mutex;
    std::vector<std::string> pending;
    std::set<std::string> folders;
};
Warnings& warnings() {
    static Warnings w;
    return w;
}

// The folder as messages name it: the current folder by its path rather than as ".".
std::string shownFolder(const std::string& folder) {
    if (folder != ".") return folder;
    std::error_code error;
    const auto current = std::filesystem::current_path(error);
    return error ? folder : current.string();
}

void warnOnce(const std::string& folder, const std::string& text) {
    Warnings& w = warnings();
    const std::lock_guard guard(w.mutex);
    if (w.folders.insert(folder).second) w.pending.push_back(shownFolder(folder) + ": " + text);
}

}  // namespace

FolderLock::~FolderLock() {
    // Closing the folder releases the lock with it.
    if (m_fd >= 0) ::close(m_fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(other.m_fd), m_held(other.m_held) {
    other.m_fd = -1;
    other.m_held = false;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = other.m_fd;
        m_held = other.m_held;
        other.m_fd = -1;
        other.m_held = false;
    }
    return *this;
}

std::optional<FileError> FolderLock::lock(const std::string& folder, FolderLock& lock) {
    lock = FolderLock{};
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A missing folder is for the first write to name; there is nothing to keep apart in it.
        if (errno != ENOENT && errno != ENOTDIR)
            warnOnce(folder, std::string("the folder cannot be locked (") + std::strerror(errno) +
                                 "), so saves side by side in it are not kept apart");
        return std::nullopt;
    }
    lock.m_fd = fd;
    // Polled rather than blocking, so that the wait has a bound; short sleeps at first, since a
    // save holds the lock for a few milliseconds.
    const auto deadline = std::chrono::steady_clock::now() + g_wait;
    auto pause = std::chrono::microseconds(500);
    for (;;) {
        if (g_lock_call(fd, LOCK_EX | LOCK_NB) == 0) {
            lock.m_held = true;
            return std::nullopt;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            warnOnce(folder, std::string("the file system does not lock files (") + std::strerror(errno) +
                                 "), so saves side by side in this folder are not kept apart");
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            lock = FolderLock{};
            return FileError{shownFolder(folder), kFolderBusy, EWOULDBLOCK};
        }
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
    }
}

std::chrono::milliseconds setFolderLockWait(std::chrono::milliseconds wait) {
    const auto previous = g_wait;
    g_wait = wait;
    return previous;
}

LockCall setLockCall(LockCall call) {
    const LockCall previous = g_lock_call;
    g_lock_call = call;
    return previous;
}

std::vector<std::string> takeFolderLockWarnings() {
    Warnings& w = warnings();
    const std::lock_guard guard(w.mutex);
    std::vector<std::string> taken;
    taken.swap(w.pending);
    return taken;
}

}  // namespace vun
