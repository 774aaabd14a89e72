// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/projectflows.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <filesystem>
#include <future>

#include "app/canvasfixture.h"
#include "document/recovery.h"
#include "files/projectfile.h"
#include "project/projectload.h"
#include "render/pagepainter.h"
#include "support/endedprocess.h"
#include "support/otherdesigner.h"

namespace vun::test {
namespace {

namespace fs = std::filesystem;

// The designer with the example page saved in the test's folder, and what a designer that
// stopped left of it.
class RecoveryFlowsTest : public CanvasFixture {
protected:
    RecoveryFlowsTest() : page(examplePage()), store(recoveryFolder()) {}

    // The files of the recovery folder that a process with id `pid` wrote.
    std::vector<fs::path> filesOf(std::int64_t pid) const {
        std::vector<fs::path> found;
        if (!fs::exists(store.folder())) return found;
        const std::string tail = "-" + std::to_string(pid) + ".";
        for (const auto& entry : fs::directory_iterator(store.folder()))
            if (entry.path().filename().string().find(tail) != std::string::npos)
                found.push_back(entry.path());
        return found;
    }
    // A copy of `design` as a designer with `pid` left it of the page at `page_path`, from a
    // time when the page's file had `stamp`.
    void leaveCopy(const Design& design, const std::string& page_path, FileStamp stamp, std::int64_t pid) {
        const RecoveryInfo info{page_path, stamp, QDateTime::currentMSecsSinceEpoch(), pid,
                                RecoveryStore::hostName()};
        ASSERT_EQ(store.write(projectFileText(design), info), std::nullopt);
        const std::string own = "-" + std::to_string(RecoveryStore::processId()) + ".";
        for (const fs::path& file : filesOf(RecoveryStore::processId())) {
            std::string name = file.filename().string();
            name.replace(name.find(own), own.size(), "-" + std::to_string(pid) + ".");
            fs::rename(file, file.parent_path() / name);
        }
    }
    // The page as on disk with its first button moved: the change that was never saved.
    std::unique_ptr<Design> changedPage() const {
        auto changed = std::make_unique<Design>();
        initDesign(*changed);
        EXPECT_TRUE(loadProject(*changed, page).ok());
        changed->buttons[1].pos_x += 40;
        return changed;
    }

    // The page's lock as `other`, a process started here that stands for another designer, holds it.
    void holdPageIn(QProcess& other) {
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        ASSERT_TRUE(other.waitForStarted());
        ASSERT_EQ(store.lock(canonicalPath(page)), std::nullopt);
        for (const fs::path& file : filesOf(RecoveryStore::processId()))
            writeBytes(file.string(), asLockOf(readBytes(file.string()), other.processId()));
    }

