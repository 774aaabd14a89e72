#pragma once

#include <optional>
#include <string>

#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

// The project path without its first ".vun" in the file name; a path whose file name holds none
// loses its last extension instead, and a name without an extension stays as it is.
std::string basePath(const std::string& project_path);

// The name of the page in its labels: `basePath` without its folder.
std::string pageName(const std::string& project_path);

// The page script: the build-up routine, then the routines of the buttons and of the bargraphs.
std::string pageScriptText(const Design& design, const std::string& page_name);

// Writes the page script `basePath` + ".hok".
std::optional<FileError> writePageScript(const Design& design, const std::string& project_path);

// Writes the five script files of a save of the project at `project_path`, in the panel's order:
// the standard variable file, the page defines, the object library, the defines file and the page
// script. The first file that cannot be written stops the generation; the files before it stay
// written, the files after it keep their earlier content. Only `foreign` of the design changes.
std::optional<FileError> generateScripts(Design& design, const std::string& project_path);

}  // namespace vun
