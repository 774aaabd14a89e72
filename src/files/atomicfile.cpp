// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/atomicfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace vun {

namespace {

FileError systemError(const std::string& path, int error) {
    return {path, std::strerror(error), error};
}

// The umask as the process started with it. Read from the kernel's status of the process where it
// tells, else set and restored once here, before any thread of the program exists.
mode_t readStartupUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
const mode_t kStartupUmask = readStartupUmask();

FolderSync g_folder_sync = [](int fd) { return ::fsync(fd); };

constexpr int kMostLinks = 40;
constexpr std::size_t kTempRandom = 6;

std::string folderPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string namePart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ".vun-" and a hash of the target's name, then the random part.
std::string temporaryNamePrefix(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, ".vun-%08x.", hash);
    return text;
}

namespace {

// Removes what a save of the same target left behind when it was killed before its rename.
void removeStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + kTempRandom && name.compare(0, prefix.size(), prefix) == 0)
            ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
}

bool writableFolder(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// What a path that is not a regular file is, in the words of the system's messages.
FileError notRegular(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) return systemError(path, EISDIR);
    const char* what = S_ISCHR(mode)    ? "Is a character device"
                       : S_ISBLK(mode)  ? "Is a block device"
                       : S_ISFIFO(mode) ? "Is a FIFO"
                       : S_ISSOCK(mode) ? "Is a socket"
                                        : "Is a special file";
    return {path, std::string(what) + ", not a regular file", 0};
}

FileError tooLarge(const std::string& path, std::size_t limit) {
    return {path, "File too large: more than " + std::to_string(limit) + " bytes", EFBIG};
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t n = ::write(fd, contents.data(), contents.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

FolderSync setFolderSync(FolderSync sync) {
    const FolderSync previous = g_folder_sync;
    g_folder_sync = sync;
    return previous;
}

std::string writeTarget(const std::string& path) {
    std::string target = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return target;
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : folderPart(target) + "/" + link;
    }
    return target;
}

namespace {

FileStamp stampOf(const struct stat& st) {
    return {true, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_size)};
}

// Whether the regular file at `path`, `size` bytes long when looked at, holds exactly `contents`.
bool holdsAlready(const std::string& path, std::uintmax_t size, std::string_view contents) {
    if (size != contents.size()) return false;
    std::string existing;
    return !readWholeFile(path, existing, contents.size()) && existing == contents;
}

// Syncs the folder open at `fd`, or opened by `name` when it is not open.
std::optional<FileError> syncFolder(const std::string& name, int fd) {
    const int folder_fd = fd >= 0 ? fd : ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0) return systemError(name, errno);
    const int synced = g_folder_sync(folder_fd);
    const int error = errno;
    if (folder_fd != fd) ::close(folder_fd);
    // Some file systems cannot sync a folder at all; the rename is as durable as they make it.
    if (synced != 0 && error != EINVAL && error != EROFS) return systemError(name, error);
    return std::nullopt;
}

}  // namespace

std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view contents,
                                             FileStamp* written) {
    FolderSave save;
    if (auto error = save.write(path, contents, false, written)) return error;
    return save.finish();
}

FolderSave::~FolderSave() {
    finish();
}

std::optional<FileError> FolderSave::lockFor(const std::string& path) {
    Folder* found = nullptr;
    return folderFor(folderPart(writeTarget(path)), found);
}

// The folder as this save holds it, locked on first use. One folder named two ways is one entry:
// a second lock of it would wait for the first.
std::optional<FileError> FolderSave::folderFor(const std::string& name, Folder*& found) {
    struct stat st {};
    const bool exists = ::stat(name.c_str(), &st) == 0;
    for (Folder& f : m_folders) {
        if (f.name == name ||
            (exists && f.lock.folderFd() >= 0 && f.device == st.st_dev && f.inode == st.st_ino)) {
            found = &f;
            return std::nullopt;
        }
    }
    Folder folder;
    folder.name = name;
    if (auto error = FolderLock::lock(name, folder.lock)) return error;
    if (folder.lock.folderFd() >= 0 && ::fstat(folder.lock.folderFd(), &st) == 0) {
        folder.device = st.st_dev;
        folder.inode = st.st_ino;
    }
    m_folders.push_back(std::move(folder));
    found = &m_folders.back();
    return std::nullopt;
}

