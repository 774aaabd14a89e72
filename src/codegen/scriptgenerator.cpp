#include "codegen/scriptgenerator.h"

#include <algorithm>

#include "codegen/bargraphhandlers.h"
#include "codegen/buttonhandlers.h"
#include "codegen/definesfile.h"
#include "codegen/objectlibrary.h"
#include "codegen/scriptformat.h"
#include "codegen/variablefiles.h"
#include "files/paths.h"
#include "model/panelcolor.h"

namespace vun {

namespace {

constexpr std::string_view kProjectExtension = ".vun";

// The build-up routine of the page: clear (unless a subpage), set up, touch areas, first states,
// then one call of every bargraph routine.
void appendBuildUp(const Design& design, const std::string& page_name, std::string& out) {
    appendScript(out, "::%s  // *** Seitenaufbau ***\n", {page_name});
    if (design.page.subpage == 0) {
        appendScript(out, "\t touchclear\n");
        appendScript(out, "\t clear %d\n", {PanelColorIndex(design.page.backcolor, design.page.paneltyp)});
    }
    appendScript(out, "\t linestyle 0\n");
    appendScript(out, "\t drawmode 1\n");
    appendScript(out, "\t align 3 \n");
    appendTouchRegistrations(design, out);
    appendInitialStateCalls(design, page_name, out);
    appendScript(out, "\n");
    const int bargraphs = std::clamp(design.lastbargraph, 1, kSlots);
    for (int slot = 1; slot < bargraphs; ++slot)
        appendScript(out, "\t retjump %s\n", {design.bargraphs[slot].name});
    appendScript(out, "return\n\n");
}

}  // namespace

std::string basePath(const std::string& project_path) {
    const std::string folder = folderOf(project_path);
    const std::string name = project_path.substr(folder.size());
    // Only the file name is searched, so that a ".vun" in a folder's name never moves the scripts
    // out of the project's folder.
    const std::size_t vun = name.find(kProjectExtension);
    if (vun != std::string::npos)
        return folder + name.substr(0, vun) + name.substr(vun + kProjectExtension.size());
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return project_path;
    return folder + name.substr(0, dot);
}

std::string pageName(const std::string& project_path) {
    return fileNameOf(basePath(project_path));
}

std::string pageScriptText(const Design& design, const std::string& page_name) {
    std::string out;
    out.reserve(4096 + static_cast<std::size_t>(design.lastbutton) * 1200 +
                static_cast<std::size_t>(design.lastbargraph) * 700);
    appendScript(out, "// HoK-VUN-Designer V1.00 -beta-\n\n");
    appendBuildUp(design, page_name, out);
    appendButtonRoutines(design, page_name, out);
    appendBargraphRoutines(design, out);
    return out;
}

std::optional<FileError> writePageScript(const Design& design, const std::string& project_path) {
    return writeFileAtomically(basePath(project_path) + ".hok",
                               pageScriptText(design, pageName(project_path)));
}

std::optional<FileError> generateScripts(Design& design, const std::string& project_path) {
    if (auto error = writeVariableFiles(design, project_path)) return error;
    if (auto error = writeObjectLibrary(project_path)) return error;
    if (auto error = writeDefinesFile(design, project_path)) return error;
    return writePageScript(design, project_path);
}

}  // namespace vun
