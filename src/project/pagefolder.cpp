// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/pagefolder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "check/checkrules.h"
#include "codegen/definesfile.h"
#include "codegen/scriptgenerator.h"
#include "codegen/variablefiles.h"
#include "files/atomicfile.h"
#include "files/windows1252.h"
#include "project/inparallel.h"
#include "project/projectload.h"

namespace vun {

namespace {

constexpr std::string_view kPageExtension = ".vun";

bool isPageName(const std::string& name) {
    return name.size() > kPageExtension.size() && name.ends_with(kPageExtension);
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

// Compares the page's two scripts with what it generates now.
void readScriptState(const Design& design, FolderPage& page) {
    const PageOutputs outputs = pageOutputs(page.path);
    const std::string* files[] = {&outputs.page_script, &outputs.page_defines};
    const std::string wanted[] = {pageScriptText(design, outputs.page_name), pageDefinesText(design)};
    page.scripts = ScriptState::Generated;
    for (std::size_t i = 0; i < 2; ++i) {
        std::string text;
        const std::optional<FileError> error = readWholeFile(*files[i], text);
        if (error || text != wanted[i]) {
            page.scripts_off.push_back(fileNameOf(*files[i]));
            if (error) page.scripts = ScriptState::Missing;
            if (!error && page.scripts == ScriptState::Generated) page.scripts = ScriptState::Stale;
        }
    }
}

// Reads one ".vun" file into `page`; false when it is no page: not a regular file, gone, or
// without the project header. A page that cannot be read is one, with the reason.
bool readOnePage(FolderPage& page) {
    struct stat st {};
    if (::stat(page.path.c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno == ENOENT) return false;
    std::string text;
    if (auto error = readWholeFile(page.path, text, kLargestTextFile, &page.stamp)) {
        page.unreadable = std::move(error);
        page.stamp = fileStamp(page.path);
        return true;
    }
    auto design = std::make_unique<Design>();
    initDesign(*design);
    const LoadResult loaded = loadProjectText(*design, page.path, text, page.stamp);
    if (loaded.project.status == ProjectReadResult::Status::WrongVersion) return false;
    page.width = design->page.res_x;
    page.height = design->page.res_y;
    page.buttons = usedButtonSlots(*design).bound - 1;
    page.bargraphs = usedBargraphSlots(*design).bound - 1;
    page.keys = pageButtons(*design);
    page.findings = checkDesign(*design);
    readScriptState(*design, page);
    return true;
}

// The first page of the folder, in name order, that has each key and each name, and the second,
// for a page that is itself the first.
class OtherPages {
public:
    explicit OtherPages(const PageFolder& folder) : m_folder(folder) {
        for (std::size_t p = 0; p < folder.pages.size(); ++p) {
            for (const PageButton& b : folder.pages[p].keys) {
                if (b.key > 0) note(m_by_key[b.key], p, b);
                if (!b.name.empty()) note(m_by_name[b.name], p, b);
            }
        }
    }

    std::vector<CheckFinding> findings(std::span<const PageButton> buttons, const std::string& own) const {
        std::vector<CheckFinding> out;
        for (const PageButton& b : buttons) {
            ButtonRecord record;
            record.key = b.key;
            record.name = b.name;
            const auto add = [&](std::string_view rule, FindingPhrase text) {
                out.push_back(makeFinding(rule, CheckSeverity::Warning, CheckObject::Button, b.slot,
                                          check::buttonLabel(record, b.slot), std::move(text)));
            };
            if (const Use* use = other(m_by_key, b.key, own); use != nullptr && b.key > 0)
                add(check::kKeyOtherPage, check::keyOnOtherPage(b.key, page(*use), use->button->name));
            if (const Use* use = other(m_by_name, b.name, own); use != nullptr && !b.name.empty())
                add(check::kNameOtherPage, {"name %1 is also used on page %2 by the button with key %3",
                                            {b.name, page(*use), check::number(use->button->key)}});
        }
        return out;
    }

private:
    struct Use {
        std::size_t page = 0;
        const PageButton* button = nullptr;
    };
    using Uses = std::array<Use, 2>;  // the first two pages, unset where there are fewer

    static void note(Uses& uses, std::size_t page, const PageButton& button) {
        if (uses[0].button == nullptr) {
            uses[0] = {page, &button};
        } else if (uses[1].button == nullptr && uses[0].page != page) {
            uses[1] = {page, &button};
        }
    }

    template <typename Map, typename Key>
    const Use* other(const Map& map, const Key& key, const std::string& own) const {
        const auto found = map.find(key);
        if (found == map.end()) return nullptr;
        for (const Use& use : found->second)
            if (use.button != nullptr && m_folder.pages[use.page].file_name != own) return &use;
        return nullptr;
    }

    std::string page(const Use& use) const { return m_folder.pages[use.page].defines_page; }

    const PageFolder& m_folder;
    std::unordered_map<int, Uses> m_by_key;
    std::unordered_map<std::string, Uses> m_by_name;
};

// The pages that the defines file names and the folder does not hold.
void readStaleDefines(PageFolder& folder) {
    std::string text;
    if (auto error = readWholeFile(folder.folder + "/" + kDefinesFileName, text)) {
        if (!error->fileMissing()) folder.defines_unreadable = std::move(error);
        return;
    }
    // No page line holds a line feed, so no triple counts as its own.
    const ForeignDefines entries = parseDefinesText(text, "\n");
    const auto held = [&](const std::string& page) {
        return std::any_of(folder.pages.begin(), folder.pages.end(),
                           [&](const FolderPage& p) { return p.defines_page == page; });
    };
    for (int i = 0; i < entries.defines_count; ++i) {
        const std::string& page = entries.entries[static_cast<std::size_t>(i)].defines_page;
        if (held(page)) continue;
        auto stale = std::find_if(folder.stale_defines.begin(), folder.stale_defines.end(),
                                  [&](const auto& s) { return s.first == page; });
        if (stale == folder.stale_defines.end())
            folder.stale_defines.emplace_back(page, 1);
        else
            ++stale->second;
    }
}

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder.empty() ? "." : folder;
}

}  // namespace

const FolderPage* PageFolder::find(const std::string& file_name) const {
    for (const FolderPage& p : pages)
        if (p.file_name == file_name) return &p;
    return nullptr;
}

std::vector<PageButton> pageButtons(const Design& design) {
    std::vector<PageButton> buttons;
    for (const int slot : usedButtonSlots(design))
        buttons.push_back({slot, design.buttons[slot].key, design.buttons[slot].name});
    return buttons;
}

std::optional<FileError> listPageFileNames(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return FileError{folder, std::strerror(errno), errno};
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (isPageName(name)) names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return std::nullopt;
}

std::optional<std::string> firstPageOf(const std::string& folder_path) {
    const std::string folder = withoutTrailingSlash(folder_path);
    std::vector<std::string> names;
    if (listPageFileNames(folder, names)) return std::nullopt;
    for (const std::string& name : names) {
        FolderPage page;
        page.path = folder + "/" + name;
        if (readOnePage(page) && !page.unreadable) return page.path;
    }
    return std::nullopt;
}

std::string pageFolderOf(const std::string& page_path) {
    const std::string folder = folderOf(page_path);
    return folder.empty() ? "." : withoutTrailingSlash(folder);
}

std::optional<FileError> readPageFolder(const std::string& folder_path, PageFolder& out) {
    out = PageFolder{};
    out.folder = withoutTrailingSlash(folder_path);
    std::vector<std::string> names;
    if (auto error = listPageFileNames(out.folder, names)) return error;

    std::vector<FolderPage> read(names.size());
    std::vector<char> is_page(names.size(), 0);
    inParallel(names.size(), [&](std::size_t i) {
        read[i].file_name = names[i];
        read[i].path = out.folder + "/" + names[i];
        read[i].defines_page = panelName(names[i]).text;
        is_page[i] = readOnePage(read[i]) ? 1 : 0;
    });
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (is_page[i] != 0)
            out.pages.push_back(std::move(read[i]));
        else
            ++out.skipped;
    }
    const OtherPages others(out);
    for (FolderPage& page : out.pages) {
        if (page.unreadable) continue;
        std::vector<CheckFinding> against = others.findings(page.keys, page.file_name);
        page.findings.insert(page.findings.end(), against.begin(), against.end());
        orderFindings(page.findings);
        page.counts = countFindings(page.findings);
    }
    readStaleDefines(out);
    return std::nullopt;
}

std::vector<CheckFinding> checkAgainstOtherPages(std::span<const PageButton> buttons,
                                                 const std::string& own_file, const PageFolder& folder) {
    return OtherPages(folder).findings(buttons, own_file);
}

std::vector<FolderFinding> folderFindings(const PageFolder& folder) {
    std::vector<FolderFinding> out;
    const auto add = [&](const std::string& path, std::string_view rule, FindingPhrase label,
                         FindingPhrase text) {
        out.push_back({path, makeFinding(rule, CheckSeverity::Warning, CheckObject::Page, 0, std::move(label),
                                         std::move(text))});
    };
    for (const FolderPage& page : folder.pages) {
        if (!page.notGenerated()) continue;
        const bool one = page.scripts_off.size() == 1;
        const bool missing = page.scripts == ScriptState::Missing;
        add(page.path, missing ? check::kScriptsMissing : check::kScriptsStale, {"page", {}},
            {missing ? (one ? "not generated: %1 is missing" : "not generated: %1 are missing")
                     : (one ? "not generated: %1 is not what the page generates now"
                            : "not generated: %1 are not what the page generates now"),
             {joined(page.scripts_off)}});
    }
    const std::string defines = folder.folder + "/" + kDefinesFileName;
    for (const auto& [page, entries] : folder.stale_defines)
        add(defines, check::kDefinesStale, {},
            {entries == 1 ? "%1 entry of page %2, which the folder no longer holds"
                          : "%1 entries of page %2, which the folder no longer holds",
             {check::number(entries), page}});
    return out;
}

}  // namespace vun
