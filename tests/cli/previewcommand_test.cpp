// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QImage>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

#include "support/runcli.h"
#include "support/testfiles.h"

namespace vun {
namespace {

using test::shellQuote;

// The example page copied into a folder of its own: pump (key 40, saved in cell 540) and the
// bargraph level.
class PreviewCommand : public ::testing::Test {
protected:
    PreviewCommand() : page(dir.file("start.vun")) {
        test::writeBytes(page, test::readBytes(test::dataPath("../../examples/start.vun")));
    }

    test::CliRun preview(const std::string& args) {
        return test::runCli(
            dir, "preview " + shellQuote(page) + " -o " + shellQuote(dir.file("out.png")) + " " + args);
    }
    QImage picture() const {
        return QImage(QString::fromStdString(dir.file("out.png"))).convertToFormat(QImage::Format_RGB32);
    }
    nlohmann::json state() const { return nlohmann::json::parse(test::readBytes(dir.file("state.json"))); }
    // A pixel inside the pump's frames, away from its text.
    QRgb pumpFill() const { return picture().pixel(25, 25) & 0xFFFFFF; }

    test::TempDir dir;
    std::string page;
};

TEST_F(PreviewCommand, RunsTheBuildUpAndTheTapsInOrderWritingNothingBesideTheProject) {
    const test::CliRun built = preview("--state " + shellQuote(dir.file("state.json")));
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.err, "");
    EXPECT_EQ(picture().size(), QSize(320, 240));
    EXPECT_EQ(pumpFill(), 0xFFFFFFu);
    EXPECT_EQ(state()["memory"], (nlohmann::json{{"540", 0}}));
    EXPECT_EQ(state()["variables"]["level"], 30);
    EXPECT_EQ(state()["touch"][0],
              (nlohmann::json{{"key", 40}, {"x1", 19}, {"y1", 19}, {"x2", 99}, {"y2", 59}}));

    // On, off, on again; then the bargraph, held at its maximum.
    const test::CliRun tapped = preview("--tap 59,39 --key 40 --tap=30,30 --set level=99 --state " +
                                        shellQuote(dir.file("state.json")));
    ASSERT_EQ(tapped.status, 0) << tapped.err;
    EXPECT_EQ(pumpFill(), 0x00FF00u);
    EXPECT_EQ(state()["memory"]["540"], 1);
    EXPECT_EQ(state()["variables"]["level"], 50);

    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.insert(entry.path().filename());
    EXPECT_EQ(files, (std::set<std::string>{"start.vun", "out.png", "state.json", "cli.out", "cli.err"}));
}

TEST_F(PreviewCommand, PowerOnMemoryBringsASavedStateBack) {
    ASSERT_EQ(preview("--memory 540=1").status, 0);
    EXPECT_EQ(pumpFill(), 0x00FF00u);
}

TEST_F(PreviewCommand, TracesEveryLineWithItsFileAndNumber) {
    const test::CliRun traced = preview("--trace");
    ASSERT_EQ(traced.status, 0) << traced.err;
    EXPECT_EQ(traced.out.rfind("start.hok:3: ::start  // *** Seitenaufbau ***\nstart.hok:4: touchclear\n", 0),
              0u)
        << traced.out.substr(0, 200);
    EXPECT_NE(traced.out.find("\nvun__std__object.hok:22: srectclear vun__tmp1, vun__tmp3, vun__tmp4 \n"),
              std::string::npos);
}

TEST_F(PreviewCommand, AScriptThatStopsIsOneLineAndStatusOne) {
    std::string text = test::readBytes(page);
    const std::string style = "button_style_form_on_1:5";
    text.replace(text.find(style), style.size(), "button_style_form_on_1:9");
    test::writeBytes(page, text);
    const test::CliRun stopped = preview("--key 40");
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.err,
              "vun-cli: " + page +
                  ": start.hok line 53: label \"vun__btn_9\" is not defined: retjump vun__btn_9\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.png")));
    EXPECT_EQ(preview("--set pressure=1").err,
              "vun-cli: " + page + ": the page has no number variable \"pressure\"\n");
}

TEST_F(PreviewCommand, RefusesStepsThatDoNotRead) {
    for (const char* args :
         {"--tap 5", "--tap a,b", "--key x", "--set level", "--memory 540", "--state ''"}) {
        const test::CliRun refused = preview(args);
        EXPECT_EQ(refused.status, 2) << args;
        EXPECT_NE(refused.err.find("Usage: vun-cli preview"), std::string::npos) << args;
    }
}

TEST_F(PreviewCommand, RefusesKeysAndCellsThatThePageLacks) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--key 99", "vun-cli: --key 99: the page has no button with key 99\n"},
        {"--key 40 --key -1", "vun-cli: --key -1: the page has no button with key -1\n"},
        {"--memory 9999=1", "vun-cli: --memory 9999: the panel's cells are 500 to 755\n"},
        {"--memory 499=1", "vun-cli: --memory 499: the panel's cells are 500 to 755\n"},
    };
    for (const auto& c : cases) {
        const test::CliRun refused = preview(c.args);
        EXPECT_EQ(refused.status, 2) << c.args;
        EXPECT_TRUE(refused.err.starts_with(c.message)) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.png"))) << c.args;
    }
    EXPECT_EQ(preview("--memory 755=1 --memory 500=1").status, 0);
}

}  // namespace
}  // namespace vun
