#pragma once

#include <string>

namespace vun {

// The file name part of a path, after its last '/'. Only '/' separates folders on this system;
// '\' is an ordinary character of a file name.
std::string fileNameOf(const std::string& path);
// The folder part of a path up to and including its last '/'; empty when it has none.
std::string folderOf(const std::string& path);
// A path named in a project file, resolved against the folder of the project file when relative.
std::string resolveBesideProject(const std::string& project_path, const std::string& path);

}  // namespace vun
