#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/atomicfile.h"

namespace vun {

inline constexpr const char* kObjectLibraryName = "vun__std__object.hok";

// The standard object library: one drawing routine per button style, the same on every save.
std::string_view objectLibraryText();

// Writes the standard object library into the folder of `project_path`.
std::optional<FileError> writeObjectLibrary(const std::string& project_path);

}  // namespace vun
