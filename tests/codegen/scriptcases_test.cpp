// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "codegen/scriptgenerator.h"
#include "project/projectload.h"
#include "support/runcli.h"
#include "support/testfiles.h"

namespace vun {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Each case folder holds one project (and any file that stands beside it before the save) and an
// expected/ folder with the files of the page that a save of that project leaves in the folder;
// the two constant library files, the same for every page, are in the shared library/ folder.
const char* const kCases[] = {"gen-pump",  "gen-defines", "gen-level",
                              "gen-empty", "gen-subpage", "gen-folder"};

// Copies the case's input files into `dir` and returns the project file's path there.
std::string copyCase(const std::string& name, const TempDir& dir) {
    std::string project;
    for (const auto& entry : fs::directory_iterator(test::dataPath(name))) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), dir.path() / entry.path().filename());
        if (entry.path().extension() == ".vun") project = dir.file(entry.path().filename().string());
    }
    return project;
}

std::set<std::string> fileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Every expected file is in `dir` byte for byte, and nothing else was written there.
void expectOutput(const std::string& name, const TempDir& dir, const std::set<std::string>& inputs) {
    std::set<std::string> wanted = inputs;
    for (const fs::path& expected :
         {fs::path(test::dataPath(name)) / "expected", fs::path(test::dataPath("library"))}) {
        for (const std::string& file : fileNames(expected)) {
            wanted.insert(file);
            EXPECT_EQ(readBytes(dir.file(file)), readBytes((expected / file).string()))
                << name << ": " << file;
        }
    }
    EXPECT_EQ(fileNames(dir.path()), wanted) << name;
}

class ScriptCase : public testing::TestWithParam<const char*> {};

TEST_P(ScriptCase, SaveWritesTheExpectedFilesAndASecondSaveTheSameBytes) {
    TempDir dir;
    const std::string project = copyCase(GetParam(), dir);
    const std::set<std::string> inputs = fileNames(dir.path());
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, project).ok());
    ASSERT_FALSE(saveProject(*design, project));
    expectOutput(GetParam(), dir, inputs);
    ASSERT_FALSE(saveProject(*design, project));
    expectOutput(GetParam(), dir, inputs);
}

TEST_P(ScriptCase, CliGenerateWritesTheSameFilesAndLeavesTheProjectAlone) {
    TempDir dir;
    TempDir run_dir;
    const std::string project = copyCase(GetParam(), dir);
    const std::string project_bytes = readBytes(project);
    const std::set<std::string> inputs = fileNames(dir.path());
    const test::CliRun run = test::runCli(run_dir, "generate " + test::shellQuote(project));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectOutput(GetParam(), dir, inputs);
    EXPECT_EQ(readBytes(project), project_bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(CliGenerate, ReportsErrorsOnOneLine) {
    TempDir dir;
    writeBytes(dir.file("old.vun"), "HoK-VUN-V0.99\n");
    writeBytes(dir.file("good.vun"), readBytes(test::dataPath("gen-empty/start.vun")));
    fs::create_directory(dir.file("good.hok"));
    struct Case {
        std::string args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"generate " + test::shellQuote(dir.file("none.vun")), 1,
         "vun-cli: " + dir.file("none.vun") + ": No such file or directory\n"},
        {"generate " + test::shellQuote(dir.file("old.vun")), 1,
         "vun-cli: " + dir.file("old.vun") + ": falsche Dateiversion\n"},
        {"generate " + test::shellQuote(dir.file("good.vun")), 1,
         "vun-cli: " + dir.file("good.hok") + ": Is a directory\n"},
    };
    for (const Case& c : cases) {
        const test::CliRun run = test::runCli(dir, c.args);
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_EQ(run.err, c.err) << c.args;
    }
    for (const char* usage : {"generate", "generate a.vun b.vun", "generate --bogus a.vun"})
        EXPECT_EQ(test::runCli(dir, usage).status, 2) << usage;
}

}  // namespace
}  // namespace vun
