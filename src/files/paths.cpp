#include "files/paths.h"

namespace vun {

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string resolveBesideProject(const std::string& project_path, const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return folderOf(project_path) + path;
}

}  // namespace vun
