// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>

namespace vun {

// What a file was like when it was last read or written: its modification time and size, or that
// it was not there. A file that another program replaced or changed since has another stamp.
struct FileStamp {
    bool exists = false;
    std::int64_t modified_ns = 0;
    std::int64_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

}  // namespace vun