    std::string page;
    RecoveryStore store;
};

TEST_F(RecoveryFlowsTest, ChangesThatWereNeverSavedAreOfferedAndRestoredAsOneStep) {
    const std::int64_t ended = endedProcess();
    leaveCopy(*changedPage(), canonicalPath(page), fileStamp(page), ended);

    prompts.question_answers = {0};
    start(page);
    ASSERT_EQ(prompts.questions.size(), 1u);
    const Question& asked = prompts.questions.front();
    EXPECT_TRUE(asked.text.startsWith(QStringLiteral("start.vun has changes from ")));
    EXPECT_TRUE(asked.text.endsWith(QStringLiteral(" that were never saved. Restore them?")))
        << asked.text.toStdString();
    EXPECT_EQ(asked.answers, (QStringList{QStringLiteral("Restore"), QStringLiteral("&Discard"),
                                          QStringLiteral("Not Now")}));
    EXPECT_EQ(asked.default_answer, 0) << "Return restores";
    EXPECT_EQ(asked.escape_answer, 2) << "Escape is Not Now";

    EXPECT_EQ(projectFileText(design()), projectFileText(*changedPage()));
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  start.vun*"));
    ASSERT_EQ(document().undoStack().count(), 1);
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Restore Unsaved Changes"));
    EXPECT_TRUE(filesOf(ended).empty()) << "the copy left behind goes";
    EXPECT_EQ(filesOf(RecoveryStore::processId()).size(), 3u) << "this designer's copy and lock";
    document().undo();
    EXPECT_EQ(projectFileText(design()), readBytes(page)) << "one undo gives the file as it is on disk";
    EXPECT_TRUE(document().isSaved());
}

TEST_F(RecoveryFlowsTest, DiscardThrowsTheCopyAwayAndNotNowKeepsItForTheNextTime) {
    const std::int64_t ended = endedProcess();
    // A copy from before another program changed the file: the question says so.
    leaveCopy(*changedPage(), canonicalPath(page), FileStamp{true, 1, 2}, ended);
    prompts.question_answers = {2};
    start(page);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(prompts.questions.back().text.contains(QStringLiteral("changed on disk")));
    EXPECT_EQ(projectFileText(design()), readBytes(page)) << "Not Now opens the file";
    EXPECT_TRUE(document().isSaved());
    EXPECT_EQ(filesOf(ended).size(), 2u);

    prompts.question_answers = {1};
    window().flows().openFlow(&window(), page);
    ASSERT_EQ(prompts.questions.size(), 2u) << "asked again";
    EXPECT_TRUE(filesOf(ended).empty());
    EXPECT_EQ(projectFileText(design()), readBytes(page));

    window().flows().openFlow(&window(), page);
    EXPECT_EQ(prompts.questions.size(), 2u) << "nothing left to offer";
}

TEST_F(RecoveryFlowsTest, AnUnreadableCopyIsNamedAndKept) {
    const std::int64_t ended = endedProcess();
    leaveCopy(*changedPage(), canonicalPath(page), fileStamp(page), ended);
    for (const fs::path& file : filesOf(ended))
        if (file.extension() == ".json") writeBytes(file.string(), "{ not json");
    start(page);
    EXPECT_TRUE(prompts.questions.empty());
    ASSERT_EQ(prompts.warnings, 1);
    EXPECT_TRUE(prompts.messages.back().contains(QStringLiteral("cannot be read; it is kept")));
    EXPECT_EQ(filesOf(ended).size(), 2u);
}

TEST_F(RecoveryFlowsTest, APageWithoutANameComesBackWithoutOneAtStartUp) {
    const std::int64_t ended = endedProcess();
    Design unnamed;
    initDesign(unnamed);
    insertButton(unnamed, unnamed.buttons[0]);
    leaveCopy(unnamed, {}, {}, ended);
    prompts.question_answers = {0};
    start();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(
        prompts.questions.front().text.startsWith(QStringLiteral("A page without a name has changes")));
    EXPECT_EQ(design().lastbutton, 2);
    EXPECT_TRUE(design().project_title.empty());
    EXPECT_FALSE(document().isSaved());
}

TEST_F(RecoveryFlowsTest, NoToSavingAndACleanExitLeaveNothingBehind) {
    start(page);
    window().recoveryKeeper().setDelays(0, 0);
    insertAButton();
    window().recoveryKeeper().flush();
    EXPECT_EQ(filesOf(RecoveryStore::processId()).size(), 3u) << "copy, info and lock";
    prompts.save_answers = {SaveAnswer::No};
    window().close();
    window().recoveryKeeper().waitForDisk();
    EXPECT_TRUE(filesOf(RecoveryStore::processId()).empty());
}

TEST_F(RecoveryFlowsTest, APageOpenInAnotherDesignerIsOpenedOnlyWhenTheUserSaysSo) {
    QProcess other;
    holdPageIn(other);
    prompts.question_answers = {1};
    start(page);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front().text,
              QStringLiteral("start.vun is open in another VUN-Design window (process %1). Open it anyway?")
                  .arg(other.processId()));
    EXPECT_EQ(prompts.questions.front().answers,
              (QStringList{QStringLiteral("&Open"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(design().project_title.empty()) << "Cancel leaves the start-up page, unnamed";

    prompts.question_answers = {0};
    window().flows().openFlow(&window(), page);
    EXPECT_EQ(design().project_title, "start.vun");
    other.kill();
    other.waitForFinished();
}

using SaveFlowsTest = CanvasFixture;

TEST_F(SaveFlowsTest, ANameThatCannotBeThePanelsLabelIsSavedOnlyWhenTheUserSaysSo) {
    start();
    insertAButton();
    const std::string bad = dir.file("plant bad.vun");
    prompts.save_files = {QString::fromStdString(bad)};
    prompts.question_answers = {1};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Cancelled);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front().text,
              QStringLiteral("plant bad.vun: a blank cannot stand in a panel label. Save anyway?"));
    EXPECT_FALSE(fs::exists(bad));
    prompts.save_files = {QString::fromStdString(bad)};
    prompts.question_answers = {0};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Done);
    EXPECT_TRUE(fs::exists(bad));
}

TEST_F(SaveFlowsTest, AFailedSaveAsKeepsTheOldNameAndTheOverwriteQuestionOffersSaveAs) {
    const std::string page = examplePage("page.vun");
    start(page);
    insertAButton();
    fs::create_directories(dir.file("locked.vun"));  // a folder where the file should go
    prompts.save_files = {QString::fromStdString(dir.file("locked.vun"))};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Failed);
    EXPECT_EQ(design().project_path, page) << "the design keeps its name";
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  page.vun*"));

