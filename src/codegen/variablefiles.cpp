// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/variablefiles.h"

#include "codegen/scriptformat.h"

namespace vun {

std::string_view variableFileText() {
    return "defvar vun__tmp0 = 0 \n"
           "defvar vun__tmp1 = 0 \n"
           "defvar vun__tmp2 = 0 \n"
           "defvar vun__tmp3 = 0 \n"
           "defvar vun__tmp4 = 0 \n"
           "defvar vun__tmp5 = 0 \n"
           "defvar vun__tmp6 = 0 \n"
           "defvar vun__tmp7 = 0 \n"
           "defvar vun__tmp8 = 0 \n"
           "defvar vun__tmp9 = 0 \n"
           "defvar vun__tmp10 = 0 \n"
           "defvar vun__tmp11 = 0 \n"
           "defstr vun__text1,50 \n\n";
}

std::string pageDefinesText(const Design& design) {
    std::string out;
    appendScript(out, "// Defines \n\n");
    for (const int slot : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[slot];
        if (!b.name.empty()) appendScript(out, "#define = ;%s \t(;%d)\n", b.name, b.key);
    }
    appendScript(out, "\n// Bargraph Variablen \n\n");
    for (const int slot : usedBargraphSlots(design)) {
        const BargraphRecord& g = design.bargraphs[slot];
        appendScript(out, "defvar %s = %d\n", g.name, g.test);
    }
    return out;
}

std::optional<FileError> writeVariableFiles(const Design& design, const PageOutputs& outputs,
                                            FolderSave& save) {
    if (auto error = save.write(outputs.variable_file, variableFileText(), true)) return error;
    return save.write(outputs.page_defines, pageDefinesText(design), true);
}

}  // namespace vun
