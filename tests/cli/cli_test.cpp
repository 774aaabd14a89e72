#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
    for (const std::string args : {std::string(), std::string("frobnicate"), std::string("dump"),
                                   "dump " + good + " " + good, "resave " + good, "dump --bogus " + good}) {
        const test::CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << args;
    }
}

// The example page's scripts are kept beside it; generating them again must give the same bytes.
TEST_F(CliTest, GenerateReproducesTheExamplesScripts) {
    const std::string examples = test::dataPath("../../examples/");
    project("start.vun", test::readBytes(examples + "start.vun"));
    const test::CliRun r = run("generate " + shellQuote(dir().file("start.vun")));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name :
         {"vun__std__variable.hok", "start_.hok", "vun__std__object.hok", "vun__defines.txt", "start.hok"}) {
        EXPECT_EQ(test::readBytes(dir().file(name)), test::readBytes(examples + name)) << name;
    }
}

TEST_F(CliTest, HelpAndVersion) {
    const test::CliRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("VUN-Design V1.77"), std::string::npos);
    const test::CliRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"dump", "resave", "generate", "render"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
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
