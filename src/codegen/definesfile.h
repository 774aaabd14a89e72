// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codegen/pageoutputs.h"
#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

// The defines file of the folder that holds `project_path`.
std::string definesFilePath(const std::string& project_path);

// The page as the defines file names it: the project's file name in Windows-1252, as every page of
// a folder spells it wherever it was saved.
std::string definesPage(const Design& design);

// The buttons of other pages in a defines file's text: the triples whose page is not `own_page`, in
// file order. The triple read while reaching the end of the text is stored past the count.
ForeignDefines parseDefinesText(std::string_view text, const std::string& own_page);

// The defines file for the current page: its buttons first, then the entries of `others`.
std::string definesFileText(const Design& design, const ForeignDefines& others);

// Replaces `foreign` with the other pages' buttons from the defines file beside the project file;
// a file that cannot be read counts as empty.
void readDefinesFile(Design& design);

// Writes the folder's defines file as part of `save`, which holds the folder's lock: the current
// page's buttons, then the other pages' triples that file holds now, which become `foreign`.
std::optional<FileError> writeDefinesFile(Design& design, const PageOutputs& outputs, FolderSave& save);

}  // namespace vun