std::optional<FileError> FolderSave::write(const std::string& path, std::string_view contents,
                                           bool keep_equal, FileStamp* written) {
    const std::string target = writeTarget(path);
    Folder* folder = nullptr;
    if (auto error = folderFor(folderPart(target), folder)) return error;
    struct stat st {};
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing) {
        if (!S_ISREG(st.st_mode)) return notRegular(path, st.st_mode);
        // Opening the file for writing would be refused to its owner; a rename must not get round it.
        if ((st.st_mode & S_IWUSR) == 0 || (::geteuid() != st.st_uid && ::access(target.c_str(), W_OK) != 0))
            return systemError(path, EACCES);
    }
    // A folder that is there but cannot be written is the cause to name; a missing one the file.
    if (!writableFolder(folder->name))
        return systemError(errno == ENOENT || errno == ENOTDIR ? path : folder->name, errno);
    if (keep_equal && replacing && holdsAlready(target, static_cast<std::uintmax_t>(st.st_size), contents)) {
        if (written != nullptr) *written = stampOf(st);
        return std::nullopt;
    }

    const std::string prefix = temporaryNamePrefix(namePart(target));
    // Every save holds the folder's lock while its temporary file exists, so under the lock a
    // temporary file is a leftover; without the lock it may be another save's, and stays.
    if (folder->lock.held()) removeStaleTemporaries(folder->name, prefix);
    std::string temp_path = folder->name + "/" + prefix + std::string(kTempRandom, 'X');
    const int fd = ::mkstemp(temp_path.data());
    if (fd < 0) return systemError(path, errno);

    auto fail = [&](int error, bool open) {
        if (open) ::close(fd);
        ::unlink(temp_path.c_str());
        return systemError(path, error);
    };
    const mode_t mode = replacing ? (st.st_mode & 07777) : (0666 & ~kStartupUmask);
    if (::fchmod(fd, mode) != 0) return fail(errno, true);
    // Keep the owner and group where the process may; a group of its own at least.
    if (replacing && ::fchown(fd, st.st_uid, st.st_gid) != 0) ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    if (!writeAll(fd, contents)) return fail(errno, true);
    if (::fsync(fd) != 0) return fail(errno, true);
    struct stat done {};
    if (written != nullptr && ::fstat(fd, &done) != 0) return fail(errno, true);
    if (::close(fd) != 0) return fail(errno, false);
    if (::rename(temp_path.c_str(), target.c_str()) != 0) return fail(errno, false);
    folder->renamed = true;
    if (written != nullptr) *written = stampOf(done);
    return std::nullopt;
}

std::optional<FileError> FolderSave::remove(const std::string& path) {
    Folder* folder = nullptr;
    if (auto error = folderFor(folderPart(path), folder)) return error;
    if (::unlink(path.c_str()) != 0) return systemError(path, errno);
    folder->renamed = true;
    return std::nullopt;
}

std::optional<FileError> FolderSave::move(const std::string& from, const std::string& to) {
    Folder* folder = nullptr;
    if (auto error = folderFor(folderPart(to), folder)) return error;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system without the flag: under the lock only another kind of program could race.
        if (errno != EINVAL && errno != ENOSYS) return systemError(errno == EEXIST ? to : from, errno);
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) return systemError(to, EEXIST);
        if (::rename(from.c_str(), to.c_str()) != 0) return systemError(from, errno);
    }
    folder->renamed = true;
    return std::nullopt;
}

std::optional<FileError> FolderSave::finish() {
    std::optional<FileError> first;
    for (const Folder& f : m_folders) {
        if (!f.renamed) continue;
        auto error = syncFolder(f.name, f.lock.folderFd());
        if (error && !first) first = std::move(error);
    }
    m_folders.clear();
    return first;
}

FileStamp fileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return stampOf(st);
}

std::optional<FileError> readWholeFile(const std::string& path, std::string& contents, std::size_t limit,
                                       FileStamp* stamp) {
    contents.clear();
    // What is not a regular file is refused before it is opened: opening a device can act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return notRegular(path, st.st_mode);
    // Without O_NONBLOCK a FIFO put in the file's place since would hold the open for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemError(path, errno);
    auto fail = [&](FileError error) {
        ::close(fd);
        return error;
    };
    if (::fstat(fd, &st) != 0) return fail(systemError(path, errno));
    if (!S_ISREG(st.st_mode)) return fail(notRegular(path, st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return fail(tooLarge(path, limit));
    if (stamp != nullptr) *stamp = stampOf(st);

    // The file may grow while it is read; one byte past the bound is enough to know.
    contents.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == contents.size()) {
            if (contents.size() > limit) break;
            contents.resize(std::min(contents.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, contents.data() + filled, contents.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            contents.clear();
            return fail(systemError(path, error));
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (filled > limit) {
        contents.clear();
        return tooLarge(path, limit);
    }
    contents.resize(filled);
    return std::nullopt;
}

}  // namespace vun
