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
void removeStaleTemporaries(const std::string& folder, const std::string& prefix,
                            const std::vector<std::string>& own) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::string path = folder + "/" + name;
        if (name.size() == prefix.size() + kTempRandom && name.compare(0, prefix.size(), prefix) == 0 &&
            std::find(own.begin(), own.end(), path) == own.end())
            ::unlink(path.c_str());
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

namespace {

// The text of the link at `path`, as the system shows it; empty when it is not a link.
std::string linkText(const std::string& path) {
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return {};
    link.resize(static_cast<std::size_t>(n));
    return link;
}

bool sameFolder(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

FileError refusedLink(const std::string& path, const std::string& link, const char* why) {
    return FileError{path, "a link to " + link + ", " + why + ": nothing was written", 0, " is "};
}

// Why the link at `path`, which leads to `target`, may not be written through under `links`.
std::optional<FileError> linkProblem(const std::string& path, const std::string& target, LinkRule links) {
    struct stat st {};
    if (links == LinkRule::Anywhere || ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    const std::string link = linkText(path);
    // A link that leads nowhere would have the save create its target, wherever that is.
    if (::lstat(target.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
        return refusedLink(path, link, "which leads to no file");
    // What is not a regular file is refused for what it is, wherever it stands.
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    if (!sameFolder(folderPart(path), folderPart(target)))
        return refusedLink(path, link, "outside the page's folder");
    return std::nullopt;
}

// Why the file at `path`, which is `target` with its links followed, may not be replaced; `st`
// and `replacing` receive what stands there.
std::optional<FileError> targetProblem(const std::string& path, const std::string& target, LinkRule links,
                                       struct stat& st, bool& replacing) {
    replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing) {
        if (!S_ISREG(st.st_mode)) return notRegular(path, st.st_mode);
        // Opening the file for writing would be refused to its owner; a rename must not get round it.
        if ((st.st_mode & S_IWUSR) == 0 || (::geteuid() != st.st_uid && ::access(target.c_str(), W_OK) != 0))
            return systemError(path, EACCES);
    }
    if (auto error = linkProblem(path, target, links)) return error;
    // A folder that is there but cannot be written is the cause to name; a missing one the file.
    const std::string folder = folderPart(target);
    if (!writableFolder(folder))
        return systemError(errno == ENOENT || errno == ENOTDIR ? path : folder, errno);
    return std::nullopt;
}

}  // namespace

std::optional<FileError> outsideLink(const std::string& path) {
    return linkProblem(path, writeTarget(path), LinkRule::InFolder);
}

std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view contents,
                                             FileStamp* written, LinkRule links, Durability durability) {
    FolderSave save(durability);
    if (auto error = save.write(path, contents, false, written, links)) return error;
    return save.finish();
}

FolderSave::~FolderSave() {
    drop();
    syncAndRelease();
}

std::optional<FileError> FolderSave::lockFor(const std::string& path) {
    std::size_t found = 0;
    return folderFor(folderPart(writeTarget(path)), found);
}

std::optional<FileError> FolderSave::check(const std::string& path, LinkRule links) {
    struct stat st {};
    bool replacing = false;
    return targetProblem(path, writeTarget(path), links, st, replacing);
}

// The folder as this save holds it, locked on first use. One folder named two ways is one entry:
// a second lock of it would wait for the first.
std::optional<FileError> FolderSave::folderFor(const std::string& name, std::size_t& found) {
    struct stat st {};
    const bool exists = ::stat(name.c_str(), &st) == 0;
    for (std::size_t i = 0; i < m_folders.size(); ++i) {
        const Folder& f = m_folders[i];
        if (f.name == name ||
            (exists && f.lock.folderFd() >= 0 && f.device == st.st_dev && f.inode == st.st_ino)) {
            found = i;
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
    found = m_folders.size() - 1;
    return std::nullopt;
}

std::optional<FileError> FolderSave::write(const std::string& path, std::string_view contents,
                                           bool keep_equal, FileStamp* written, LinkRule links) {
    auto refuse = [this](FileError error) {
        m_failed = true;
        return error;
    };
    const std::string target = writeTarget(path);
    std::size_t index = 0;
    if (auto error = folderFor(folderPart(target), index)) return refuse(std::move(*error));
    struct stat st {};
    bool replacing = false;
    if (auto error = targetProblem(path, target, links, st, replacing)) return refuse(std::move(*error));
    if (keep_equal && replacing && holdsAlready(target, static_cast<std::uintmax_t>(st.st_size), contents)) {
        if (written != nullptr) *written = stampOf(st);
        return std::nullopt;
    }

    const Folder& folder = m_folders[index];
    const std::string prefix = temporaryNamePrefix(namePart(target));
    // Every save holds the folder's lock while its temporary file exists, so under the lock a
    // temporary file is a leftover, unless it is one of this save's own; without the lock it may
    // be another save's, and stays. A second write of one target drops the first.
    std::erase_if(m_pending, [&](const Pending& p) {
        if (p.target != target) return false;
        ::unlink(p.temp.c_str());
        return true;
    });
    if (folder.lock.held()) {
        std::vector<std::string> own;
        for (const Pending& p : m_pending) own.push_back(p.temp);
        removeStaleTemporaries(folder.name, prefix, own);
    }
    std::string temp_path = folder.name + "/" + prefix + std::string(kTempRandom, 'X');
    const int fd = ::mkstemp(temp_path.data());
    if (fd < 0) return refuse(systemError(path, errno));

    auto fail = [&](int error, bool open) {
        if (open) ::close(fd);
        ::unlink(temp_path.c_str());
        return refuse(systemError(path, error));
    };
    const mode_t mode = replacing ? (st.st_mode & 07777) : (0666 & ~kStartupUmask);
    if (::fchmod(fd, mode) != 0) return fail(errno, true);
    // Keep the owner and group where the process may; a group of its own at least.
    if (replacing && ::fchown(fd, st.st_uid, st.st_gid) != 0) ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    if (!writeAll(fd, contents)) return fail(errno, true);
    if (m_durability == Durability::Synced && ::fsync(fd) != 0) return fail(errno, true);
    struct stat done {};
    if (written != nullptr && ::fstat(fd, &done) != 0) return fail(errno, true);
    if (::close(fd) != 0) return fail(errno, false);
    m_pending.push_back(Pending{path, std::move(temp_path), target, index});
    // A rename keeps the file's time and size, so the stamp is the one the file will have.
    if (written != nullptr) *written = stampOf(done);
    return std::nullopt;
}

std::optional<FileError> FolderSave::commit() {
    if (m_failed) {
        drop();
        return std::nullopt;
    }
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        const Pending& p = m_pending[i];
        if (::rename(p.temp.c_str(), p.target.c_str()) != 0) {
            FileError error = systemError(p.path, errno);
            m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(i));
            drop();
            m_failed = true;
            return error;
        }
        m_folders[p.folder].renamed = true;
    }
    m_pending.clear();
    return std::nullopt;
}

void FolderSave::drop() {
    for (const Pending& p : m_pending) ::unlink(p.temp.c_str());
    m_pending.clear();
}

std::optional<FileError> FolderSave::remove(const std::string& path) {
    std::size_t folder = 0;
    if (auto error = folderFor(folderPart(path), folder)) return error;
    if (::unlink(path.c_str()) != 0) return systemError(path, errno);
    m_folders[folder].renamed = true;
    return std::nullopt;
}

std::optional<FileError> FolderSave::move(const std::string& from, const std::string& to) {
    std::size_t folder = 0;
    if (auto error = folderFor(folderPart(to), folder)) return error;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system without the flag: under the lock only another kind of program could race.
        if (errno != EINVAL && errno != ENOSYS) return systemError(errno == EEXIST ? to : from, errno);
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) return systemError(to, EEXIST);
        if (::rename(from.c_str(), to.c_str()) != 0) return systemError(from, errno);
    }
    m_folders[folder].renamed = true;
    return std::nullopt;
}

std::optional<FileError> FolderSave::finish() {
    std::optional<FileError> first = commit();
    auto synced = syncAndRelease();
    return first ? first : synced;
}

std::optional<FileError> FolderSave::syncAndRelease() {
    std::optional<FileError> first;
    for (const Folder& f : m_folders) {
        if (!f.renamed || m_durability == Durability::Unsynced) continue;
        auto error = syncFolder(f.name, f.lock.folderFd());
        if (error && !first) first = std::move(error);
    }
    m_folders.clear();
    m_failed = false;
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