    writeBytes(page, projectText({"lastbutton:1"}));
    const std::string other = dir.file("other.vun");
    prompts.overwrite_answers = {OverwriteAnswer::SaveAs};
    prompts.save_files = {QString::fromStdString(other)};
    EXPECT_EQ(window().flows().saveFlow(&window(), SaveTarget::PageName), FlowOutcome::Done);
    EXPECT_EQ(readBytes(page), projectText({"lastbutton:1"})) << "the other program's file stays";
    EXPECT_EQ(readBytes(other), projectFileText(design()));
    EXPECT_EQ(design().project_title, "other.vun");
}

// What may come between a read of the page begun beside the start and its load.
enum class BeforeTheLoad { Nothing, FileChanged, HeldElsewhereAndCancelled };

class ReadAheadStartTest : public RecoveryFlowsTest, public testing::WithParamInterface<BeforeTheLoad> {
protected:
    // What reaches the screen of the canvas.
    QImage shownCanvas() {
        QApplication::processEvents();
        const QPoint at = window().canvas()->mapTo(&window(), QPoint(0, 0));
        const QPixmap shot = window().screen()->grabWindow(window().winId());
        return shot.toImage()
            .copy(QRect(at, window().canvas()->size()))
            .convertToFormat(QImage::Format_RGB32);
    }
};

// A page read beside the start is drawn before the window's first paint; the screen then shows the
// design that the start left in the document, whether the read was taken or not.
TEST_P(ReadAheadStartTest, TheScreenShowsTheDesignThatTheStartOpened) {
    QProcess other;
    std::promise<ProjectReadAhead> read;
    read.set_value(readProjectAhead(page));
    document().expectLoad(read.get_future());
    if (GetParam() == BeforeTheLoad::FileChanged) {
        std::unique_ptr<Design> wider = changedPage();
        wider->page.res_x = 200;
        writeBytes(page, projectFileText(*wider));
    } else if (GetParam() == BeforeTheLoad::HeldElsewhereAndCancelled) {
        holdPageIn(other);
        prompts.question_answers = {1};
    }
    start(page);
    auto expected = std::make_unique<Design>();
    initDesign(*expected);
    if (GetParam() != BeforeTheLoad::HeldElsewhereAndCancelled) {
        ASSERT_TRUE(loadProject(*expected, page).ok());
        EXPECT_EQ(design().project_title, "start.vun");
    } else {
        EXPECT_TRUE(design().project_title.empty());
    }
    EXPECT_EQ(design().page.res_x, expected->page.res_x);
    EXPECT_EQ(shownCanvas(), canvasPicture(*expected));
    EXPECT_EQ(window().canvas()->picture(), canvasPicture(*expected));
    other.kill();
    other.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(, ReadAheadStartTest,
                         testing::Values(BeforeTheLoad::Nothing, BeforeTheLoad::FileChanged,
                                         BeforeTheLoad::HeldElsewhereAndCancelled),
                         [](const testing::TestParamInfo<BeforeTheLoad>& case_info) -> std::string {
                             switch (case_info.param) {
                                 case BeforeTheLoad::Nothing:
                                     return "NothingBetween";
                                 case BeforeTheLoad::FileChanged:
                                     return "FileChanged";
                                 case BeforeTheLoad::HeldElsewhereAndCancelled:
                                     return "HeldElsewhereAndCancelled";
                             }
                             return "Unknown";
                         });

}  // namespace
}  // namespace vun::test
