// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/pageoutputs.h"

#include <sys/stat.h>

#include <filesystem>

#include "files/paths.h"
#include "files/windows1252.h"

namespace vun {

namespace {

constexpr std::string_view kProjectExtension = ".vun";

// Whether two paths name one file: the same file where both exist, else the same path once links
// and dots are resolved.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea;
    std::error_code eb;
    const auto ca = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ea), ea);
    const auto cb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, eb), eb);
    return !ea && !eb && ca == cb;
}

FileError clash(const std::string& project_path, const std::string& what) {
    return {project_path, what, 0};
}

}  // namespace

std::string basePath(const std::string& project_path) {
    const std::string folder = folderOf(project_path);
    const std::string name = project_path.substr(folder.size());
    // Only the file name is searched, so that a ".vun" in a folder's name never moves the scripts
    // out of the project's folder.
    const std::size_t vun = name.find(kProjectExtension);
    if (vun != std::string::npos)
        return folder + name.substr(0, vun) + name.substr(vun + kProjectExtension.size());
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return project_path;
    return folder + name.substr(0, dot);
}

std::string pageName(const std::string& project_path) {
    return panelName(fileNameOf(basePath(project_path))).text;
}

PageOutputs pageOutputs(const std::string& project_path) {
    const std::string folder = folderOf(project_path);
    const std::string base = basePath(project_path);
    const PanelName name = panelName(fileNameOf(base));
    return PageOutputs{name.text,
                       name.lossy,
                       folder + kVariableFileName,
                       base + "_.hok",
                       folder + kObjectLibraryName,
                       folder + kDefinesFileName,
                       base + ".hok"};
}

std::optional<FileError> pageClash(const std::string& project_path) {
    const std::string base = basePath(project_path);
    const auto page = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    };
    const std::string script = base + ".hok";
    if (base.ends_with('_') && fileNameOf(base).size() > 1) {
        const std::string other = base.substr(0, base.size() - 1) + std::string(kProjectExtension);
        if (page(other)) return FileError{script, "the page defines file of " + fileNameOf(other), 0, " is "};
    }
    const std::string other = base + "_" + std::string(kProjectExtension);
    if (page(other) && !sameFile(other, project_path))
        return FileError{base + "_.hok", "the page script of " + fileNameOf(other), 0, " is "};
    return std::nullopt;
}

std::optional<FileError> checkPageOutputs(const std::string& project_path, const PageOutputs& outputs) {
    if (fileNameOf(project_path).find_first_of("\r\n") != std::string::npos)
        return clash(project_path, "a file name with a line break cannot be saved");
    const struct {
        const std::string* path;
        const char* what;
    } shared[] = {{&outputs.variable_file, "the folder's standard variable file"},
                  {&outputs.object_library, "the folder's object library"},
                  {&outputs.defines_file, "the folder's defines file"}};
    for (const std::string* output : outputs.inWriteOrder()) {
        if (sameFile(*output, project_path))
            return clash(project_path,
                         "its script file " + fileNameOf(*output) + " would replace the project file");
    }
    for (const std::string* page_file : {&outputs.page_defines, &outputs.page_script}) {
        for (const auto& s : shared) {
            if (sameFile(*page_file, *s.path))
                return clash(project_path,
                             "its script file " + fileNameOf(*page_file) + " would replace " + s.what);
        }
    }
    return std::nullopt;
}

}  // namespace vun
