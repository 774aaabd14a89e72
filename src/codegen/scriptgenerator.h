#pragma once

#include <optional>
#include <string>

#include "codegen/pageoutputs.h"
#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

// The page script: the build-up routine, then the routines of the buttons and of the bargraphs.
std::string pageScriptText(const Design& design, const std::string& page_name);

// Writes the page script.
std::optional<FileError> writePageScript(const Design& design, const PageOutputs& outputs);

// Writes the five script files of a save of the project at `project_path`, in the panel's order:
// the standard variable file, the page defines, the object library, the defines file and the page
// script. A project whose outputs would replace the project file or a shared file of the folder
// is refused before anything is written. The first file that cannot be written stops the generation; the
// files before it stay written, the files after it keep their earlier content. Only `foreign` of the design
// changes.
std::optional<FileError> generateScripts(Design& design, const std::string& project_path);

}  // namespace vun
