// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/paths.h"

#include <algorithm>
#include <cctype>

#include "files/windows1252.h"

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

std::vector<std::string> bitmapLibraryCandidates(const std::string& project_path, const std::string& name) {
    std::vector<std::string> candidates;
    auto add = [&](const std::string& path) {
        if (std::find(candidates.begin(), candidates.end(), path) == candidates.end())
            candidates.push_back(path);
    };
    add(resolveBesideProject(project_path, name));
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const bool drive =
        slashed.size() >= 2 && std::isalpha(static_cast<unsigned char>(slashed[0])) && slashed[1] == ':';
    if (!drive) {
        add(resolveBesideProject(project_path, slashed));
        add(resolveBesideProject(project_path, windows1252ToUtf8(slashed)));
    }
    const std::string alone = fileNameOf(slashed);
    add(folderOf(project_path) + alone);
    add(folderOf(project_path) + windows1252ToUtf8(alone));
    return candidates;
}

}  // namespace vun
