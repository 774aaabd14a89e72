#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vun {

// A file operation that failed: the file's path, the system's reason and its error number (0 when
// the failure is not the system's).
struct FileError {
    std::string path;
    std::string reason;
    int error_number = 0;
    std::string message() const { return path + ": " + reason; }
    bool fileMissing() const;
};

// Writes `contents` to a temporary file in the folder of `path`, flushes it to disk, renames it
// over `path` and syncs the folder, so that the earlier file survives a full disk, a failed write
// or a power loss whole. Only a regular file is replaced: a device, FIFO, socket or folder is
// refused, and so is a file that its owner may not write. A symbolic link is followed and the
// file it names replaced in its own folder; mode, owner and group of a replaced file are kept.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view contents);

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
std::optional<FileError> readWholeFile(const std::string& path, std::string& contents,
                                       std::size_t limit = kLargestTextFile);

}  // namespace vun
