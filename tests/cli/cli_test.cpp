// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/notafile.h"
#include "support/runcli.h"

namespace vun {
namespace {

using test::runCli;
using test::shellQuote;

class CliTest : public testing::Test {
protected:
    // Writes `bytes` as a file of the test folder and returns its quoted path.
    std::string project(const std::string& name, const std::string& bytes) {
        test::writeBytes(m_dir.file(name), bytes);
        return shellQuote(m_dir.file(name));
    }
    test::CliRun run(const std::string& args) { return runCli(m_dir, args); }
    const test::TempDir& dir() const { return m_dir; }

private:
    test::TempDir m_dir;
};

TEST_F(CliTest, DumpPrintsTheDesignAsJson) {
    const std::string file =
        project("p.vun",
                "HoK-VUN-V1.00\n\nlastbutton:2\nbutton_key_1:40\nbutton_name_1:K\xFChler\n"
                "button_text_off_1:A\x02\x03"
                "B\nlastbargraph:2\nbar_name_1:level\nuser_color_2:7\n");
    const test::CliRun r = run("dump " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["page"]["res_x"], 320);
    EXPECT_EQ(json["page"]["backcolor"], 1);
    EXPECT_EQ(json["lastbutton"], 2);
    ASSERT_EQ(json["buttons"].size(), 1u);
    EXPECT_EQ(json["buttons"][0]["slot"], 1);
    EXPECT_EQ(json["buttons"][0]["key"], 40);
    EXPECT_EQ(json["buttons"][0]["name"], "K\xC3\xBChler");
    EXPECT_EQ(json["buttons"][0]["text"][0], "A\r\nB");
    EXPECT_EQ(json["buttons"][0]["style_form"].size(), 2u);
    EXPECT_EQ(json["bargraphs"][0]["name"], "level");
    EXPECT_EQ(json["user_colors"].size(), 16u);
    EXPECT_EQ(json["user_colors"][2], 7);
}

TEST_F(CliTest, ResaveWritesWhatTheWriterWrites) {
    const std::string example = test::readBytes(test::dataPath("../../examples/start.vun"));
    std::string crlf;
    for (char c : example) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string in = project("in.vun", crlf);
    const test::CliRun r = run("resave " + in + " -o " + shellQuote(dir().file("out.vun")));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readBytes(dir().file("out.vun")), example);
}

TEST_F(CliTest, FailuresNameTheFileAndTheReason) {
    const std::string bad = project("bad.vun", "HoK-VUN-V2.00\n");
    const std::string missing = dir().file("missing.vun");
    const std::string good = project("good.vun", "HoK-VUN-V1.00\n");
    const struct {
        std::string args;
        std::string message;
    } kCases[] = {
        {"dump " + bad, dir().file("bad.vun") + ": falsche Dateiversion"},
        {"dump " + shellQuote(missing), missing + ": No such file or directory"},
        {"resave " + bad + " -o " + shellQuote(dir().file("x.vun")),
         dir().file("bad.vun") + ": falsche Dateiversion"},
        {"resave " + good + " -o " + shellQuote(dir().file("no/dir/x.vun")),
         dir().file("no/dir/x.vun") + ": No such file or directory"},
    };
    for (const auto& c : kCases) {
        const test::CliRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.err, "vun-cli: " + c.message + "\n") << c.args;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(dir().file("x.vun")));
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
    const std::string good = project("good.vun", "HoK-VUN-V1.00\n");
    for (const std::string args :
         {std::string(), std::string("frobnicate"), std::string("dump"), "dump " + good + " " + good,
          "resave " + good, "dump --bogus " + good, std::string("dump ''"), "resave " + good + " -o ''"}) {
        const test::CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << args;
    }
}

// The example page's scripts as they are expected, stored apart from the ones that the example's
// run command writes beside it with this same program.
TEST_F(CliTest, GenerateWritesTheExpectedScriptsOfTheExample) {
    project("start.vun", test::readBytes(test::dataPath("../../examples/start.vun")));
    const test::CliRun r = run("generate " + shellQuote(dir().file("start.vun")));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"start_.hok", "vun__defines.txt", "start.hok"}) {
        EXPECT_EQ(test::readBytes(dir().file(name)),
                  test::readBytes(test::dataPath("example/expected/") + name))
            << name;
    }
    for (const char* name : {"vun__std__variable.hok", "vun__std__object.hok"})
        EXPECT_EQ(test::readBytes(dir().file(name)), test::readBytes(test::dataPath("library/") + name))
            << name;
}

