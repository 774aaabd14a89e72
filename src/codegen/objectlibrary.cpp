// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/objectlibrary.h"

#include <array>
#include <charconv>

namespace vun {

namespace {

// The library's lines in file order; every routine starts with its comment and label and ends with
// "return" and an empty line.
constexpr std::array<std::string_view, 106> kLibraryLines = {
    // style 0
    "// *** Button 0 *** \n",
    "::vun__btn_0 \n",
    "return \n\n",
    // style 1
    "// *** Button 1 *** \n",
    "::vun__btn_1 \n",
    "\t backcolor vun__tmp2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srectclear vun__tmp2, vun__tmp3, vun__tmp4 \n",
    "\t if vun__tmp10 > -1\n",
    "\t\t bitmap vun__tmp11, vun__tmp10, vun__tmp3, vun__tmp4 \n",
    "\t endif\n",
    "\t textstyle vun__tmp8 \n",
    "\t linedistance vun__tmp9 \n",
    "\t text vun__tmp7, vun__tmp3, vun__tmp4, vun__text1 \n",
    "return \n\n",
    // style 2
    "// *** Button 2 *** \n",
    "::vun__btn_2 \n",
    "\t backcolor vun__tmp2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srectclear vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t if vun__tmp10 > -1\n",
    "\t\t bitmap vun__tmp11, vun__tmp10, vun__tmp3, vun__tmp4 \n",
    "\t endif\n",
    "\t textstyle vun__tmp8 \n",
    "\t linedistance vun__tmp9 \n",
    "\t text vun__tmp7, vun__tmp3, vun__tmp4, vun__text1 \n",
    "return \n\n",
    // style 3
    "// *** Button 3 *** \n",
    "::vun__btn_3 \n",
    "\t backcolor vun__tmp2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srectclear vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t subvar vun__tmp5, 2 \n",
    "\t subvar vun__tmp6, 2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srect vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t if vun__tmp10 > -1\n",
    "\t\t bitmap vun__tmp11, vun__tmp10, vun__tmp3, vun__tmp4 \n",
    "\t endif\n",
    "\t textstyle vun__tmp8 \n",
    "\t linedistance vun__tmp9 \n",
    "\t text vun__tmp7, vun__tmp3, vun__tmp4, vun__text1 \n",
    "return \n\n",
    // style 4
    "// *** Button 4 *** \n",
    "::vun__btn_4 \n",
    "\t backcolor vun__tmp2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srectclear vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t subvar vun__tmp5, 2 \n",
    "\t subvar vun__tmp6, 2\n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srect vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t subvar vun__tmp5, 2 \n",
    "\t subvar vun__tmp6, 2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srect vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t if vun__tmp10 > -1\n",
    "\t\t bitmap vun__tmp11, vun__tmp10, vun__tmp3, vun__tmp4 \n",
    "\t endif\n",
    "\t textstyle vun__tmp8 \n",
    "\t linedistance vun__tmp9 \n",
    "\t text vun__tmp7, vun__tmp3, vun__tmp4, vun__text1 \n",
    "return \n\n",
    // style 5
    "// *** Button 5 *** \n",
    "::vun__btn_5 \n",
    "\t backcolor vun__tmp2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srectclear vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t subvar vun__tmp5, 4 \n",
    "\t subvar vun__tmp6, 4 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srect vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t if vun__tmp10 > -1\n",
    "\t\t bitmap vun__tmp11, vun__tmp10, vun__tmp3, vun__tmp4 \n",
    "\t endif\n",
    "\t textstyle vun__tmp8 \n",
    "\t linedistance vun__tmp9 \n",
    "\t text vun__tmp7, vun__tmp3, vun__tmp4, vun__text1 \n",
    "return \n\n",
    // style 6
    "// *** Button 6 *** \n",
    "::vun__btn_6 \n",
    "\t backcolor vun__tmp2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srectclear vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t subvar vun__tmp5, 4 \n",
    "\t subvar vun__tmp6, 4 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srect vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t subvar vun__tmp5, 2 \n",
    "\t subvar vun__tmp6, 2 \n",
    "\t setrect vun__tmp5, vun__tmp6 \n",
    "\t srect vun__tmp1, vun__tmp3, vun__tmp4 \n",
    "\t if vun__tmp10 > -1\n",
    "\t\t bitmap vun__tmp11, vun__tmp10, vun__tmp3, vun__tmp4 \n",
    "\t endif\n",
    "\t textstyle vun__tmp8 \n",
    "\t linedistance vun__tmp9 \n",
    "\t text vun__tmp7, vun__tmp3, vun__tmp4, vun__text1 \n",
    "return \n\n",
    // style 20
    "// *** Button 20 *** \n",
    "::vun__btn_20 \n",
    "\t backcolor vun__tmp2 \n",
    "\t if vun__tmp10 > -1\n",
    "\t\t bitmap vun__tmp11, vun__tmp10, vun__tmp3, vun__tmp4 \n",
    "\t endif\n",
    "return \n\n",
};

std::string libraryText() {
    std::string text;
    for (std::string_view line : kLibraryLines) text += line;
    return text;
}

// The routines by style number, read from their lines: a label opens a routine, and the lines up to
// the next label tell what it draws.
constexpr int kHighestStyle = 20;
std::array<LibraryRoutine, kHighestStyle + 1> readRoutines() {
    constexpr std::string_view kLabel = "::vun__btn_";
    std::array<LibraryRoutine, kHighestStyle + 1> routines{};
    LibraryRoutine* current = nullptr;
    for (std::string_view line : kLibraryLines) {
        if (line.starts_with(kLabel)) {
            int style = -1;
            std::from_chars(line.data() + kLabel.size(), line.data() + line.size(), style);
            current =
                style >= 0 && style <= kHighestStyle ? &routines[static_cast<std::size_t>(style)] : nullptr;
            if (current != nullptr) current->exists = true;
        } else if (current != nullptr) {
            current->draws_bitmap = current->draws_bitmap || line.starts_with("\t\t bitmap ");
            current->draws_text = current->draws_text || line.starts_with("\t text ");
        }
    }
    return routines;
}

}  // namespace

LibraryRoutine libraryRoutine(int style) {
    static const std::array<LibraryRoutine, kHighestStyle + 1> kRoutines = readRoutines();
    if (style < 0 || style > kHighestStyle) return {};
    return kRoutines[static_cast<std::size_t>(style)];
}

std::string_view objectLibraryText() {
    static const std::string kText = libraryText();
    return kText;
}

std::optional<FileError> writeObjectLibrary(const PageOutputs& outputs, FolderSave& save) {
    return save.write(outputs.object_library, objectLibraryText(), true);
}

}  // namespace vun
