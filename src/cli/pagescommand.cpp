// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>
#include <QStringDecoder>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/findings.h"
#include "codegen/pageoutputs.h"
#include "project/foldergenerate.h"
#include "project/pagefolder.h"
#include "project/pageoperations.h"
#include "render/textcodec.h"

namespace vun::cli {

namespace {

using Json = nlohmann::ordered_json;

// A file name as the designer's titles show it: as it is when UTF-8, else read as Windows-1252.
std::string shownName(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return (utf8.hasError() ? fromWindows1252(bytes) : text).toStdString();
}

const char* scriptStateName(ScriptState state) {
    switch (state) {
        case ScriptState::Missing:
            return "missing";
        case ScriptState::Stale:
            return "stale";
        case ScriptState::Generated:
            break;
    }
    return "generated";
}

std::string plural(int n, const char* one) {
    return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

// The columns of a page's line: name, size, buttons, bargraphs, findings and "not generated".
std::vector<std::string> pageColumns(const FolderPage& page) {
    const std::string name = shownName(page.file_name);
    if (page.unreadable) return {name, "cannot be read: " + page.unreadable->reason};
    const std::string summary = checkSummary(page.counts);
    std::vector<std::string> columns{name, std::to_string(page.width) + " x " + std::to_string(page.height),
                                     plural(page.buttons, "button"), plural(page.bargraphs, "bargraph"),
                                     summary.empty() ? "no findings" : summary};
    if (page.notGenerated()) columns.emplace_back(kNotGenerated);
    return columns;
}

std::string summaryLine(const PageFolder& folder) {
    int not_generated = 0;
    int unreadable = 0;
    for (const FolderPage& p : folder.pages) {
        not_generated += p.notGenerated() ? 1 : 0;
        unreadable += p.unreadable ? 1 : 0;
    }
    std::string line = plural(static_cast<int>(folder.pages.size()), "page");
    if (not_generated > 0) line += ", " + std::to_string(not_generated) + " " + kNotGenerated;
    if (unreadable > 0) line += ", " + std::to_string(unreadable) + " cannot be read";
    if (folder.skipped > 0) line += ", " + plural(folder.skipped, "file") + " skipped (not pages)";
    return line + "\n";
}

// One line a page, its columns lined up, then the summary.
std::string listingText(const PageFolder& folder) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> widths;
    for (const FolderPage& p : folder.pages) {
        rows.push_back(pageColumns(p));
        if (p.unreadable) continue;
        widths.resize(std::max(widths.size(), rows.back().size()), 0);
        for (std::size_t c = 0; c < rows.back().size(); ++c)
            widths[c] = std::max(widths[c], rows.back()[c].size());
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (!line.empty()) line += "  ";
            line += row[c];
            if (c + 1 < row.size() && c < widths.size()) line.append(widths[c] - row[c].size(), ' ');
        }
        text += line + "\n";
    }
    return text + summaryLine(folder);
}

std::string listingJson(const PageFolder& folder) {
    Json pages = Json::array();
    int not_generated = 0;
    for (const FolderPage& p : folder.pages) {
        Json page{{"name", shownName(p.file_name)}};
        if (p.unreadable) {
            page["error"] = p.unreadable->reason;
            pages.push_back(std::move(page));
            continue;
        }
        Json keys = Json::array();
        for (const PageButton& b : p.keys)
            keys.push_back(
                Json{{"slot", b.slot}, {"key", b.key}, {"name", fromWindows1252(b.name).toStdString()}});
        page.update(Json{{"width", p.width},
                         {"height", p.height},
                         {"buttons", p.buttons},
                         {"bargraphs", p.bargraphs},
                         {"errors", p.counts.errors},
                         {"warnings", p.counts.warnings},
                         {"not_generated", p.notGenerated()},
                         {"scripts", scriptStateName(p.scripts)},
                         {"keys", std::move(keys)}});
        not_generated += p.notGenerated() ? 1 : 0;
        pages.push_back(std::move(page));
    }
    const Json json{{"folder", folder.folder},
                    {"pages", std::move(pages)},
                    {"not_generated", not_generated},
                    {"skipped", folder.skipped}};
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Reads the folder as the listing and the folder's check do; null after the failure.
std::unique_ptr<PageFolder> readFolderForCommand(const std::string& path) {
    auto folder = std::make_unique<PageFolder>();
    if (auto error = readPageFolder(path, *folder)) {
        fail(error->message());
        return nullptr;
    }
    if (folder->defines_unreadable)
        std::fprintf(stderr, "vun-cli: warning: %s\n", folder->defines_unreadable->message().c_str());
    return folder;
}

int printChange(const PageChange& change) {
    std::string text;
    for (const std::string& path : change.written) text += "wrote " + path + "\n";
    for (const std::string& path : change.removed) text += "removed " + path + "\n";
    return printOut(text);
}

// Runs a page operation with `positional` paths and prints what it changed.
template <typename Operation>
int runPageOperation(Invocation& call, const Syntax& syntax, const QString& description,
                     Operation&& operation) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addPositionalArgument(QStringLiteral("page"), QStringLiteral("the page's project file"));
    if (syntax.positional > 1)
        parser.addPositionalArgument(QStringLiteral("new"), QStringLiteral("the new page's project file"));
    if (const auto status = parseArguments(parser, call, syntax)) return *status;
    std::vector<std::string> paths;
    for (const QString& argument : parser.positionalArguments()) paths.push_back(localPath(argument));
    PageChange change;
    if (auto error = operation(paths, change)) return fail(error->message());
    return printChange(change);
}

}  // namespace

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int runPages(Invocation& call) {
    static const Syntax kSyntax{"pages", "pages FOLDER [--json]", 1, "pages takes one folder"};
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the pages of a folder in name order, one line a page: name, size, buttons, bargraphs, "
        "the check's findings and whether its scripts are not generated; then a summary line."));
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("the folder of the pages"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("print the list as JSON"));
    parser.addOption(json);
    if (const auto status = parseArguments(parser, call, kSyntax)) return *status;
    const auto folder = readFolderForCommand(localPath(parser.positionalArguments().front()));
    if (!folder) return kExitError;
    return printOut(parser.isSet(json) ? listingJson(*folder) : listingText(*folder));
}

