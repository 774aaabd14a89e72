// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/fileerror.h"

namespace vun {

// What generating a folder did: the pages generated, those that failed with the reason, the
// pages whose names the panel cannot spell, and the defines entries that a prune dropped.
struct FolderGenerateReport {
    std::vector<std::string> generated;
    std::vector<FileError> failed;
    std::vector<std::string> lossy_names;
    int pruned_entries = 0;
};

// Writes the scripts of every page of `folder` under one lock of it, with the bytes that
// generating the pages one after another in name order gives; the pages are read and their
// scripts made side by side, and the defines file is written once, at the end. A page that fails
// is reported and the others are still generated; the files are replaced as one set at the end,
// so a write that fails for another reason (a full disk) replaces none of them. With `prune` the defines file
// also loses the entries of pages that the folder no longer holds. An error when the folder or its defines
// file cannot be read, or its lock not taken: then nothing is written.
std::optional<FileError> generateFolder(const std::string& folder, bool prune, FolderGenerateReport& report);

}  // namespace vun
