// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "check/designcheck.h"
#include "cli/commands.h"
#include "cli/findings.h"
#include "project/projectload.h"
#include "render/textcodec.h"

namespace vun::cli {

namespace {

std::string utf8(const std::string& text) {
    return fromWindows1252(text).toStdString();
}

// `text` in lines of at most 96 characters, each after `indent`.
std::string wrapped(std::string_view text, std::string_view indent) {
    std::string out;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > 96) {
            out += std::string(indent) + line + "\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        start = end + 1;
    }
    return out + std::string(indent) + line + "\n";
}

// The command's description in its help: what it does, its exit status and every rule.
QString checkDescription() {
    std::string text = wrapped(
        "Checks a page for what the panel will get wrong and prints one line per finding, errors "
        "first, then a summary on standard error. A folder is checked as a whole: every page's findings, "
        "then the folder's own rules, with the keys and names of the other pages taken from the pages "
        "themselves. Exit status: 0 without errors (warnings allowed), 1 with an error or a file that "
        "cannot be read, 2 for a usage error.",
        "");
    text += "\nRules:\n";
    for (const CheckRule& rule : checkRules())
        text += "  " + std::string(rule.name) + "\n" + wrapped(rule.finds, "      ");
    return QString::fromStdString(text);
}

}  // namespace

std::string findingLines(const std::string& path, const std::vector<CheckFinding>& findings) {
    std::string text;
    for (const CheckFinding& f : findings)
        text += path + ": " + std::string(severityName(f.severity)) + ": " + utf8(f.message) + "\n";
    return text;
}

nlohmann::ordered_json findingsJsonList(const std::vector<CheckFinding>& findings) {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const CheckFinding& f : findings)
        list.push_back(Json{{"rule", f.rule},
                            {"severity", severityName(f.severity)},
                            {"object", objectName(f.object)},
                            {"slot", f.slot},
                            {"message", utf8(f.message)}});
    return list;
}

namespace {

std::string findingsJson(const std::string& path, const std::vector<CheckFinding>& findings) {
    using Json = nlohmann::ordered_json;
    const Json json{{"file", path}, {"findings", findingsJsonList(findings)}};
    // A path is bytes: one that is not UTF-8 is shown with replacement characters.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

// Checks a project as the designer's Check window does and says whether it may go to the panel.
int runCheck(Invocation& call) {
    static const Syntax kSyntax{"check", "check PROJECT.vun|FOLDER [--json] [--strict]", 1,
                                "check takes one project file or folder"};
    QCommandLineParser parser;
    parser.setApplicationDescription(checkDescription());
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QStringLiteral("the project file to check, or a folder: all its pages"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("print the findings as JSON"));
    const QCommandLineOption strict(QStringLiteral("strict"), QStringLiteral("count warnings as errors"));
    parser.addOption(json);
    parser.addOption(strict);
    if (const auto status = parseArguments(parser, call, kSyntax)) return *status;

    const std::string path = localPath(parser.positionalArguments().front());
    if (isFolder(path)) return checkFolder(path, parser.isSet(json), parser.isSet(strict));
    // A bitmap library that cannot be read leaves none: the bitmap rule reports the numbers used.
    LoadResult loaded;
    const std::unique_ptr<Design> design = loadForCommand(path, loaded);
    if (!design) return kExitError;

    const std::vector<CheckFinding> findings = checkDesign(*design);
    const int printed =
        printOut(parser.isSet(json) ? findingsJson(path, findings) : findingLines(path, findings));
    if (printed != 0) return printed;
    const CheckCounts counts = countFindings(findings);
    const std::string summary = checkSummary(counts);
    std::fprintf(stderr, "%s: %s\n", path.c_str(), summary.empty() ? "no findings" : summary.c_str());
    const bool failed = counts.errors > 0 || (parser.isSet(strict) && counts.warnings > 0);
    return failed ? kExitError : 0;
}

}  // namespace vun::cli
