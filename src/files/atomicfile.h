// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/fileerror.h"
#include "files/folderlock.h"
#include "model/filestamp.h"

namespace vun {

// Writes `contents` to a temporary file in the folder of `path`, flushes it to disk, renames it
// over `path` and syncs the folder, so that the earlier file survives a full disk, a failed write
// or a power loss whole. Only a regular file is replaced: a device, FIFO, socket or folder is
// refused, and so is a file that its owner may not write. A symbolic link is followed and the
// file it names replaced in its own folder; mode, owner and group of a replaced file are kept.
// The write holds the lock of that folder (see `FolderLock`); `written`, when given, receives the
// stamp of the new file.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view contents,
                                             FileStamp* written = nullptr);

// The files of one save, each replaced as `writeFileAtomically` replaces one, under the lock of
// every folder that the save writes into, taken before its first write there and held to its end:
// saves side by side take turns, and what a killed save left is cleared only where no save can be
// writing. Each folder that a rename changed is synced once, at `finish` or when a failed save
// ends, so that the files written so far stay written.
class FolderSave {
public:
    FolderSave() = default;
    ~FolderSave();
    FolderSave(const FolderSave&) = delete;
    FolderSave& operator=(const FolderSave&) = delete;

    // Takes the lock of the folder that a write to `path` goes to, ahead of the save's first
    // write there, for a save that reads there first.
    std::optional<FileError> lockFor(const std::string& path);
    // Replaces the file at `path` with `contents`. With `keep_equal` a file that holds exactly
    // those bytes already is left as it is: not written, not synced. `written`, when given,
    // receives the stamp of the file as the save leaves it.
    std::optional<FileError> write(const std::string& path, std::string_view contents,
                                   bool keep_equal = false, FileStamp* written = nullptr);
    // Removes the file at `path`, which must be there, as part of the save.
    std::optional<FileError> remove(const std::string& path);
    // Gives the file at `from` the name `to` in the same folder; a file at `to` is never replaced.
    std::optional<FileError> move(const std::string& from, const std::string& to);
    // Syncs every folder that a rename changed and releases the locks.
    std::optional<FileError> finish();

private:
    struct Folder {
        std::string name;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        FolderLock lock;
        bool renamed = false;
    };
    std::optional<FileError> folderFor(const std::string& folder, Folder*& found);

    std::vector<Folder> m_folders;
};

// The call that makes a rename durable by syncing the folder that holds it. Tests put their own
// in its place to see that every write makes it; returns the one it replaces.
using FolderSync = int (*)(int folder_fd);
FolderSync setFolderSync(FolderSync sync);

// How the temporary files of a write to a file named `file_name` begin: short, whatever the name.
std::string temporaryNamePrefix(const std::string& file_name);

// The file that writing to `path` replaces: `path` with its symbolic links followed.
std::string writeTarget(const std::string& path);

// No project file or defines file comes near this size; a larger one is refused unread.
inline constexpr std::size_t kLargestTextFile = std::size_t{256} << 20;

// Reads the whole file at `path` as bytes into `contents`. Only a regular file is read, and only
// when it holds at most `limit` bytes: a folder, device, FIFO or socket is refused at once, never
// waited for, and so is a larger file, naming the bound.
// `stamp`, when given, receives the stamp of the file that was read.
std::optional<FileError> readWholeFile(const std::string& path, std::string& contents,
                                       std::size_t limit = kLargestTextFile, FileStamp* stamp = nullptr);

// The stamp of the file at `path` as it is now; not there when it cannot be looked at.
FileStamp fileStamp(const std::string& path);

}  // namespace vun
