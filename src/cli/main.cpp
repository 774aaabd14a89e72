// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <iterator>

#include "cli/commands.h"
#include "files/folderlock.h"
#include "model/design.h"

namespace {

using vun::cli::Invocation;

// The subcommands, in the order that the help lists them.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(Invocation&);
};

const Command kCommands[] = {
    {"dump", "dump PROJECT.vun [--text]     print the design as JSON, or as text for comparing versions",
     vun::cli::runDump},
    {"resave", "resave IN.vun -o OUT.vun      read a project and write it again", vun::cli::runResave},
    {"generate", "generate PROJECT.vun|FOLDER   write the page's script files beside it, or every page's",
     vun::cli::runGenerate},
    {"render", "render PROJECT.vun -o OUT.png draw the page as the canvas shows it", vun::cli::runRender},
    {"check", "check PROJECT.vun|FOLDER      find what the panel will get wrong", vun::cli::runCheck},
    {"preview", "preview PROJECT.vun -o OUT.png run the page's scripts as the panel does and tap it",
     vun::cli::runPreview},
    {"pages", "pages FOLDER                  list the pages of a folder", vun::cli::runPages},
    {"rename", "rename OLD.vun NEW.vun        rename a page with its scripts and defines entries",
     vun::cli::runRename},
    {"duplicate", "duplicate PAGE.vun NEW.vun    copy a page with free keys and names, and generate it",
     vun::cli::runDuplicate},
    {"delete", "delete PAGE.vun               delete a page, its scripts and its defines entries",
     vun::cli::runDelete},
    {"diff", "diff A.vun B.vun [--json] [-o OUT.png] list what changed between two designs",
     vun::cli::runDiff},
};

void printHelp(std::FILE* out) {
    std::fprintf(out, "Usage: vun-cli COMMAND [ARGS]\n\nCommands:\n");
    for (const Command& c : kCommands) std::fprintf(out, "  %s\n", c.summary);
    std::fprintf(out, "\nOptions:\n  -h, --help     show this help\n  -v, --version  show the version\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printHelp(stderr);
        return vun::cli::kExitUsage;
    }
    const char* word = argv[1];
    if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
        printHelp(stdout);
        return 0;
    }
    if (std::strcmp(word, "--version") == 0 || std::strcmp(word, "-v") == 0) {
        std::printf("vun-cli %s\n", vun::kTitleBase);
        return 0;
    }
    for (const Command& c : kCommands) {
        if (std::strcmp(word, c.name) != 0) continue;
        Invocation call{argc, argv, {}};
        for (int i = 2; i < argc; ++i) call.args << QString::fromLatin1(argv[i]);
        const int status = c.run(call);
        for (const std::string& warning : vun::takeFolderLockWarnings())
            std::fprintf(stderr, "vun-cli: warning: %s\n", warning.c_str());
        return status;
    }
    std::fprintf(stderr, "vun-cli: unknown command '%s'\n", word);
    printHelp(stderr);
    return vun::cli::kExitUsage;
}
