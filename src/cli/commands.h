// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "files/projectfile.h"
#include "project/projectload.h"
#include "render/panelfontcache.h"

namespace vun::cli {

// The arguments of one subcommand: the program's own argc/argv (for a QGuiApplication) and the
// words that follow the subcommand's name, each byte carried as one Latin-1 character so that a
// path reaches the file system exactly as it was given.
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
int runCheck(Invocation& call);
int runPreview(Invocation& call);
int runPages(Invocation& call);
int runRename(Invocation& call);
int runDuplicate(Invocation& call);
int runDelete(Invocation& call);
int runDiff(Invocation& call);
// The panel tests of `preview --test`: a call with --test goes there from runPreview.
bool isPanelTestCall(const QStringList& args);
int runPanelTests(Invocation& call);

// Reports a failure on standard error as one line and returns the error exit status.
int fail(const std::string& message);
// Reports a usage error with the subcommand's usage line and returns the usage exit status.
int usageError(const QString& message, const char* usage);
// The bytes of a path given on the command line.
std::string localPath(const QString& path);

// What one subcommand takes: its name, usage line, and the number of positional arguments.
struct Syntax {
    const char* name;
    const char* usage;
    qsizetype positional;
    const char*
        wrong_arguments;  // the usage error when the positional arguments or a path option are missing
};

// Parses a subcommand's arguments with `parser` (its options and positional arguments added) and
// its own --help. An exit status when the call ends here: the help printed, or a usage error for
// unknown options, the wrong number of arguments, a missing or an empty path.
std::optional<int> parseArguments(QCommandLineParser& parser, const Invocation& call, const Syntax& syntax,
                                  std::initializer_list<const QCommandLineOption*> path_options = {});

// Warns on standard error of objects that a count beyond the table left unread.
void warnOfUnreadObjects(const std::string& path, const ProjectReadResult& result);

// A fresh design with the project at `path` loaded as the designer loads it, after the warning of
// objects left unread; null, after the failure on standard error, when the project cannot be
// read. `loaded` receives what the load reported.
std::unique_ptr<Design> loadForCommand(const std::string& path, LoadResult& loaded);
// The image format named by the output file's extension, or nothing for one we do not write.
const char* pictureFormatFor(const QString& path);
// Writes the part `area` of `picture` to `path` in `format`: a PNG of few colours as an exact
// indexed picture, at a fast level.
std::optional<FileError> writePicture(const QImage& picture, const QRect& area, const std::string& path,
                                      const char* format);
// Writes the picture of the page of `design`, read from `project`; an exit status when it fails,
// an empty page included.
std::optional<int> writePagePicture(const QImage& picture, const QRect& area, const Design& design,
                                    const std::string& project, const std::string& out, const char* format);
// loadForCommand for drawing: also warns of a bitmap library that could not be read.
std::unique_ptr<Design> loadForDrawing(const std::string& path);
// What drawing needs: the application, on the offscreen platform, passing on only Qt's serious
// messages, and the panel fonts kept from earlier runs, kept again when drawing is done.
struct Drawing {
    Drawing() = default;
    Drawing(Drawing&&) = default;
    ~Drawing();
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<PanelFontCacheFile> fonts;
};
Drawing startDrawing(Invocation& call);

// Writes `text` to standard output; the failure, naming standard output and the reason.
int printOut(const std::string& text);

}  // namespace vun::cli
