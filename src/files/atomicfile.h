#pragma once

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

// Reads the whole file at `path` as bytes into `contents`.
std::optional<FileError> readWholeFile(const std::string& path, std::string& contents);

}  // namespace vun
