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

// Which symbolic links a write follows. An output of a page (a script, the defines file, a picture,
// a state file) goes through a link only to a file in the link's own folder, so that a folder from
// someone else cannot make a save replace or create a file elsewhere; a file that the user names
// himself, as the project file, may be a link to anywhere.
enum class LinkRule { InFolder, Anywhere };

// Whether a write waits until its file and folder are on the disk. A file that means nothing once
// the program is gone, such as the lock of a page that a designer holds open, needs the rename's
// whole-file guarantee but not a power loss's: a crash ends the holder with it.
enum class Durability { Synced, Unsynced };

// Why a write to `path` may not go through the symbolic link that stands there under
// `LinkRule::InFolder`: a link that leads nowhere, or to a file in another folder.
std::optional<FileError> outsideLink(const std::string& path);

// Writes `contents` to a temporary file in the folder of `path`, flushes it to disk, renames it
// over `path` and syncs the folder, so that the earlier file survives a full disk, a failed write
// or a power loss whole. Only a regular file is replaced: a device, FIFO, socket or folder is
// refused, and so is a file that its owner may not write. A symbolic link is followed as `links`
// allows and the file it names replaced in its own folder; mode, owner and group of a replaced
// file are kept. The write holds the lock of that folder (see `FolderLock`); `written`, when
// given, receives the stamp of the new file. `Durability::Unsynced` leaves out both syncs.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view contents,
                                             FileStamp* written = nullptr,
                                             LinkRule links = LinkRule::InFolder,
                                             Durability durability = Durability::Synced);

// The files of one save, replaced as one set under the lock of every folder that the save writes
// into, taken before its first write there and held to its end: saves side by side take turns,
// and what a killed save left is cleared only where no save can be writing. Each `write` checks
// its target and writes and syncs a temporary file beside it; `commit` renames them all over their
// targets only when every one was written, so a failure before it leaves every file as it was, and
// a save that ends without it renames nothing. Each folder that a rename changed is synced once, at
// `finish` or when the save ends.
class FolderSave {
public:
    FolderSave() = default;
    explicit FolderSave(Durability durability) : m_durability(durability) {}
    ~FolderSave();
    FolderSave(const FolderSave&) = delete;
    FolderSave& operator=(const FolderSave&) = delete;

    // Takes the lock of the folder that a write to `path` goes to, ahead of the save's first
    // write there, for a save that reads there first.
    std::optional<FileError> lockFor(const std::string& path);
    // Why a write to `path` would be refused: what stands there (kind, permission, a link as
    // `links` allows) or its folder; nothing when it may be written.
    static std::optional<FileError> check(const std::string& path, LinkRule links = LinkRule::InFolder);
    // Writes `contents` for `path`, to replace it at `commit`. With `keep_equal` a file that holds
    // exactly those bytes already is left as it is: not written, not synced. `written`, when given,
    // receives the stamp of the file as the save leaves it.
    std::optional<FileError> write(const std::string& path, std::string_view contents,
                                   bool keep_equal = false, FileStamp* written = nullptr,
                                   LinkRule links = LinkRule::InFolder);
    // Renames every file written so far over its target, unless a write of the save failed;
    // then, or when a rename fails, the files not yet renamed are dropped.
    std::optional<FileError> commit();
    // Forgets a write that failed, so that the writes after it are committed again: for a save that
    // puts back, file by file, what it changed before the failure.
    void clearFailure() { m_failed = false; }
    // Removes the file at `path`, which must be there, at once, as part of the save.
    std::optional<FileError> remove(const std::string& path);
    // Gives the file at `from` the name `to` in the same folder at once; a file at `to` is never
    // replaced.
    std::optional<FileError> move(const std::string& from, const std::string& to);
    // Commits, syncs every folder that a rename changed and releases the locks.
    std::optional<FileError> finish();

private:
    struct Folder {
        std::string name;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        FolderLock lock;
        bool renamed = false;
    };
    // A temporary file written and synced, waiting for its rename.
    struct Pending {
        std::string path;
        std::string temp;
        std::string target;
        std::size_t folder = 0;
    };
    std::optional<FileError> folderFor(const std::string& folder, std::size_t& found);
    void drop();
    std::optional<FileError> syncAndRelease();

    std::vector<Folder> m_folders;
    std::vector<Pending> m_pending;
    bool m_failed = false;
    Durability m_durability = Durability::Synced;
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
