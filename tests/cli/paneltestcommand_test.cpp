// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "support/runcli.h"
#include "support/testfiles.h"

namespace vun {
namespace {

using test::shellQuote;

// The example page as start.vun (pump: key 40, saved in cell 540, green when on, at 19 … 99 ×
// 19 … 59; the bargraph level, 30 at the start and 50 at most) with a test file beside it.
class PanelTestCommand : public ::testing::Test {
protected:
    PanelTestCommand() { addPage("start"); }

    void addPage(const std::string& name) {
        test::writeBytes(dir.file(name + ".vun"),
                         test::readBytes(test::dataPath("../../examples/start.vun")));
    }
    test::CliRun runTest(const std::string& steps, const std::string& options = "") {
        test::writeBytes(dir.file("start.test.txt"), steps);
        return test::runCli(dir, "preview " + shellQuote(dir.file("start.vun")) + " --test " +
                                     shellQuote(dir.file("start.test.txt")) + " " + options);
    }
    QImage picture(const std::string& name) const {
        return QImage(QString::fromStdString(dir.file(name))).convertToFormat(QImage::Format_RGB32);
    }

    test::TempDir dir;
};

TEST_F(PanelTestCommand, RunsEveryStepAndChecksEachExpectationWhereItStands) {
    const test::CliRun run = runTest(
        "# the pump latches and keeps its state in cell 540\n"
        "expect cell 540 = 0\n"
        "expect pixel 25,25 = #FFFFFF\n"
        "tap 59,39\n"
        "expect cell 540 = 1\n"
        "expect pixel 25,25 = #00FF00\n"
        "key 40   # off again\n"
        "expect cell 540 = 0\n"
        "set level=99\n"
        "expect variable level = 50\n"
        "memory 540=1\n"
        "power-cycle\n"
        "expect pixel 25,25 = #00ff00\n"
        "expect variable level = 30\n"
        "reset\n"
        "expect cell 540 = 0\n"
        "expect pixel 25,25 = #FFFFFF\n",
        "-o " + shellQuote(dir.file("end.png")));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(picture("end.png").size(), QSize(320, 240));
}

TEST_F(PanelTestCommand, PrintsEachFailedExpectationWithItsLine) {
    const test::CliRun run = runTest(
        "tap 59,39\n"
        "expect cell 540 = 0\n"
        "expect variable level = 31\n"
        "expect variable nothing = 1\n"
        "expect pixel 25,25 = #FFFFFF\n"
        "expect pixel 400,25 = #FFFFFF\n"
        "expect cell 540 = 1\n");
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string test = dir.file("start.test.txt");
    EXPECT_EQ(run.out, test + " line 2: expected cell 540 = 0, got 1\n" + test +
                           " line 3: expected variable level = 31, got 30\n" + test +
                           " line 4: expected variable nothing = 1, got no such variable\n" + test +
                           " line 5: expected pixel 25,25 = #FFFFFF, got #00FF00\n" + test +
                           " line 6: expected pixel 400,25 = #FFFFFF, got a point off the page\n");
}

TEST_F(PanelTestCommand, UpdateWritesThePicturesThatLaterRunsCompareWith) {
    const std::string steps = "expect picture pictures/off.png\ntap 59,39\nexpect picture pictures/on.png\n";
    std::filesystem::create_directory(dir.file("pictures"));
    const test::CliRun first = runTest(steps, "--update");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(picture("pictures/on.png").pixel(25, 25) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(picture("pictures/off.png").pixel(25, 25) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(runTest(steps).status, 0);

    // The pictures swapped: each comparison fails, with the screen and its differences beside it.
    std::filesystem::rename(dir.file("pictures/on.png"), dir.file("pictures/x.png"));
    std::filesystem::rename(dir.file("pictures/off.png"), dir.file("pictures/on.png"));
    std::filesystem::rename(dir.file("pictures/x.png"), dir.file("pictures/off.png"));
    const test::CliRun swapped = runTest(steps);
    EXPECT_EQ(swapped.status, 1);
    const std::string on = dir.file("pictures/on");
    EXPECT_NE(swapped.out.find(" line 3: expected picture pictures/on.png, got "), std::string::npos)
        << swapped.out;
    EXPECT_NE(swapped.out.find(" pixels different (" + on + ".actual.png, " + on + ".diff.png)\n"),
              std::string::npos)
        << swapped.out;
    const QImage actual = picture("pictures/on.actual.png");
    const QImage diff = picture("pictures/on.diff.png");
    EXPECT_EQ(actual.pixel(25, 25) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(diff.pixel(25, 25) & 0xFFFFFFu, 0xFF0000u);
    const QRgb grey = diff.pixel(200, 200);  // the page background, the same in both
    EXPECT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey)) << std::hex << grey;

    std::filesystem::remove(dir.file("pictures/off.png"));
    const test::CliRun missing = runTest(steps);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(
        missing.out.find(" line 1: expected picture pictures/off.png, got no picture in pictures/off.png"),
        std::string::npos)
        << missing.out;
}

TEST_F(PanelTestCommand, ATestThatCannotRunEndsWithStatusTwo) {
    const struct {
        const char* steps;
        const char* message;
    } kCases[] = {
        {"tap 59,39\nexpect cel 540 = 1\n", " line 2: no step \"expect cel 540 = 1\""},
        {"key 41\nkey 77\n", " line 2: the page has no button with key 77"},
        {"set flow=3\n", " line 1: the page has no number variable \"flow\""},
    };
    for (const auto& c : kCases) {
        const test::CliRun run = runTest(c.steps);
        EXPECT_EQ(run.status, 2) << c.steps;
        EXPECT_EQ(run.err, "vun-cli: " + dir.file("start.test.txt") + c.message + "\n");
    }
    const test::CliRun missing = test::runCli(
        dir, "preview " + shellQuote(dir.file("start.vun")) + " --test " + shellQuote(dir.file("none.txt")));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(dir.file("none.txt")), std::string::npos) << missing.err;

    const test::CliRun stray = test::runCli(dir, "preview " + shellQuote(dir.file("start.vun")) + " -o " +
                                                     shellQuote(dir.file("o.png")) + " --update");
    EXPECT_EQ(stray.status, 2);
    EXPECT_NE(stray.err.find("--update goes with --test"), std::string::npos) << stray.err;
}

TEST_F(PanelTestCommand, AFolderRunTestsEveryPageWithATestFile) {
    addPage("other");
    addPage("untested");
    test::writeBytes(dir.file("start.test.txt"), "tap 59,39\nexpect cell 540 = 1\n");
    test::writeBytes(dir.file("other.test.txt"), "expect cell 540 = 1\nexpect cell 541 = 0\n");
    const test::CliRun run = test::runCli(dir, "preview " + shellQuote(dir.path().string()) + " --test");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, dir.file("other.test.txt") + " line 1: expected cell 540 = 1, got 0\n" +
                           dir.file("other.vun") + ": 1 of 2 expectations failed\n" + dir.file("start.vun") +
                           ": 1 expectation holds\n2 pages: 1 passed, 1 failed, 0 could not run\n");

    test::writeBytes(dir.file("other.test.txt"), "expect cell 540 = 0\n");
    EXPECT_EQ(test::runCli(dir, "preview " + shellQuote(dir.path().string()) + " --test").status, 0);
    std::filesystem::remove(dir.file("other.vun"));
    const test::CliRun orphan = test::runCli(dir, "preview " + shellQuote(dir.path().string()) + " --test");
    EXPECT_EQ(orphan.status, 2);
    EXPECT_NE(orphan.out.find(dir.file("other.vun") + ": could not run\n"), std::string::npos) << orphan.out;
}

}  // namespace
}  // namespace vun
