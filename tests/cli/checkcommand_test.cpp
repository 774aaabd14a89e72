// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "check/designcheck.h"
#include "files/projectfile.h"
#include "support/runcli.h"

namespace vun {
namespace {

using test::shellQuote;

class CheckCommandTest : public testing::Test {
protected:
    // A page with one button, changed by `change`, written as `name` into the test's folder.
    std::string page(const std::string& name, const std::function<void(Design&)>& change) {
        auto design = std::make_unique<Design>();
        initDesign(*design);
        ButtonRecord b = design->buttons[0];
        b.key = 40;
        b.name = "pump";
        b.pos_x = 60;
        b.pos_y = 40;
        b.text = {"Pump", "Pump"};
        insertButton(*design, b);
        change(*design);
        const std::string path = m_dir.file(name);
        EXPECT_FALSE(writeProjectFile(*design, path));
        return path;
    }
    test::CliRun run(const std::string& args) { return test::runCli(m_dir, args); }

private:
    test::TempDir m_dir;
};

void addTrouble(Design& d) {
    ButtonRecord& b = d.buttons[1];
    b.text[1] = std::string(57, 'x');  // error
    b.textcolor[0] = 0xFFFFFF;         // warning: white on white
    d.buttons[0].key = 41;             // the template is never checked
    insertButton(d, d.buttons[1]);     // slot 2: same key and name as slot 1
}

TEST_F(CheckCommandTest, PrintsErrorsFirstThenWarningsAndASummary) {
    const std::string path = page("p.vun", addTrouble);
    const test::CliRun r = run("check " + shellQuote(path));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, path +
                         ": error: button 1 (key 40, pump): text of the on state is 57 characters; the "
                         "panel's text buffer holds 50\n" +
                         path +
                         ": error: button 2 (key 40, pump): has the same key as button 1 (key 40, pump): "
                         "their routines share labels\n" +
                         path +
                         ": error: button 2 (key 40, pump): text of the on state is 57 characters; the "
                         "panel's text buffer holds 50\n" +
                         path +
                         ": warning: button 1 (key 40, pump): text colour and fill colour of the off "
                         "state are both panel colour 63\n" +
                         path + ": warning: button 2 (key 40, pump): button 1 has the same name\n" + path +
                         ": warning: button 2 (key 40, pump): text colour and fill colour of the off "
                         "state are both panel colour 63\n" +
                         path +
                         ": warning: button 2 (key 40, pump): its touch area overlaps that of button 1 "
                         "(key 40, pump)\n");
    EXPECT_EQ(r.err, path + ": 3 errors, 4 warnings\n");
}

TEST_F(CheckCommandTest, ExitStatusFollowsTheWorstFinding) {
    const std::string clean_path = page("clean.vun", [](Design&) {});
    const std::string clean = shellQuote(clean_path);
    const std::string warned =
        shellQuote(page("warned.vun", [](Design& d) { d.buttons[1].textcolor[0] = 0xFFFFFF; }));
    const std::string wrong = shellQuote(page("wrong.vun", [](Design& d) { d.buttons[1].key = 300; }));
    const struct {
        std::string args;
        int status;
    } kCases[] = {
        {"check " + clean, 0},
        {"check --strict " + clean, 0},
        {"check " + warned, 0},
        {"check " + warned + " --strict", 1},
        {"check " + wrong, 1},
        {"check " + shellQuote("/nonexistent/p.vun"), 1},
        {"check", 2},
        {"check " + clean + " " + warned, 2},
        {"check --fast " + clean, 2},
    };
    for (const auto& c : kCases) EXPECT_EQ(run(c.args).status, c.status) << c.args;
    const test::CliRun passed = run("check " + clean);
    EXPECT_EQ(passed.out, "");
    EXPECT_EQ(passed.err, clean_path + ": no findings\n");
    const test::CliRun missing = run("check " + shellQuote("/nonexistent/p.vun"));
    EXPECT_EQ(missing.err, "vun-cli: /nonexistent/p.vun: No such file or directory\n");
    EXPECT_EQ(missing.out, "");
}

TEST_F(CheckCommandTest, JsonListsEveryFindingWithItsRuleSeverityObjectAndSlot) {
    const std::string path = page("p.vun", [](Design& d) {
        addTrouble(d);
        d.page.res_x = 2000;
        BargraphRecord g = d.bargraphs[0];
        g.name = "2nd";
        applyBargraphExtent(g);
        insertBargraph(d, g);
    });
    const test::CliRun r = run("check --json " + shellQuote(path));
    EXPECT_EQ(r.status, 1);
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["file"], path);
    ASSERT_EQ(json["findings"].size(), 9u);
    EXPECT_EQ(json["findings"][0],
              nlohmann::json({{"rule", "page-size"},
                              {"severity", "error"},
                              {"object", "page"},
                              {"slot", 0},
                              {"message", "page: width 2000 lies outside 70 to 1024 pixels"}}));
    EXPECT_EQ(json["findings"][4]["rule"], "bargraph-name");
    EXPECT_EQ(json["findings"][4]["object"], "bargraph");
    EXPECT_EQ(json["findings"][4]["slot"], 1);
    EXPECT_EQ(json["findings"][8]["severity"], "warning");
    EXPECT_EQ(json["findings"][8]["object"], "button");
    EXPECT_EQ(json["findings"][8]["slot"], 2);
}

TEST_F(CheckCommandTest, HelpDocumentsEveryRule) {
    const test::CliRun r = run("check --help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage: vun-cli check PROJECT.vun|FOLDER [--json] [--strict]"), std::string::npos);
    for (const CheckRule& rule : checkRules())
        EXPECT_NE(r.out.find("\n  " + std::string(rule.name) + "\n"), std::string::npos) << rule.name;
}

}  // namespace
}  // namespace vun
