// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codegen/pageoutputs.h"
#include "files/atomicfile.h"

namespace vun {

// The standard object library: one drawing routine per button style, the same on every save.
std::string_view objectLibraryText();

// What the library routine of one button style draws, as the library's own lines say.
struct LibraryRoutine {
    bool exists = false;  // the library has a routine for the style
    bool draws_bitmap = false;
    bool draws_text = false;
};
LibraryRoutine libraryRoutine(int style);

// Writes the standard object library as part of `save`.
std::optional<FileError> writeObjectLibrary(const PageOutputs& outputs, FolderSave& save);

}  // namespace vun
