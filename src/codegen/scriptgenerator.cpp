// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/scriptgenerator.h"

#include "codegen/bargraphhandlers.h"
#include "codegen/buttonhandlers.h"
#include "codegen/definesfile.h"
#include "codegen/objectlibrary.h"
#include "codegen/scriptformat.h"
#include "codegen/variablefiles.h"
#include "model/panelcolor.h"

namespace vun {

namespace {

// The build-up routine of the page: clear (unless a subpage), set up, touch areas, first states,
// then one call of every bargraph routine. A bargraph of another style has no routine, and a call
// of a label that no file defines would stop the page on the panel.
void appendBuildUp(const Design& design, const std::string& page_name, std::string& out) {
    appendScript(out, "::%s  // *** Seitenaufbau ***\n", page_name);
    if (design.page.subpage == kPageKindNormal) {
        appendScript(out, "\t touchclear\n");
        appendScript(out, "\t clear %d\n", PanelColorIndex(design.page.backcolor, design.page.paneltyp));
    }
    appendScript(out, "\t linestyle 0\n");
    appendScript(out, "\t drawmode 1\n");
    appendScript(out, "\t align 3 \n");
    appendTouchRegistrations(design, out);
    appendInitialStateCalls(design, page_name, out);
    appendScript(out, "\n");
    for (const int slot : usedBargraphSlots(design)) {
        if (hasBargraphRoutine(design.bargraphs[slot]))
            appendScript(out, "\t retjump %s\n", design.bargraphs[slot].name);
    }
    appendScript(out, "return\n\n");
}

}  // namespace

std::string pageScriptText(const Design& design, const std::string& page_name) {
    std::string out;
    out.reserve(4096 + static_cast<std::size_t>(usedButtonSlots(design).bound) * 1200 +
                static_cast<std::size_t>(usedBargraphSlots(design).bound) * 700);
    appendScript(out, "// HoK-VUN-Designer V1.00 -beta-\n\n");
    appendBuildUp(design, page_name, out);
    appendButtonRoutines(design, page_name, out);
    appendBargraphRoutines(design, out);
    return out;
}

std::optional<FileError> writePageScript(const Design& design, const PageOutputs& outputs, FolderSave& save) {
    return save.write(outputs.page_script, pageScriptText(design, outputs.page_name), true);
}

std::optional<FileError> generateScripts(Design& design, const std::string& project_path) {
    FolderSave save;
    if (auto error = generateScripts(design, project_path, save)) return error;
    return save.finish();
}

namespace {

// What stops the scripts before the first is written: a line break in a name would end a script's
// comment line and shift the defines file's triples, and every target is looked at first, as the
// five are replaced as one set when the save ends.
std::optional<FileError> refuseScripts(const Design& design, const std::string& project_path,
                                       const PageOutputs& outputs) {
    if (std::string refused = lineBreakInNames(design); !refused.empty())
        return FileError{project_path, refused};
    if (std::string refused = unwritableText(design); !refused.empty())
        return FileError{project_path, refused + ": nothing was written"};
    for (const std::string* output : outputs.inWriteOrder()) {
        if (auto error = FolderSave::check(*output)) return error;
    }
    return std::nullopt;
}

std::optional<FileError> writeScripts(Design& design, const PageOutputs& outputs, FolderSave& save) {
    if (auto error = writeVariableFiles(design, outputs, save)) return error;
    if (auto error = writeObjectLibrary(outputs, save)) return error;
    if (auto error = writeDefinesFile(design, outputs, save)) return error;
    return writePageScript(design, outputs, save);
}

}  // namespace

std::optional<FileError> generateScripts(Design& design, const std::string& project_path, FolderSave& save) {
    const PageOutputs outputs = pageOutputs(project_path);
    if (auto error = checkPageOutputs(project_path, outputs)) return error;
    if (auto error = refuseScripts(design, project_path, outputs)) return error;
    // The defines file is read and replaced under the lock, which must be held before the first
    // file is written: a save that cannot have it writes nothing.
    if (auto error = save.lockFor(outputs.defines_file)) return error;
    return writeScripts(design, outputs, save);
}

std::optional<FileError> generateScripts(Design& design, const std::string& project_path,
                                         const PageOutputs& outputs, FolderSave& save) {
    if (auto error = refuseScripts(design, project_path, outputs)) return error;
    return writeScripts(design, outputs, save);
}

}  // namespace vun
