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

namespace {

// Whether `key` reads whole as the number that `parseNumber` makes of it: blanks, a sign and digits
// that stay within the panel's integers, nothing after them.
bool wholeNumber(std::string_view key) {
    const std::size_t digits = key.find_first_not_of(" \t");
    if (digits == std::string_view::npos) return false;
    std::string_view rest = key.substr(digits);
    if (rest.front() == '+' || rest.front() == '-') rest.remove_prefix(1);
    if (rest.empty() || rest.size() > 10 || rest.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const std::int64_t value = std::stoll(std::string(rest));
    return key[digits] == '-' ? value <= std::int64_t{1} << 31 : value < std::int64_t{1} << 31;
}

}  // namespace

ForeignDefines parseDefinesText(std::string_view text, const std::string& own_page) {
    ForeignDefines foreign;
    // Lines are read whole, so that every triple the writer writes reads back as that triple.
    LineReader reader(text);
    bool last_stored = false;
    for (int line = 1; !reader.atEnd(); line += 3) {
        const std::string_view page = reader.line();
        const std::string_view name = reader.line();
        const std::string_view key = reader.line();
        last_stored = page != own_page;
        const int number = parseNumber(key);
        if (reader.atEnd() && !(page.empty() && name.empty() && key.empty())) {
            foreign.damage.push_back("line " + std::to_string(line) +
                                     ": the last entry ends the file unfinished; it was left out");
        } else if (!reader.atEnd() && !wholeNumber(key)) {
            foreign.damage.push_back("line " + std::to_string(line + 2) + ": the key \"" +
                                     std::string(key.substr(0, 40)) + "\" of " +
                                     std::string(name.substr(0, 40)) + " is not a number; it was read as " +
                                     std::to_string(number));
        }
        if (last_stored) foreign.entries.push_back({std::string(page), std::string(name), number});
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
                                        ForeignDefines& others, std::string* text = nullptr) {
    std::string read;
    if (auto error = readWholeFile(path, read)) {
        others = ForeignDefines{};
        return error;
    }
    others = parseDefinesText(read, own_page);
    if (text != nullptr) *text = std::move(read);
    return std::nullopt;
}

}  // namespace

void readDefinesFile(Design& design) {
    readOtherPages(definesFilePath(design.project_path), definesPage(design), design.foreign);
}

std::optional<FileError> writeDefinesFile(Design& design, const PageOutputs& outputs, FolderSave& save) {
    const std::string& path = outputs.defines_file;
    ForeignDefines others;
    std::string old_text;
    // Only a folder without a defines file starts a new one: a file that is there but cannot be
    // read would lose the other pages' entries if it were replaced.
    if (auto error = readOtherPages(path, definesPage(design), others, &old_text);
        error && !error->fileMissing())
        return error;
    const std::string text = definesFileText(design, others);
    // What the read could not make out stays on disk beside the file that replaces it.
    if (!others.damage.empty() && text != old_text) {
        if (auto error = save.write(path + "~", old_text)) return error;
    }
    if (auto error = save.write(path, text, true)) return error;
    design.foreign = std::move(others);
    return std::nullopt;
}

}  // namespace vun