// Each case as a new user tried it: refused or done right, and the files as they were.
TEST_F(CliTest, SavesReplaceOnlyWhatTheUserNamed) {
    const std::string start = test::readBytes(test::dataPath("../../examples/start.vun"));
    const struct {
        const char* what;
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"project named like its script", "generate " + project("page.hok", start), 1,
         dir().file("page.hok") + ": its script file page.hok would replace the project file"},
        {"page named like the object library", "generate " + project("vun__std__object.vun", start), 1,
         dir().file("vun__std__object.vun") +
             ": its script file vun__std__object.hok would replace the folder's object library"},
        {"FIFO as the target",
         "resave " + project("good.vun", start) + " -o " + shellQuote(dir().file("fifo")), 1,
         dir().file("fifo") + ": Is a FIFO, not a regular file"},
    };
    ::mkfifo(dir().file("fifo").c_str(), 0644);
    for (const auto& c : cases) {
        const test::CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.err, "vun-cli: " + c.message + "\n") << c.what;
    }
    EXPECT_EQ(test::readBytes(dir().file("page.hok")), start);
    EXPECT_FALSE(std::filesystem::exists(dir().file("vun__std__object.hok")));
    EXPECT_EQ(std::filesystem::status(dir().file("fifo")).type(), std::filesystem::file_type::fifo);
}

TEST_F(CliTest, PathsPassAsTheBytesTheyAre) {
    const std::string latin1 = "caf\xe9.vun";  // a name from an archive made where names are Latin-1
    project(latin1, test::readBytes(test::dataPath("../../examples/start.vun")));
    const test::CliRun dump = run("dump " + shellQuote(dir().file(latin1)));
    EXPECT_EQ(dump.status, 0) << dump.err;
    const std::string out = "s\xf6hne.vun";
    const test::CliRun resave =
        run("resave " + shellQuote(dir().file(latin1)) + " -o " + shellQuote(dir().file(out)));
    EXPECT_EQ(resave.status, 0) << resave.err;
    EXPECT_EQ(test::readBytes(dir().file(out)), test::readBytes(dir().file(latin1)));
}

TEST_F(CliTest, APageNameThatThePanelCannotShowIsWarnedOf) {
    const std::string name = "\xce\xa9mega.vun";
    const std::string file = project(name, "HoK-VUN-V1.00\n");
    const test::CliRun r = run("generate " + file);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.err,
        "vun-cli: warning: " + dir().file(name) +
            ": the page's name holds characters that the panel cannot show; its scripts write them as '?'\n");
    EXPECT_NE(test::readBytes(dir().file("\xce\xa9mega.hok")).find("::?mega"), std::string::npos);
}

TEST_F(CliTest, CountsBeyondTheTableAreReported) {
    const std::string file = project("big.vun", "HoK-VUN-V1.00\n\nlastbutton:400\nlastbargraph:302\n");
    const test::CliRun r = run("resave " + file + " -o " + shellQuote(dir().file("out.vun")));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "vun-cli: warning: " + dir().file("big.vun") +
                         ": 100 buttons and 2 bargraphs beyond the 299 that a page holds were not read\n");
}

TEST_F(CliTest, StandardOutputThatCannotBeWrittenIsNamed) {
    const std::string file = project("p.vun", "HoK-VUN-V1.00\n");
    const int raw = std::system(
        (shellQuote(VUN_CLI_PATH) + " dump " + file + " >/dev/full 2>" + shellQuote(dir().file("err")))
            .c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(test::readBytes(dir().file("err")), "vun-cli: standard output: No space left on device\n");
}

TEST_F(CliTest, HelpAndVersion) {
    const test::CliRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("VUN-Design V1.77"), std::string::npos);
    const test::CliRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    // Every command that the help lists answers -h and --help with its own usage, and offers no
    // options of the toolkit's.
    std::istringstream lines(help.out.substr(help.out.find("Commands:\n") + 10));
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line) && !line.empty();)
        commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    for (const char* command : {"dump", "resave", "generate", "render", "check", "preview"})
        EXPECT_NE(std::find(commands.begin(), commands.end(), command), commands.end()) << command;
    for (const std::string& command : commands) {
        for (const char* option : {" --help", " -h"}) {
            const test::CliRun own = run(command + option);
            EXPECT_EQ(own.status, 0) << command << option;
            EXPECT_EQ(own.out.rfind("Usage: vun-cli " + command, 0), 0u) << own.out;
            EXPECT_EQ(own.out.find("-all"), std::string::npos) << own.out;
        }
    }
}

// What a new user may hand the tool by mistake: each is refused at once, naming the file and what
// it is; a defines file of that kind stops the generation at it.
TEST_F(CliTest, FilesThatAreNotFilesAreRefusedAtOnce) {
    constexpr std::size_t kLargestProject = std::size_t{256} << 20;
    for (const test::NotAFile& c : test::notAFileCases(dir(), "p.vun", kLargestProject)) {
        const test::CliRun r = run("dump " + shellQuote(c.path));
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.err, "vun-cli: " + c.path + ": " + c.reason + "\n") << c.what;
    }
    std::filesystem::create_symlink("/dev/zero", dir().file("vun__defines.txt"));
    project("page.vun", "HoK-VUN-V1.00\n");
    const test::CliRun generated = run("generate " + shellQuote(dir().file("page.vun")));
    EXPECT_EQ(generated.status, 1);
    EXPECT_EQ(generated.err,
              "vun-cli: " + dir().file("vun__defines.txt") + ": Is a character device, not a regular file\n");
}

}  // namespace
}  // namespace vun
