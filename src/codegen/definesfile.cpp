// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/definesfile.h"

#include <algorithm>

#include "codegen/scriptformat.h"
#include "files/textparse.h"
#include "files/windows1252.h"

namespace vun {

std::string definesFilePath(const std::string& project_path) {
    return pageOutputs(project_path).defines_file;
}

ForeignDefines parseDefinesText(std::string_view text, const std::string& own_page) {
    ForeignDefines foreign;
    // Lines are read whole, so that every triple the writer writes reads back as that triple.
    LineReader reader(text);
    bool last_stored = false;
    while (!reader.atEnd()) {
        const std::string_view page = reader.line();
        const std::string_view name = reader.line();
        const std::string_view key = reader.line();
        last_stored = page != own_page;
        if (last_stored) foreign.entries.push_back({std::string(page), std::string(name), parseNumber(key)});
    }
    // The triple that met the end of the file is kept past the count: after a final line feed it is
    // empty, after a last line without one it is incomplete.
    const std::size_t stored = foreign.entries.size();
    foreign.defines_count = static_cast<int>(last_stored ? stored - 1 : stored);
    return foreign;
}

std::string definesPage(const Design& design) {
    return panelName(design.project_title).text;
}

std::string definesFileText(const Design& design, const ForeignDefines& others) {
    const std::string page = definesPage(design);
    std::string out;
    for (const int slot : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[slot];
        appendScript(out, "%s\n%s\n%d\n", page, b.name, b.key);
    }
    const auto listed = std::min<std::size_t>(static_cast<std::size_t>(std::max(others.defines_count, 0)),
                                              others.entries.size());
    for (std::size_t i = 0; i < listed; ++i) {
        const DefineEntry& e = others.entries[i];
        appendScript(out, "%s\n%s\n%d\n", e.defines_page, e.defines_name, e.defines_key);
    }
    return out;
}

namespace {

// Reads the other pages' triples of the defines file at `path` into `others`; none when it cannot
// be read, and then the reason.
std::optional<FileError> readOtherPages(const std::string& path, const std::string& own_page,
                                        ForeignDefines& others) {
    std::string text;
    if (auto error = readWholeFile(path, text)) {
        others = ForeignDefines{};
        return error;
    }
    others = parseDefinesText(text, own_page);
    return std::nullopt;
}

}  // namespace

void readDefinesFile(Design& design) {
    readOtherPages(definesFilePath(design.project_path), definesPage(design), design.foreign);
}

std::optional<FileError> writeDefinesFile(Design& design, const PageOutputs& outputs, FolderSave& save) {
    const std::string& path = outputs.defines_file;
    ForeignDefines others;
    // Only a folder without a defines file starts a new one: a file that is there but cannot be
    // read would lose the other pages' entries if it were replaced.
    if (auto error = readOtherPages(path, definesPage(design), others); error && !error->fileMissing())
        return error;
    if (auto error = save.write(path, definesFileText(design, others), true)) return error;
    design.foreign = std::move(others);
    return std::nullopt;
}

}  // namespace vun
