// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "project/folderfixture.h"
#include "support/runcli.h"

namespace vun {
namespace {

using test::shellQuote;

// A folder "pages" of two pages that share key 3, one file that is no page, beside the outputs.
class PagesCommandTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder());
        test::writePage(m_dir, "pages/b.vun", {{3, "pump"}, {4, "fan"}});
        test::writePage(m_dir, "pages/a.vun", {{3, "lamp"}});
        test::writeBytes(m_dir.file("pages/notes.vun"), "shopping list\n");
    }
    std::string folder() const { return m_dir.file("pages"); }
    std::string page(const std::string& name) const { return folder() + "/" + name; }
    test::CliRun run(const std::string& args) { return test::runCli(m_dir, args); }

    test::TempDir m_dir;
};

TEST_F(PagesCommandTest, ListsThePagesAndSaysWhichAreNotGenerated) {
    const test::CliRun before = run("pages " + shellQuote(folder()));
    EXPECT_EQ(before.status, 0) << before.err;
    EXPECT_EQ(before.out,
              "a.vun  320 x 240  1 button   0 bargraphs  1 warning  not generated\n"
              "b.vun  320 x 240  2 buttons  0 bargraphs  1 warning  not generated\n"
              "2 pages, 2 not generated, 1 file skipped (not pages)\n");

    ASSERT_EQ(run("generate " + shellQuote(folder())).status, 0);
    const test::CliRun json = run("pages --json " + shellQuote(folder()));
    ASSERT_EQ(json.status, 0) << json.err;
    const auto listing = nlohmann::json::parse(json.out);
    EXPECT_EQ(listing["skipped"], 1);
    EXPECT_EQ(listing["not_generated"], 0);
    EXPECT_EQ(listing["pages"][1], nlohmann::json::parse(R"({"name": "b.vun", "width": 320, "height": 240,
        "buttons": 2, "bargraphs": 0, "errors": 0, "warnings": 1, "not_generated": false,
        "scripts": "generated", "keys": [{"slot": 1, "key": 3, "name": "pump"},
        {"slot": 2, "key": 4, "name": "fan"}]})"));
}

TEST_F(PagesCommandTest, ChecksTheFolderPageByPageThenItsOwnRules) {
    const test::CliRun r = run("check " + shellQuote(folder()));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, page("a.vun") +
                         ": warning: button 1 (key 3, lamp): key 3 is also used on page b.vun by pump\n" +
                         page("b.vun") +
                         ": warning: button 1 (key 3, pump): key 3 is also used on page a.vun by lamp\n" +
                         page("a.vun") + ": warning: page: not generated: a.hok, a_.hok are missing\n" +
                         page("b.vun") + ": warning: page: not generated: b.hok, b_.hok are missing\n");
    EXPECT_EQ(r.err, folder() + ": 2 pages, 4 warnings\n");
    EXPECT_EQ(run("check --strict " + shellQuote(folder())).status, 1);

    const test::CliRun json = run("check --json " + shellQuote(folder()));
    const auto out = nlohmann::json::parse(json.out);
    EXPECT_EQ(out["pages"][0]["file"], page("a.vun"));
    EXPECT_EQ(out["pages"][0]["findings"][0]["rule"], "key-other-page");
    EXPECT_EQ(out["folder_findings"][1]["rule"], "scripts-missing");
    EXPECT_EQ(out["folder_findings"][1]["file"], page("b.vun"));
}

TEST_F(PagesCommandTest, GeneratesTheFolderAndReportsThePagesThatFail) {
    test::writePage(m_dir, "pages/vun__std__variable.vun", {});
    const test::CliRun r = run("generate --prune " + shellQuote(folder()));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err,
        "vun-cli: " + page("vun__std__variable.vun") +
            ": its script file vun__std__variable.hok would replace the folder's standard variable file\n" +
            folder() + ": 2 pages generated, 1 failed, 0 defines entries of pages no longer there dropped\n");
    EXPECT_TRUE(std::filesystem::exists(page("b.hok")));
    const test::CliRun page_prune = run("generate --prune " + shellQuote(page("a.vun")));
    EXPECT_EQ(page_prune.status, 2);
    EXPECT_EQ(page_prune.err.substr(0, 32), "vun-cli: --prune takes a folder\n");
}

TEST_F(PagesCommandTest, RenamesDuplicatesAndDeletesSayingWhatTheyChanged) {
    ASSERT_EQ(run("generate " + shellQuote(folder())).status, 0);
    const test::CliRun renamed = run("rename " + shellQuote(page("a.vun")) + " " + shellQuote(page("c.vun")));
    EXPECT_EQ(renamed.status, 0) << renamed.err;
    EXPECT_EQ(renamed.out, "wrote " + page("c.hok") + "\nwrote " + page("c_.hok") + "\nwrote " +
                               page("vun__defines.txt") + "\nwrote " + page("c.vun") + "\nremoved " +
                               page("a.vun") + "\nremoved " + page("a.hok") + "\nremoved " + page("a_.hok") +
                               "\n");
    const test::CliRun taken = run("rename " + shellQuote(page("c.vun")) + " " + shellQuote(page("b.vun")));
    EXPECT_EQ(taken.status, 1);
    EXPECT_EQ(taken.err, "vun-cli: " + page("b.vun") + ": the name is taken\n");

    EXPECT_EQ(run("duplicate " + shellQuote(page("b.vun")) + " " + shellQuote(page("d.vun"))).status, 0);
    const test::CliRun deleted = run("delete " + shellQuote(page("d.vun")));
    EXPECT_EQ(deleted.status, 0);
    EXPECT_EQ(deleted.out, "wrote " + page("vun__defines.txt") + "\nremoved " + page("d.hok") + "\nremoved " +
                               page("d_.hok") + "\nremoved " + page("d.vun") + "\n");
    EXPECT_EQ(run("delete " + shellQuote(page("notes.vun"))).status, 1);
    EXPECT_EQ(run("delete").status, 2);
    EXPECT_EQ(run("rename " + shellQuote(page("b.vun"))).status, 2);
}

}  // namespace
}  // namespace vun
