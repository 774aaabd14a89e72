// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/testfiles.h"

extern char** environ;

namespace vun {
namespace {

constexpr int kPages = 6;
constexpr int kRounds = 30;

// Page i holds three named buttons with keys of its own.
std::string pageText(int page) {
    std::vector<std::string> lines{"lastbutton:4"};
    for (int b = 1; b <= 3; ++b) {
        const std::string slot = std::to_string(b);
        lines.push_back("button_name_" + slot + ":p" + std::to_string(page) + "b" + slot);
        lines.push_back("button_key_" + slot + ":" + std::to_string(page * 10 + b));
    }
    std::string text = "HoK-VUN-V1.00\n\n";
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

std::string pagePath(const std::filesystem::path& folder, int page) {
    return (folder / ("page" + std::to_string(page) + ".vun")).string();
}

// The defines file as sets of (name, key) per page: what must survive, whatever the saves' order.
std::map<std::string, std::multiset<std::string>> triplesByPage(const std::filesystem::path& folder) {
    std::istringstream in(test::readBytes((folder / "vun__defines.txt").string()));
    std::map<std::string, std::multiset<std::string>> pages;
    std::string page;
    std::string name;
    std::string key;
    while (std::getline(in, page) && std::getline(in, name) && std::getline(in, key))
        pages[page].insert(name + " " + key);
    return pages;
}

// Starts `vun-cli generate PAGE` with its standard error into `err`.
pid_t startGenerate(const std::string& page, const std::string& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = VUN_CLI_PATH;
    std::string command = "generate";
    std::string argument = page;
    char* argv[] = {program.data(), command.data(), argument.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pages of one folder generated side by side, as a parallel build runs them: every generation
// succeeds, the defines file holds every page's entries as generating them one after another
// leaves them, and no temporary file stays.
TEST(GenerateCommand, PagesGeneratedSideBySideKeepEachOthersEntries) {
    test::TempDir dir;
    const auto one_by_one = dir.path() / "one-by-one";
    const auto side_by_side = dir.path() / "side-by-side";
    for (const auto& folder : {one_by_one, side_by_side}) {
        std::filesystem::create_directories(folder);
        for (int p = 0; p < kPages; ++p) test::writeBytes(pagePath(folder, p), pageText(p));
    }
    const std::string err = dir.file("err");
    for (int p = 0; p < kPages; ++p) ASSERT_EQ(waitFor(startGenerate(pagePath(one_by_one, p), err)), 0);
    const auto expected = triplesByPage(one_by_one);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kPages));

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Each round starts the folder's defines file anew, so that a save that lost the race
        // would lose entries that no other save writes back.
        std::filesystem::remove(side_by_side / "vun__defines.txt");
        std::vector<pid_t> runs;
        for (int p = 0; p < kPages; ++p)
            runs.push_back(startGenerate(pagePath(side_by_side, p), dir.file("err" + std::to_string(p))));
        for (int p = 0; p < kPages; ++p) {
            ASSERT_GT(runs[p], 0);
            EXPECT_EQ(waitFor(runs[p]), 0);
            EXPECT_EQ(test::readBytes(dir.file("err" + std::to_string(p))), "");
        }
        ASSERT_EQ(triplesByPage(side_by_side), expected);
        for (const auto& entry : std::filesystem::directory_iterator(side_by_side))
            ASSERT_NE(entry.path().filename().string().rfind(".vun-", 0), 0u) << entry.path();
    }
}

}  // namespace
}  // namespace vun
