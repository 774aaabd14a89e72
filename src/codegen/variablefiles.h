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

// The characters that the button text variable vun__text1 of the standard variable file holds.
inline constexpr int kTextVariableLength = 50;

// The standard variable file: the work variables that every generated routine uses.
std::string_view variableFileText();

// The page's defines file: a define per named button and a variable per bargraph.
std::string pageDefinesText(const Design& design);

// Writes the standard variable file, then the page's defines file, as part of `save`.
std::optional<FileError> writeVariableFiles(const Design& design, const PageOutputs& outputs,
                                            FolderSave& save);

}  // namespace vun
