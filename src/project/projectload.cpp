#include "project/projectload.h"

#include "codegen/definesfile.h"
#include "codegen/scriptgenerator.h"
#include "files/bitmaplibrary.h"

namespace vun {

LoadResult loadProject(Design& design, const std::string& path) {
    design.project_path = path;
    design.project_title = fileNameOf(path);
    LoadResult result;
    result.project = readProjectFile(design, path);
    if (!result.ok()) return result;

    if (!design.page.last_bmp_filename.empty()) {
        result.bitmap_library =
            readBitmapLibrary(design.bitmaps, resolveBesideProject(path, design.page.last_bmp_filename));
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
