// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"

namespace vun::cli {

int fail(const std::string& message) {
    std::fprintf(stderr, "vun-cli: %s\n", message.c_str());
    return kExitError;
}

int usageError(const QString& message, const char* usage) {
    std::fprintf(stderr, "vun-cli: %s\nUsage: vun-cli %s\n", message.toLocal8Bit().constData(), usage);
    return kExitUsage;
}

std::string localPath(const QString& path) {
    return path.toLatin1().toStdString();
}

std::optional<int> parseArguments(QCommandLineParser& parser, const Invocation& call, const Syntax& syntax,
                                  std::initializer_list<const QCommandLineOption*> path_options) {
    // Our own help option rather than Qt's, which also offers a --help-all of Qt's own options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("show this help"));
    parser.addOption(help);
    if (!parser.parse(QStringList{QString::fromLatin1(syntax.name)} + call.args))
        return usageError(parser.errorText(), syntax.usage);
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: vun-cli ") + QString::fromLatin1(syntax.usage));
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    bool complete = parser.positionalArguments().size() == syntax.positional;
    for (const QCommandLineOption* option : path_options) complete = complete && parser.isSet(*option);
    if (!complete) return usageError(QString::fromLatin1(syntax.wrong_arguments), syntax.usage);
    bool empty = false;
    for (const QString& argument : parser.positionalArguments()) empty = empty || argument.isEmpty();
    for (const QCommandLineOption* option : path_options) empty = empty || parser.value(*option).isEmpty();
    if (empty) return usageError(QStringLiteral("a file's path is empty"), syntax.usage);
    return std::nullopt;
}

void warnOfUnreadObjects(const std::string& path, const ProjectReadResult& result) {
    const std::string warning = result.countWarning();
    if (!warning.empty()) std::fprintf(stderr, "vun-cli: warning: %s: %s\n", path.c_str(), warning.c_str());
}

std::unique_ptr<Design> loadForCommand(const std::string& path, LoadResult& loaded) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    loaded = loadProject(*design, path);
    if (!loaded.ok()) {
        fail(path + ": " + loaded.project.reason);
        return nullptr;
    }
    warnOfUnreadObjects(path, loaded.project);
    return design;
}

int printOut(const std::string& text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written) return 0;
    const int error = errno;
    return fail(std::string("standard output: ") + (error != 0 ? std::strerror(error) : "write failed"));
}

}  // namespace vun::cli
