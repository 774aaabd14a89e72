// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>

#include "codegen/pageoutputs.h"
#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

// The page script: the build-up routine, then the routines of the buttons and of the bargraphs.
std::string pageScriptText(const Design& design, const std::string& page_name);

// Writes the page script as part of `save`.
std::optional<FileError> writePageScript(const Design& design, const PageOutputs& outputs, FolderSave& save);

// Writes the five script files of a save of the project at `project_path`, in the panel's order:
// the standard variable file, the page defines, the object library, the defines file and the page
// script. A project whose outputs would replace the project file or a shared file of the folder
// is refused before anything is written, and so is a save while another program saves the same
// folder for longer than the lock's wait, or one whose outputs cannot be replaced (see
// `FolderSave::check`). The five are replaced as one set: when one cannot be written, every file
// keeps its earlier content. A file whose bytes are already there is left as it is. Only `foreign`
// of the design changes.
std::optional<FileError> generateScripts(Design& design, const std::string& project_path);

// The same as part of `save`, which holds the lock of the project's folder or takes it here; the
// files are replaced when `save` commits.
std::optional<FileError> generateScripts(Design& design, const std::string& project_path, FolderSave& save);
// The same for `outputs`, the project's outputs as `checkPageOutputs` passed them, while `save`
// holds the lock of the folder.
std::optional<FileError> generateScripts(Design& design, const std::string& project_path,
                                         const PageOutputs& outputs, FolderSave& save);

}  // namespace vun
