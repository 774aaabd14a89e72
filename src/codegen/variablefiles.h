#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

inline constexpr const char* kVariableFileName = "vun__std__variable.hok";

// The standard variable file: the work variables that every generated routine uses.
std::string_view variableFileText();

// The page's defines file: a define per named button and a variable per bargraph.
std::string pageDefinesText(const Design& design);

// Writes the standard variable file into the folder of `project_path`, then the page's defines
// file `basePath` + "_.hok".
std::optional<FileError> writeVariableFiles(const Design& design, const std::string& project_path);

}  // namespace vun
