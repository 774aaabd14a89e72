// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "check/designcheck.h"
#include "files/fileerror.h"
#include "model/design.h"

namespace vun {

// A button of a page as the other pages of its folder see it.
struct PageButton {
    int slot = 0;
    int key = 0;
    std::string name;
};

// Whether the page's two scripts are what it generates now.
enum class ScriptState { Generated, Missing, Stale };

// One page of a folder as a listing shows it. A page that could not be read has only its names,
// its stamp and `unreadable`.
struct FolderPage {
    std::string file_name;     // the file system's bytes
    std::string path;          // the folder's path and the file name
    std::string defines_page;  // the page as the defines file names it, in Windows-1252
    std::optional<FileError> unreadable;
    FileStamp stamp;
    int width = 0;
    int height = 0;
    int buttons = 0;
    int bargraphs = 0;
    std::vector<PageButton> keys;  // every button, in slot order
    // The page's own findings and those against the other pages of the folder, in check order.
    std::vector<CheckFinding> findings;
    CheckCounts counts;
    ScriptState scripts = ScriptState::Missing;
    std::vector<std::string> scripts_off;  // the script files that are missing or not as generated

    bool notGenerated() const { return !unreadable && scripts != ScriptState::Generated; }
};

// The pages of a folder: every file whose name ends in ".vun" and whose first line is the project
// header, in byte order of the names; ".vun" files that are no page are only counted.
struct PageFolder {
    std::string folder;  // as given, without a trailing '/'
    std::vector<FolderPage> pages;
    int skipped = 0;
    // Pages that the defines file names but the folder does not hold, in the file's order, each
    // with the number of its entries.
    std::vector<std::pair<std::string, int>> stale_defines;
    // The defines file could not be read (it is there); the stale entries are then unknown.
    std::optional<FileError> defines_unreadable;

    const FolderPage* find(const std::string& file_name) const;
};

// The names of the ".vun" files of `folder` in byte order; the error when it cannot be read.
std::optional<FileError> listPageFileNames(const std::string& folder, std::vector<std::string>& names);

// The folder as a page's path names it: its folder part without the trailing '/', or ".".
std::string pageFolderOf(const std::string& page_path);

// The path of the first page of `folder` in name order; nothing when it holds none.
std::optional<std::string> firstPageOf(const std::string& folder);

// Lists the pages of `folder`, reading and checking them side by side. A folder that cannot be
// read gives its error and no pages.
std::optional<FileError> readPageFolder(const std::string& folder, PageFolder& out);

// The findings of the buttons `buttons` of the page `own_file` against the other pages of
// `folder`: keys above 0 and names that one of them uses too, each reported against the first
// such page in name order.
std::vector<CheckFinding> checkAgainstOtherPages(std::span<const PageButton> buttons,
                                                 const std::string& own_file, const PageFolder& folder);

// The buttons of a design as the other pages see them.
std::vector<PageButton> pageButtons(const Design& design);

// A finding of the folder's own rules: the file it is about (a page, or the defines file) and the
// finding, whose object is the page.
struct FolderFinding {
    std::string path;
    CheckFinding finding;
};

// The folder's own rules: pages whose scripts are missing or not what they generate now, and
// entries of the defines file for pages that are gone.
std::vector<FolderFinding> folderFindings(const PageFolder& folder);

// The words of a listing for a page's scripts: "not generated", or empty.
inline constexpr const char* kNotGenerated = "not generated";

}  // namespace vun
