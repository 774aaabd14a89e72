#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codegen/pageoutputs.h"
#include "files/atomicfile.h"

namespace vun {

// The standard object library: one drawing routine per button style, the same on every save.
std::string_view objectLibraryText();

// Writes the standard object library as part of `save`.
std::optional<FileError> writeObjectLibrary(const PageOutputs& outputs, FolderSave& save);

}  // namespace vun
