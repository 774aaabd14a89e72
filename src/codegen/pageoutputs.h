// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <array>
#include <optional>
#include <string>

#include "files/atomicfile.h"

namespace vun {

// The files that every page of a folder shares.
inline constexpr const char* kVariableFileName = "vun__std__variable.hok";
inline constexpr const char* kObjectLibraryName = "vun__std__object.hok";
inline constexpr const char* kDefinesFileName = "vun__defines.txt";

// The project path without its first ".vun" in the file name; a path whose file name holds none
// loses its last extension instead, and a name without an extension stays as it is.
std::string basePath(const std::string& project_path);

// The name of the page in its labels: `basePath` without its folder, in Windows-1252.
std::string pageName(const std::string& project_path);

// The five files that a save of one project writes beside it, and the page's name in them.
struct PageOutputs {
    std::string page_name;         // in Windows-1252, as the panel reads the labels
    bool page_name_lossy = false;  // a character of the file name that Windows-1252 lacks became '?'
    std::string variable_file;     // shared by the folder
    std::string page_defines;      // basePath + "_.hok"
    std::string object_library;    // shared by the folder
    std::string defines_file;      // shared by the folder
    std::string page_script;       // basePath + ".hok"

    // The five paths in the order the panel's tools write them.
    std::array<const std::string*, 5> inWriteOrder() const {
        return {&variable_file, &page_defines, &object_library, &defines_file, &page_script};
    }
};

PageOutputs pageOutputs(const std::string& project_path);

// The warning of a save whose page name lost characters on the way to the panel.
inline constexpr const char* kLossyPageName =
    "the page's name holds characters that the panel cannot show; its scripts write them as '?'";

// The page of the folder whose outputs and the outputs of the project at `project_path` would
// overwrite each other: P.vun writes its page defines file as P_.hok, which is the page script of
// P_.vun. The error names the file both would write and the other page; none when there is none.
std::optional<FileError> pageClash(const std::string& project_path);

// Refuses, before anything is written, a project whose outputs would replace the project file
// itself or one of the folder's shared files, and a file name that holds a line break.
std::optional<FileError> checkPageOutputs(const std::string& project_path, const PageOutputs& outputs);

}  // namespace vun
