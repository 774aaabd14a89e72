#pragma once

#include <QStringList>

#include <string>

namespace vun::cli {

// The arguments of one subcommand: the program's own argc/argv (for a QGuiApplication) and the
// words that follow the subcommand's name.
struct Invocation {
    int& argc;
    char** argv;
    QStringList args;
};

inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;

int runDump(Invocation& call);
int runResave(Invocation& call);
int runGenerate(Invocation& call);
int runRender(Invocation& call);

// Reports a failure on standard error as one line and returns the error exit status.
int fail(const std::string& message);
// Reports a usage error with the subcommand's usage line and returns the usage exit status.
int usageError(const QString& message, const char* usage);
// The local 8-bit form of a path given on the command line.
std::string localPath(const QString& path);

}  // namespace vun::cli
