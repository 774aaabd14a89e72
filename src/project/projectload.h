// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/atomicfile.h"
#include "files/paths.h"
#include "files/projectfile.h"
#include "model/design.h"

namespace vun {

// What a load reports: the project file's result and, apart from it, a bitmap library that could
// not be read (the design loads without its bitmaps then).
struct LoadResult {
    ProjectReadResult project;
    std::optional<FileError> bitmap_library;
    // What the folder's defines file held that does not read as entries: "FILE line N: what".
    std::vector<std::string> defines_damage;
    bool ok() const { return project.ok(); }
};

// Loads the project file at `path` as the designer does once the user has chosen it: names the
// project, reads the file, then the bitmap library it names, and leaves the design unselected and
// snapped. A file that cannot be read or has the wrong header leaves the cleared design.
LoadResult loadProject(Design& design, const std::string& path);

// The part of `loadProject` after the project file's read, for a file read into `design` as
// `read` beforehand: names the project, then reads what it refers to as a load does.
LoadResult finishProjectLoad(Design& design, const std::string& path, ProjectReadResult read);

// A project file read before the designer was ready for it, on a thread of its own while the
// program starts: the design that the read gives from the start-up design, and the read's result.
// The file is read alone; its naming and what it refers to are left to `finishProjectLoad`.
struct ProjectReadAhead {
    std::string path;
    std::unique_ptr<Design> design;
    ProjectReadResult read;
};

// Reads the project file at `path` into a fresh start-up design. Touches nothing but the file and
// the design it makes, so that it can run beside the program's start.
ProjectReadAhead readProjectAhead(const std::string& path);

// The same for a project file already read as `text` with `stamp`, without the folder's defines
// file: the pages of a folder are read side by side and checked against each other instead.
LoadResult loadProjectText(Design& design, const std::string& path, std::string_view text, FileStamp stamp);

// What a save did, for the message that tells of it: whether the project file was replaced (a
// failure before leaves everything on disk as it was), how many scripts a save writes, and
// whether the page name lost characters on the way to the panel.
struct SaveReport {
    bool project_written = false;
    int scripts = 0;
    bool page_name_lossy = false;
};

// Saves the design as the project file `path`, names the project after it and writes the page's
// scripts beside it, all under the lock of the folder: while another program saves there longer
// than the lock's wait, nothing changes. When the project file cannot be written the earlier file
// stays whole; a script that cannot be written is reported after the project is saved, and leaves
// every script as it was. A script that is a link out of the folder stops the save before
// anything is written. The page's outputs are worked out and checked once, and the folder locked
// once, for the project file and the scripts; `report`, when given, tells what the save did.
std::optional<FileError> saveProject(Design& design, const std::string& path, SaveReport* report = nullptr);

// A path as one file has it, however it is spelt: absolute, with its links and dots resolved.
std::string resolvedPath(const std::string& path);

// Whether a save to `path` would replace a project file that another program changed since the
// design read or wrote it, or, for the design's own path, created since it was named.
bool changedOnDisk(const Design& design, const std::string& path);

}  // namespace vun
