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

// Writes `contents` to a temporary file in the folder of `path`, flushes it to disk and renames
// it over `path`, so that the earlier file survives a full disk or a failed write whole.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view contents);

// No project file or defines file comes near this size; a larger one is refused unread.
inline constexpr std::size_t kLargestTextFile = std::size_t{256} << 20;

// Reads the whole file at `path` as bytes into `contents`. Only a regular file is read, and only
// when it holds at most `limit` bytes: a folder, device, FIFO or socket is refused at once, never
// waited for, and so is a larger file, naming the bound.
std::optional<FileError> readWholeFile(const std::string& path, std::string& contents,
                                       std::size_t limit = kLargestTextFile);

}  // namespace vun
