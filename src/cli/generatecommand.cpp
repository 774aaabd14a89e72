// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>

#include <cstdio>
#include <memory>

#include "cli/commands.h"
#include "codegen/scriptgenerator.h"
#include "project/projectload.h"

namespace vun::cli {

// Writes the five script files of a project as a save of it would, leaving the project file as it is.
int runGenerate(Invocation& call) {
    static const Syntax kSyntax{"generate", "generate PROJECT.vun", 1, "generate takes one project file"};
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("the project file to read"));
    if (const auto status = parseArguments(parser, call, kSyntax)) return *status;

    const std::string path = localPath(parser.positionalArguments().front());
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