int checkFolder(const std::string& path, bool json, bool strict) {
    const auto folder = readFolderForCommand(path);
    if (!folder) return kExitError;
    CheckCounts counts;
    bool unreadable = false;
    std::string text;
    Json pages = Json::array();
    for (const FolderPage& p : folder->pages) {
        if (p.unreadable) {
            unreadable = true;
            std::fprintf(stderr, "vun-cli: %s\n", p.unreadable->message().c_str());
            if (json) pages.push_back(Json{{"file", p.path}, {"error", p.unreadable->reason}});
            continue;
        }
        counts.errors += p.counts.errors;
        counts.warnings += p.counts.warnings;
        if (json)
            pages.push_back(Json{{"file", p.path}, {"findings", findingsJsonList(p.findings)}});
        else
            text += findingLines(p.path, p.findings);
    }
    Json rules = Json::array();
    for (const FolderFinding& f : folderFindings(*folder)) {
        ++counts.warnings;
        if (json) {
            Json entry = findingsJsonList({f.finding}).front();
            entry["file"] = f.path;
            rules.push_back(std::move(entry));
        } else {
            text += findingLines(f.path, {f.finding});
        }
    }
    if (json) {
        const Json out{
            {"folder", folder->folder}, {"pages", std::move(pages)}, {"folder_findings", std::move(rules)}};
        text = out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
    if (const int printed = printOut(text); printed != 0) return printed;
    const std::string summary = checkSummary(counts);
    std::fprintf(stderr, "%s: %s, %s\n", folder->folder.c_str(),
                 plural(static_cast<int>(folder->pages.size()), "page").c_str(),
                 summary.empty() ? "no findings" : summary.c_str());
    const bool failed = unreadable || counts.errors > 0 || (strict && counts.warnings > 0);
    return failed ? kExitError : 0;
}

int generateFolder(const std::string& path, bool prune) {
    FolderGenerateReport report;
    if (auto error = vun::generateFolder(path, prune, report)) return fail(error->message());
    for (const FileError& error : report.failed)
        std::fprintf(stderr, "vun-cli: %s\n", error.message().c_str());
    for (const std::string& page : report.lossy_names)
        std::fprintf(stderr, "vun-cli: warning: %s: %s\n", page.c_str(), kLossyPageName);
    std::string summary = plural(static_cast<int>(report.generated.size()), "page") + " generated";
    if (!report.failed.empty()) summary += ", " + std::to_string(report.failed.size()) + " failed";
    if (prune)
        summary += ", " + std::to_string(report.pruned_entries) +
                   (report.pruned_entries == 1 ? " defines entry" : " defines entries") +
                   " of pages no longer there dropped";
    std::fprintf(stderr, "%s: %s\n", path.c_str(), summary.c_str());
    return report.failed.empty() ? 0 : kExitError;
}

int runRename(Invocation& call) {
    static const Syntax kSyntax{"rename", "rename OLD.vun NEW.vun", 2,
                                "rename takes the page and its new name"};
    return runPageOperation(
        call, kSyntax,
        QStringLiteral("Renames a page in its folder with its scripts and its entries of the "
                       "defines file; all of it, or nothing."),
        [](const std::vector<std::string>& p, PageChange& change) {
            return renamePage(p[0], p[1], &change);
        });
}

int runDuplicate(Invocation& call) {
    static const Syntax kSyntax{"duplicate", "duplicate PAGE.vun NEW.vun", 2,
                                "duplicate takes the page and the new page's name"};
    return runPageOperation(
        call, kSyntax,
        QStringLiteral("Copies a page in its folder with keys and names that no page of the "
                       "folder uses, and generates the copy."),
        [](const std::vector<std::string>& p, PageChange& change) {
            return duplicatePage(p[0], p[1], &change);
        });
}

int runDelete(Invocation& call) {
    static const Syntax kSyntax{"delete", "delete PAGE.vun", 1, "delete takes one page"};
    return runPageOperation(
        call, kSyntax,
        QStringLiteral("Deletes a page, its two scripts and its entries of the defines file, "
                       "without asking; the files that the folder's pages share stay."),
        [](const std::vector<std::string>& p, PageChange& change) { return deletePage(p[0], &change); });
}

}  // namespace vun::cli
