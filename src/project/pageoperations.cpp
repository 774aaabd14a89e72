// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/pageoperations.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
#include "project/pagefolder.h"
#include "project/projectload.h"

namespace vun {

namespace {

PageStepCheck g_step_check = [](const std::string&) -> std::optional<FileError> { return std::nullopt; };

constexpr int kFirstKey = 1;
constexpr int kLastKey = 255;

FileError refused(const std::string& path, std::string reason) {
    return {path, std::move(reason), 0};
}

// The changes of one page operation, each undone in reverse order when a later one fails, all
// under the lock of the folder.
class FolderChange {
public:
    std::optional<FileError> lock(const std::string& folder) {
        return m_save.lockFor(folder + "/" + kDefinesFileName);
    }

    // Writes `contents` to `path` unless it holds them already.
    std::optional<FileError> write(const std::string& path, const std::string& contents) {
        Step step{Step::Wrote, path, {}, false, {}, 0};
        if (auto error = remember(step)) return error;
        if (step.existed && step.bytes == contents) return std::nullopt;
        // Each step takes effect at once, so that a later failure knows what to put back.
        if (auto error = m_save.write(path, contents)) return error;
        if (auto error = m_save.commit()) return error;
        return done(std::move(step), path);
    }

    // Removes `path` when it is there.
    std::optional<FileError> remove(const std::string& path) {
        Step step{Step::Removed, path, {}, false, {}, 0};
        if (auto error = remember(step)) return error;
        if (!step.existed) return std::nullopt;
        if (auto error = m_save.remove(path)) return error;
        return done(std::move(step), path);
    }

    std::optional<FileError> move(const std::string& from, const std::string& to) {
        if (auto error = m_save.move(from, to)) return error;
        return done(Step{Step::Moved, from, to, true, {}, 0}, to);
    }

    // Puts back what the steps changed, last first; the first failure of that, if any.
    std::optional<FileError> undo() {
        m_save.clearFailure();
        std::optional<FileError> first;
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
            std::optional<FileError> error;
            if (step->kind == Step::Moved) {
                error = m_save.move(step->to, step->path);
            } else if (step->existed) {
                error = m_save.write(step->path, step->bytes);
                if (!error) error = m_save.commit();
                if (!error) ::chmod(step->path.c_str(), step->mode);
                m_save.clearFailure();
            } else {
                error = m_save.remove(step->path);
            }
            if (error && !first) first = std::move(error);
        }
        m_steps.clear();
        return first;
    }

    // The failure `error` of a step: everything done so far is put back, and the reason says so.
    FileError fail(FileError error) {
        if (m_steps.empty()) {
            m_save.finish();
            return error;
        }
        if (auto undo_error = undo())
            error.reason += "; putting the folder back failed too: " + undo_error->message();
        else
            error.reason += "; the folder is as it was";
        m_save.finish();
        return error;
    }

    std::optional<FileError> finish(PageChange* report) {
        if (report != nullptr) {
            for (const Step& s : m_steps) {
                if (s.kind == Step::Removed) {
                    report->removed.push_back(s.path);
                } else if (s.kind == Step::Moved) {
                    report->removed.push_back(s.path);
                    report->written.push_back(s.to);
                } else {
                    report->written.push_back(s.path);
                }
            }
        }
        return m_save.finish();
    }

private:
    struct Step {
        enum Kind { Wrote, Removed, Moved } kind;
        std::string path;
        std::string to;
        bool existed;
        std::string bytes;
        mode_t mode;
    };

    // What the file is before the step: a file that is there but cannot be read could not be put
    // back, so the step is not taken.
    static std::optional<FileError> remember(Step& step) {
        struct stat st {};
        step.existed = ::lstat(step.path.c_str(), &st) == 0;
        step.mode = st.st_mode & 07777;
        return step.existed ? readWholeFile(step.path, step.bytes) : std::nullopt;
    }

    std::optional<FileError> done(Step step, const std::string& path) {
        m_steps.push_back(std::move(step));
        return g_step_check(path);
    }

