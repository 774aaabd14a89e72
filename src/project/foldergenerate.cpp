// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/foldergenerate.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>

#include "codegen/definesfile.h"
#include "codegen/objectlibrary.h"
#include "codegen/scriptformat.h"
#include "codegen/scriptgenerator.h"
#include "codegen/variablefiles.h"
#include "files/atomicfile.h"
#include "files/paths.h"
#include "files/projectfile.h"
#include "files/windows1252.h"
#include "project/inparallel.h"
#include "project/pagefolder.h"

namespace vun {

namespace {

// One page with its scripts made, or the reason it has none.
struct MadePage {
    bool is_page = false;
    std::string path;
    std::string defines_page;
    std::optional<FileError> error;
    PageOutputs outputs;
    std::string page_defines;
    std::string page_script;
    std::string triples;  // the page's own entries of the defines file
};

void makePage(MadePage& made) {
    struct stat st {};
    if (::stat(made.path.c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno == ENOENT) return;
    made.is_page = true;
    std::string text;
    if (auto error = readWholeFile(made.path, text)) {
        made.error = std::move(error);
        return;
    }
    auto design = std::make_unique<Design>();
    initDesign(*design);
    if (!readProjectText(*design, text).ok()) {
        made.is_page = false;
        return;
    }
    design->project_path = made.path;
    design->project_title = fileNameOf(made.path);
    made.outputs = pageOutputs(made.path);
    if (auto error = checkPageOutputs(made.path, made.outputs)) {
        made.error = std::move(error);
        return;
    }
    if (std::string refused = lineBreakInNames(*design); !refused.empty()) {
        made.error = FileError{made.path, refused, 0};
        return;
    }
    made.page_defines = pageDefinesText(*design);
    made.page_script = pageScriptText(*design, made.outputs.page_name);
    for (const int slot : usedButtonSlots(*design)) {
        const ButtonRecord& b = design->buttons[slot];
        appendScript(made.triples, "%s\n%s\n%d\n", made.defines_page, b.name, b.key);
    }
}

// The defines file that saving the pages one after another leaves: the last page's entries
// first, as each save puts its own ahead of the others, then the entries of pages not generated,
// in the order that the file has them.
std::string folderDefines(const std::vector<MadePage>& pages, const ForeignDefines& before, bool prune,
                          int& pruned) {
    std::string out;
    std::set<std::string> generated;
    std::set<std::string> held;
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        if (!page->is_page) continue;
        held.insert(page->defines_page);
        if (page->error || !generated.insert(page->defines_page).second) continue;
        out += page->triples;
    }
    for (int i = 0; i < before.defines_count; ++i) {
        const DefineEntry& e = before.entries[static_cast<std::size_t>(i)];
        if (generated.count(e.defines_page) != 0) continue;
        if (prune && held.count(e.defines_page) == 0) {
            ++pruned;
            continue;
        }
        appendScript(out, "%s\n%s\n%d\n", e.defines_page, e.defines_name, e.defines_key);
    }
    return out;
}

// Why a page's two scripts could not be written, before either is.
std::optional<FileError> scriptsRefused(const MadePage& page) {
    if (auto error = FolderSave::check(page.outputs.page_defines)) return error;
    return FolderSave::check(page.outputs.page_script);
}

}  // namespace

std::optional<FileError> generateFolder(const std::string& folder_path, bool prune,
                                        FolderGenerateReport& report) {
    report = FolderGenerateReport{};
    std::string folder = folder_path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::vector<std::string> names;
    if (auto error = listPageFileNames(folder, names)) return error;

    FolderSave save;
    const std::string defines_path = folder + "/" + kDefinesFileName;
    if (auto error = save.lockFor(defines_path)) return error;
    std::string defines_text;
    bool defines_exist = true;
    if (auto error = readWholeFile(defines_path, defines_text)) {
        if (!error->fileMissing()) return error;
        defines_exist = false;
    }

    std::vector<MadePage> pages(names.size());
    inParallel(names.size(), [&](std::size_t i) {
        pages[i].path = folder + "/" + names[i];
        pages[i].defines_page = panelName(names[i]).text;
        makePage(pages[i]);
    });

    bool shared_written = false;
    for (MadePage& page : pages) {
        if (!page.is_page || page.error) continue;
        if (!shared_written) {
            if (auto error = save.write(folder + "/" + kVariableFileName, variableFileText(), true))
                return error;
            if (auto error = save.write(folder + "/" + kObjectLibraryName, objectLibraryText(), true))
                return error;
            shared_written = true;
        }
        // A page whose scripts cannot go where they belong fails alone; a write that fails past
        // that check (a full disk) fails the whole set, which then replaces nothing.
        if ((page.error = scriptsRefused(page))) continue;
        if (auto error = save.write(page.outputs.page_defines, page.page_defines, true)) return error;
        if (auto error = save.write(page.outputs.page_script, page.page_script, true)) return error;
    }
    for (const MadePage& page : pages) {
        if (!page.is_page) continue;
        if (page.error) {
            report.failed.push_back(*page.error);
        } else {
            report.generated.push_back(page.path);
            if (page.outputs.page_name_lossy) report.lossy_names.push_back(page.path);
        }
    }
    // A folder where nothing was generated keeps its defines file as it is, or has none.
    if (report.generated.empty() && (!prune || !defines_exist)) return save.finish();
    const ForeignDefines before = parseDefinesText(defines_text, "\n");
    const std::string after = folderDefines(pages, before, prune, report.pruned_entries);
    if (auto error = save.write(defines_path, after, true)) return error;
    return save.finish();
}

}  // namespace vun
