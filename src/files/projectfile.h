// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>

#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

inline constexpr const char* kProjectHeader = "HoK-VUN-V1.00";
inline constexpr const char* kWrongVersion = "falsche Dateiversion";

// The project file of a design as the writer lays it out, byte for byte.
std::string projectFileText(const Design& design);

// Writes the design's project file to `path`; the earlier file stays whole when the write fails.
std::optional<FileError> writeProjectFile(const Design& design, const std::string& path);

// What became of a project file read.
struct ProjectReadResult {
    enum class Status { Ok, CannotOpen, WrongVersion };
    Status status = Status::Ok;
    std::string reason;    // the system's reason, or "falsche Dateiversion"
    int error_number = 0;  // the system's error number when the file could not be read
    // Objects that a count beyond the table's 299 announced and the read left out.
    int buttons_not_read = 0;
    int bargraphs_not_read = 0;
    // The file as it was read; as it is, when it could not be read.
    FileStamp stamp{};
    bool ok() const { return status == Status::Ok; }
    // The warning about objects left out, or empty when every object was read.
    std::string countWarning() const;
};

// Clears the design and reads the project file text into it. Lines of slots beyond the counts
// seen so far are ignored; a later matching line overwrites an earlier one.
ProjectReadResult readProjectText(Design& design, std::string_view text);

// Clears the design and reads the project file at `path` into it.
ProjectReadResult readProjectFile(Design& design, const std::string& path);

}  // namespace vun
