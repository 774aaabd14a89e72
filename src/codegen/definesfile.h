#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

inline constexpr const char* kDefinesFileName = "vun__defines.txt";

// The defines file of the folder that holds `project_path`.
std::string definesFilePath(const std::string& project_path);

// The buttons of other pages in a defines file's text: the triples whose page is not `own_page`, in
// file order. The triple read while reaching the end of the text is stored past the count.
ForeignDefines parseDefinesText(std::string_view text, const std::string& own_page);

// The defines file for the current page: its buttons first, then the entries of `others`.
std::string definesFileText(const Design& design, const ForeignDefines& others);

// Replaces `foreign` with the other pages' buttons from the defines file beside the project file;
// a file that cannot be read counts as empty.
void readDefinesFile(Design& design);

// Writes the defines file of the folder of `project_path`: the current page's buttons, then the
// other pages' triples that file holds now, which become `foreign`.
std::optional<FileError> writeDefinesFile(Design& design, const std::string& project_path);

}  // namespace vun