    FolderSave m_save;
    std::vector<Step> m_steps;
};

// Runs `steps` as one change of the folder of `path`: all of them, or, after the first failure,
// none.
template <typename Steps>
std::optional<FileError> asOneChange(const std::string& path, PageChange* report, Steps&& steps) {
    FolderChange change;
    if (auto error = change.lock(pageFolderOf(path))) return error;
    if (auto error = steps(change)) return change.fail(std::move(*error));
    return change.finish(report);
}

// The page at `path` read into `design` under the name `as_path`; refused when it is no page.
std::optional<FileError> readPage(const std::string& path, const std::string& as_path, Design& design) {
    if (!fileNameOf(path).ends_with(".vun"))
        return refused(path, "not a page: its name does not end in .vun");
    std::string text;
    FileStamp stamp;
    if (auto error = readWholeFile(path, text, kLargestTextFile, &stamp)) return error;
    initDesign(design);
    if (!loadProjectText(design, as_path, text, stamp).ok())
        return refused(path, std::string("not a page: its first line is not ") + kProjectHeader);
    design.project_path = as_path;
    design.project_title = fileNameOf(as_path);
    return std::nullopt;
}

// The page read as for readPage, for generating its scripts under the name `as_path`.
std::optional<FileError> readPageToGenerate(const std::string& path, const std::string& as_path,
                                            Design& design) {
    if (auto error = readPage(path, as_path, design)) return error;
    if (std::string refused_name = lineBreakInNames(design); !refused_name.empty())
        return refused(path, refused_name);
    return std::nullopt;
}

// The page's two scripts, unless they would be files that the folder's pages share.
std::vector<std::string> ownScripts(const std::string& path) {
    const PageOutputs outputs = pageOutputs(path);
    if (checkPageOutputs(path, outputs)) return {};
    return {outputs.page_script, outputs.page_defines};
}

// The other pages' triples of the defines file, which must be readable when it is there.
std::optional<FileError> readOthers(const std::string& defines, const std::string& own, ForeignDefines& out,
                                    bool& exists) {
    std::string text;
    exists = true;
    if (auto error = readWholeFile(defines, text)) {
        exists = false;
        if (!error->fileMissing()) return error;
    }
    out = parseDefinesText(text, own);
    return std::nullopt;
}

// The defines file with the entries of `page` renamed to `to`, or left out when `to` is empty.
std::string definesWithPage(const ForeignDefines& entries, const std::string& page, const std::string& to) {
    std::string out;
    for (int i = 0; i < entries.defines_count; ++i) {
        const DefineEntry& e = entries.entries[static_cast<std::size_t>(i)];
        if (e.defines_page == page && to.empty()) continue;
        appendScript(out, "%s\n%s\n%d\n", e.defines_page == page ? to : e.defines_page, e.defines_name,
                     e.defines_key);
    }
    return out;
}

// Rewrites the defines file with `page`'s entries renamed to `to` or, with `to` empty, dropped.
std::optional<FileError> changeDefinesPage(FolderChange& change, const std::string& defines,
                                           const std::string& page, const std::string& to) {
    ForeignDefines all;
    bool exists = false;
    // No page line holds a line feed, so every triple is read as another page's.
    if (auto error = readOthers(defines, "\n", all, exists)) return error;
    if (!exists) return std::nullopt;
    return change.write(defines, definesWithPage(all, page, to));
}

bool sameFolder(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

PageStepCheck setPageStepCheck(PageStepCheck check) {
    const PageStepCheck previous = g_step_check;
    g_step_check = check;
    return previous;
}

std::optional<FileError> checkNewPageName(const std::string& old_path, const std::string& new_path) {
    const std::string name = fileNameOf(new_path);
    if (name.size() <= 4 || !name.ends_with(".vun") || name == "..vun")
        return refused(new_path, "a page's name ends in .vun");
    if (!old_path.empty() && !sameFolder(pageFolderOf(old_path), pageFolderOf(new_path)))
        return refused(new_path, "the page would leave its folder " + pageFolderOf(old_path));
    struct stat st {};
    if (::lstat(new_path.c_str(), &st) == 0) return refused(new_path, "the name is taken");
    const PageOutputs outputs = pageOutputs(new_path);
    if (auto error = checkPageOutputs(new_path, outputs)) return error;
    // The scripts of another page of the folder would be replaced by the new page's.
    const std::string folder = pageFolderOf(new_path);
    std::vector<std::string> names;
    listPageFileNames(folder, names);
    for (const std::string& other : names) {
        const std::string other_path = folder + "/" + other;
        if (!old_path.empty() && fileNameOf(old_path) == other) continue;
        const PageOutputs theirs = pageOutputs(other_path);
        for (const std::string* mine : {&outputs.page_script, &outputs.page_defines}) {
            if (*mine == theirs.page_script || *mine == theirs.page_defines)
                return refused(new_path,
                               "its script file " + fileNameOf(*mine) + " belongs to page " + other);
        }
    }
    return std::nullopt;
}

std::optional<FileError> renamePage(const std::string& old_path, const std::string& new_path,
                                    PageChange* done) {
    if (auto error = checkNewPageName(old_path, new_path)) return error;
    return asOneChange(old_path, done, [&](FolderChange& change) -> std::optional<FileError> {
        auto design = std::make_unique<Design>();
        if (auto error = readPageToGenerate(old_path, new_path, *design)) return error;
        const PageOutputs outputs = pageOutputs(new_path);
        if (auto error = change.write(outputs.page_script, pageScriptText(*design, outputs.page_name)))
            return error;
        if (auto error = change.write(outputs.page_defines, pageDefinesText(*design))) return error;
        if (auto error = changeDefinesPage(change, outputs.defines_file, panelName(fileNameOf(old_path)).text,
                                           panelName(fileNameOf(new_path)).text))
            return error;
        if (auto error = change.move(old_path, new_path)) return error;
        for (const std::string& old_file : ownScripts(old_path)) {
            if (old_file == outputs.page_script || old_file == outputs.page_defines) continue;
            if (auto error = change.remove(old_file)) return error;
        }
        return std::nullopt;
    });
}

bool assignFreeKeysAndNames(Design& design, std::vector<int> used_keys, std::vector<std::string> used_names) {
    std::set<int> keys(used_keys.begin(), used_keys.end());
    std::set<std::string> names(used_names.begin(), used_names.end());
    std::vector<int> new_keys;
    for (const int slot : usedButtonSlots(design)) {
        if (design.buttons[slot].key == 0) {
            new_keys.push_back(0);
            continue;
        }
        int key = kFirstKey;
        while (key <= kLastKey && keys.count(key) != 0) ++key;
        if (key > kLastKey) return false;
        keys.insert(key);
        new_keys.push_back(key);
    }
    std::size_t i = 0;
    for (const int slot : usedButtonSlots(design)) {
        ButtonRecord& b = design.buttons[slot];
        b.key = new_keys[i++];
        if (b.name.empty()) continue;
        std::string stem = b.name;
        while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
        if (stem.empty()) stem = b.name;
        int number = 1;
        while (names.count(stem + std::to_string(number)) != 0) ++number;
        b.name = stem + std::to_string(number);
        names.insert(b.name);
    }
    return true;
}

std::optional<FileError> duplicatePage(const std::string& source_path, const std::string& new_path,
                                       PageChange* done) {
    if (auto error = checkNewPageName(source_path, new_path)) return error;
    return asOneChange(new_path, done, [&](FolderChange& change) -> std::optional<FileError> {
        auto design = std::make_unique<Design>();
        if (auto error = readPageToGenerate(source_path, new_path, *design)) return error;
        PageFolder folder;
        if (auto error = readPageFolder(pageFolderOf(new_path), folder)) return error;
        std::vector<int> keys;
        std::vector<std::string> names;
        for (const FolderPage& page : folder.pages) {
            for (const PageButton& b : page.keys) {
                keys.push_back(b.key);
                names.push_back(b.name);
            }
        }
        if (!assignFreeKeysAndNames(*design, keys, names))
            return refused(source_path, "the folder has no free keys of 1 to 255 left for its buttons");
        const PageOutputs outputs = pageOutputs(new_path);
        ForeignDefines others;
        bool defines_exist = false;
        if (auto error = readOthers(outputs.defines_file, definesPage(*design), others, defines_exist))
            return error;
        // The files in the order of a save: the project file, then its scripts.
        if (auto error = change.write(new_path, projectFileText(*design))) return error;
        if (auto error = change.write(outputs.variable_file, std::string(variableFileText()))) return error;
        if (auto error = change.write(outputs.page_defines, pageDefinesText(*design))) return error;
        if (auto error = change.write(outputs.object_library, std::string(objectLibraryText()))) return error;
        if (auto error = change.write(outputs.defines_file, definesFileText(*design, others))) return error;
        return change.write(outputs.page_script, pageScriptText(*design, outputs.page_name));
    });
}

std::optional<FileError> deletePage(const std::string& path, PageChange* done) {
    return asOneChange(path, done, [&](FolderChange& change) -> std::optional<FileError> {
        auto design = std::make_unique<Design>();
        if (auto error = readPage(path, path, *design)) return error;
        if (auto error = changeDefinesPage(change, pageOutputs(path).defines_file,
                                           panelName(fileNameOf(path)).text, ""))
            return error;
        for (const std::string& script : ownScripts(path))
            if (auto error = change.remove(script)) return error;
        return change.remove(path);
    });
}

}  // namespace vun
