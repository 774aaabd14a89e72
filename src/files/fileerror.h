// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cerrno>
#include <string>

namespace vun {

// A file operation that failed: the file's path, the system's reason and its error number (0 when
// the failure is not the system's).
struct FileError {
    std::string path;
    std::string reason;
    int error_number = 0;
    // What stands between the path and the reason: a reason can also go on the path's sentence.
    std::string joint = ": ";
    std::string message() const { return path + joint + reason; }
    bool fileMissing() const { return error_number == ENOENT; }
};

}  // namespace vun
