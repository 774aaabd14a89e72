// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/fileerror.h"
#include "model/design.h"

namespace vun {

// What a page operation did to the folder, for the command and the window to say.
struct PageChange {
    std::vector<std::string> written;  // paths created or replaced, in order
    std::vector<std::string> removed;  // paths removed, in order
};

// Refuses, before anything changes, a new page `new_path` for the page `old_path` (empty for a
// page that is new): a name that does not end in ".vun", that another file has, that lies in
// another folder, or whose scripts would replace the folder's shared files or another page's.
std::optional<FileError> checkNewPageName(const std::string& old_path, const std::string& new_path);

// Gives the page `old_path` the name `new_path` in its folder: the page file, its two scripts
// generated anew under the new name and the old ones removed, and the defines file's entries of the
// old name under the new one. All of it happens, under the folder's lock, or none: a failure part
// way puts back what was there and says why.
std::optional<FileError> renamePage(const std::string& old_path, const std::string& new_path,
                                    PageChange* done = nullptr);

// Copies the page `source_path` to `new_path` with keys and names free in the folder and
// generates it at once, as a save of it would.
std::optional<FileError> duplicatePage(const std::string& source_path, const std::string& new_path,
                                       PageChange* done = nullptr);

// Removes the page `path`, its two scripts and its entries of the defines file; the files that
// the folder's pages share stay.
std::optional<FileError> deletePage(const std::string& path, PageChange* done = nullptr);

// Gives the buttons of `design` keys and names that no button of `used_keys` / `used_names` has:
// each key other than 0 becomes the lowest free one of 1 … 255, each name its stem (without
// trailing digits) with the first free number. False, changing nothing, when the keys run out.
bool assignFreeKeysAndNames(Design& design, std::vector<int> used_keys, std::vector<std::string> used_names);

// The call made after each step of a page operation with the path it wrote, removed or moved to:
// tests put one in its place that fails there; returns the one it replaces.
using PageStepCheck = std::optional<FileError> (*)(const std::string& path);
PageStepCheck setPageStepCheck(PageStepCheck check);

}  // namespace vun
