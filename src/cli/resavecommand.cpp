// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>

#include <memory>

#include "cli/commands.h"
#include "files/projectfile.h"

namespace vun::cli {

int runResave(Invocation& call) {
    static const Syntax kSyntax{"resave", "resave IN.vun -o OUT.vun", 1,
                                "resave takes one project file and -o"};
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("the project file to write"), QStringLiteral("file"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("the project file to read"));
    if (const auto status = parseArguments(parser, call, kSyntax, {&output})) return *status;

    const std::string in = localPath(parser.positionalArguments().front());
    const std::string out = localPath(parser.value(output));
    auto design = std::make_unique<Design>();
    initDesign(*design);
    const ProjectReadResult result = readProjectFile(*design, in);
    if (!result.ok()) return fail(in + ": " + result.reason);
    warnOfUnreadObjects(in, result);
    if (auto error = writeProjectFile(*design, out)) return fail(error->message());
    return 0;
}

}  // namespace vun::cli
