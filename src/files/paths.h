// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string>
#include <vector>

namespace vun {

// The file name part of a path, after its last '/'. Only '/' separates folders on this system;
// '\' is an ordinary character of a file name.
std::string fileNameOf(const std::string& path);
// The folder part of a path up to and including its last '/'; empty when it has none.
std::string folderOf(const std::string& path);
// A path named in a project file, resolved against the folder of the project file when relative.
std::string resolveBesideProject(const std::string& project_path, const std::string& path);

// Where a bitmap library named in a project file may be, in the order to look: the name as it
// stands; for a name from a system whose folders are '\' and whose names are Windows-1252, the same
// with '/' for '\' and then in UTF-8; and, for a path with a drive letter or that still cannot be
// found, its file name alone beside the project. Relative paths are beside the project file.
std::vector<std::string> bitmapLibraryCandidates(const std::string& project_path, const std::string& name);

}  // namespace vun
