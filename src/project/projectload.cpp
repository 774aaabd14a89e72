// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/projectload.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <utility>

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

// Reads the bitmap library that a loaded project names and leaves the design unselected and
// snapped; the library's error, when it could not be read.
std::optional<FileError> finishLoad(Design& design, const std::string& path) {
    std::optional<FileError> bitmap_library;
    if (!design.page.last_bmp_filename.empty())
        bitmap_library = readNamedBitmapLibrary(design.bitmaps, path, design.page.last_bmp_filename);
    design.cur_button = 0;
    design.drag_button = 0;
    design.cur_bargraph = 0;
    design.drag_bargraph = 0;
    rebuildSnapTables(design);
    return bitmap_library;
}

}  // namespace

std::string resolvedPath(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    const auto resolved = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.string() : resolved.string();
}

LoadResult loadProject(Design& design, const std::string& path) {
    ProjectReadResult read = readProjectFile(design, path);
    return finishProjectLoad(design, path, std::move(read));
}

ProjectReadAhead readProjectAhead(const std::string& path) {
    ProjectReadAhead ahead{path, std::make_unique<Design>(), {}};
    initDesign(*ahead.design);
    ahead.read = readProjectFile(*ahead.design, path);
    return ahead;
}

LoadResult finishProjectLoad(Design& design, const std::string& path, ProjectReadResult read) {
    design.project_path = path;
    design.project_title = fileNameOf(path);
    LoadResult result;
    result.project = std::move(read);
    design.stamp_path = resolvedPath(path);
    design.project_stamp = result.project.stamp;
    if (!result.ok()) return result;
    result.bitmap_library = finishLoad(design, path);
    readDefinesFile(design);
    for (const std::string& note : design.foreign.damage)
        result.defines_damage.push_back(definesFilePath(path) + " " + note);
    return result;
}

LoadResult loadProjectText(Design& design, const std::string& path, std::string_view text, FileStamp stamp) {
    design.project_path = path;
    design.project_title = fileNameOf(path);
    LoadResult result;
    result.project = readProjectText(design, text);
    result.project.stamp = stamp;
    design.project_stamp = stamp;
    if (result.ok()) result.bitmap_library = finishLoad(design, path);
    return result;
}

std::optional<FileError> saveProject(Design& design, const std::string& path, SaveReport* report) {
    // A name whose scripts would overwrite the project or the folder's shared files is refused
    // before anything changes, on disk or in the design; so is a folder that another save holds.
    const PageOutputs outputs = pageOutputs(path);
    SaveReport done;
    done.scripts = static_cast<int>(outputs.inWriteOrder().size());
    done.page_name_lossy = outputs.page_name_lossy;
    if (report != nullptr) *report = done;
    if (auto error = checkPageOutputs(path, outputs)) return error;
    if (auto error = pageClash(path)) return error;
    // A script that is a link out of the folder is refused before the project file is written too.
    for (const std::string* output : outputs.inWriteOrder()) {
        if (auto error = outsideLink(*output)) return error;
    }
    FolderSave save;
    if (auto error = save.lockFor(outputs.defines_file)) return error;
    FileStamp written;
    // The project file, which the user names, may be a link to anywhere; it is saved on its own,
    // ahead of the scripts, so that a failed script save keeps the design on disk. Until it is
    // written the design keeps its old name, so that the next save does not try the failed one.
    if (auto error = save.write(path, projectFileText(design), false, &written, LinkRule::Anywhere))
        return error;
    if (auto error = save.commit()) return error;
    design.project_path = path;
    design.project_title = fileNameOf(path);
    if (report != nullptr) report->project_written = true;
    design.stamp_path = resolvedPath(path);
    design.project_stamp = written;
    if (auto error = generateScripts(design, path, outputs, save)) return error;
    return save.finish();
}

bool changedOnDisk(const Design& design, const std::string& path) {
    const std::string target = resolvedPath(path);
    FileStamp known;
    if (target == design.stamp_path)
        known = design.project_stamp;
    else if (target != resolvedPath(design.project_path))
        return false;
    const FileStamp now = fileStamp(path);
    return now.exists && now != known;
}

}  // namespace vun
