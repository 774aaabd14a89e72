#include "project/projectload.h"

#include <sys/stat.h>

#include "codegen/definesfile.h"
#include "codegen/scriptgenerator.h"
#include "files/bitmaplibrary.h"

namespace vun {

namespace {

// Reads the bitmap library that the project names from the first place where it is; the error of
// the name as it stands, with the other places looked at, when it is nowhere.
std::optional<FileError> readNamedBitmapLibrary(BitmapLibrary& library, const std::string& project_path,
                                                const std::string& name) {
    const std::vector<std::string> candidates = bitmapLibraryCandidates(project_path, name);
    for (const std::string& candidate : candidates) {
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0) return readBitmapLibrary(library, candidate);
    }
    std::optional<FileError> error = readBitmapLibrary(library, candidates.front());
    if (error && candidates.size() > 1) {
        error->reason += "; also looked for ";
        for (std::size_t i = 1; i < candidates.size(); ++i)
            error->reason += (i > 1 ? ", " : "") + candidates[i];
    }
    return error;
}

}  // namespace

LoadResult loadProject(Design& design, const std::string& path) {
    design.project_path = path;
    design.project_title = fileNameOf(path);
    LoadResult result;
    result.project = readProjectFile(design, path);
    if (!result.ok()) return result;

    if (!design.page.last_bmp_filename.empty()) {
        result.bitmap_library = readNamedBitmapLibrary(design.bitmaps, path, design.page.last_bmp_filename);
    }
    readDefinesFile(design);
    design.cur_button = 0;
    design.drag_button = 0;
    design.cur_bargraph = 0;
    design.drag_bargraph = 0;
    rebuildSnapTables(design);
    design.saved = 1;
    return result;
}

std::optional<FileError> saveProject(Design& design, const std::string& path) {
    // A name whose scripts would overwrite the project or the folder's shared files is refused
    // before anything changes, on disk or in the design.
    if (auto error = checkPageOutputs(path, pageOutputs(path))) return error;
    design.project_path = path;
    design.project_title = fileNameOf(path);
    if (auto error = writeProjectFile(design, path)) return error;
    design.saved = 1;
    return generateScripts(design, path);
}

}  // namespace vun
