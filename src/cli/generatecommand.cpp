// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>

#include <cstdio>
#include <memory>

#include "cli/commands.h"
#include "cli/findings.h"
#include "codegen/scriptgenerator.h"
#include "project/projectload.h"

namespace vun::cli {

// Writes the five script files of a project as a save of it would, leaving the project file as it is.
int runGenerate(Invocation& call) {
    static const Syntax kSyntax{"generate", "generate PROJECT.vun | generate FOLDER [--prune]", 1,
                                "generate takes one project file or folder"};
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a page's script files beside it. A folder's pages are generated under one lock of the "
        "folder, with the bytes that generating them one after another in name order gives; pages "
        "that fail are reported and the rest still generated (exit status 1 then)."));
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QStringLiteral("the project file to read, or a folder: all its pages"));
    const QCommandLineOption prune(QStringLiteral("prune"),
                                   QStringLiteral("a folder's defines file also loses the entries of pages "
                                                  "that the folder no longer holds"));
    parser.addOption(prune);
    if (const auto status = parseArguments(parser, call, kSyntax)) return *status;

    const std::string path = localPath(parser.positionalArguments().front());
    if (isFolder(path)) return generateFolder(path, parser.isSet(prune));
    if (parser.isSet(prune)) return usageError(QStringLiteral("--prune takes a folder"), kSyntax.usage);
    // A bitmap library that cannot be read only matters for drawing, not for the scripts.
    LoadResult loaded;
    const std::unique_ptr<Design> design = loadForCommand(path, loaded);
    if (!design) return kExitError;
    if (auto error = generateScripts(*design, path)) return fail(error->message());
    if (pageOutputs(path).page_name_lossy)
        std::fprintf(stderr, "vun-cli: warning: %s: %s\n", path.c_str(), kLossyPageName);
    return 0;
}

}  // namespace vun::cli
