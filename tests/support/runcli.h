// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/testfiles.h"

namespace vun::test {

// What one run of vun-cli printed and returned.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Runs vun-cli with `args` (already quoted where needed), capturing both outputs in `dir`.
inline CliRun runCli(const TempDir& dir, const std::string& args) {
    const std::string out = dir.file("cli.out");
    const std::string err = dir.file("cli.err");
    const std::string command = shellQuote(VUN_CLI_PATH) + " " + args + " >" + shellQuote(out) + " 2>" +
                                shellQuote(err) + " </dev/null";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

}  // namespace vun::test
