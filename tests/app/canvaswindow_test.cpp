// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/canvaswindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>

#include "app/canvasfixture.h"
#include "app/diskchangebar.h"
#include "app/fittinglabel.h"
#include "app/selectionwindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/checkwindow.h"
#include "document/diskwatch.h"
#include "files/projectfile.h"
#include "render/pagepainter.h"

namespace vun::test {
namespace {

using CanvasWindowTest = CanvasFixture;

TEST_F(CanvasWindowTest, StartsWithTheEmptyDefaultPage) {
    start();
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77"));
    EXPECT_EQ(window().canvas()->size(), QSize(328, 248));
    EXPECT_EQ(window().size().width(), 328) << "the window fits its canvas";
    EXPECT_EQ(window().maximumSize(), window().size()) << "no larger than the canvas";
    EXPECT_EQ(window().statusBar()->findChildren<QLabel*>().last()->text(), QStringLiteral("100 %"));
    EXPECT_FALSE(window().windowIcon().isNull());
    EXPECT_EQ(design().lastbutton, 1);
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_TRUE(document().isSaved());
    EXPECT_TRUE(window().close());
    EXPECT_EQ(prompts.save_questions, 0);
}

TEST_F(CanvasWindowTest, AStatusMessageIsElidedNeverOverdrawnAndShownWholeAsTooltip) {
    start();
    setUpDesign([](Design& d) { d.buttons[0].key = 300, insertButton(d, d.buttons[0]); });
    QWidget* counts = window().findChild<CheckSummaryLabel*>(QStringLiteral("checkSummary"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !counts->property("text").toString().isEmpty(); }));
    const QString whole =
        QStringLiteral("Key 300 is outside 0 … 255: 255 stored; the panel keeps no state cell for it");
    document().notice(whole);
    const QString shown = window().statusBar()->currentMessage();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    EXPECT_LE(window().statusBar()->fontMetrics().horizontalAdvance(shown), window().statusBar()->width());
    EXPECT_EQ(window().statusBar()->toolTip(), whole);
    EXPECT_FALSE(counts->isVisible()) << "the counts give way";
    window().statusBar()->clearMessage();
    EXPECT_TRUE(counts->isVisible());
    EXPECT_TRUE(window().statusBar()->toolTip().isEmpty());
}

TEST_F(CanvasWindowTest, StartsWithTheProjectNamedOnTheCommandLine) {
    const std::string path = examplePage();
    start(path);
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  start.vun"));
    EXPECT_EQ(design().project_path, path);
    EXPECT_EQ(design().lastbutton, 4);
    EXPECT_TRUE(prompts.messages.empty());

    auto expected = std::make_unique<Design>();
    initDesign(*expected);
    ASSERT_TRUE(loadProject(*expected, path).ok());
    EXPECT_EQ(window().canvas()->picture(), canvasPicture(*expected));
}

TEST_F(CanvasWindowTest, ANewNameOpensTheEmptyStartUpPageWithoutAMessage) {
    start(dir.file("new.vun"));
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  new.vun"));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(design().lastbutton, 1);
    EXPECT_TRUE(document().isSaved());
    EXPECT_EQ(design().page.backcolor, 0xFFFFFF) << "a white page, not the cleared one";
    EXPECT_EQ(design().project_path, dir.file("new.vun"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.vun"))) << "its first save creates it";
}

TEST_F(CanvasWindowTest, TheTitleShowsANameMadeWhereNamesAreWindows1252) {
    start(
        dir.file("K\xfc"
                 "che.vun"));
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  Küche.vun"));
}

TEST_F(CanvasWindowTest, AFileThatCannotBeReadIsNamedWithItsReason) {
    const struct {
        const char* body;  // nullptr: a folder stands at the path
        const char* message_end;
    } cases[] = {{"HoK-VUN-V1.01\n", nullptr}, {nullptr, ": Is a directory"}};
    for (const auto& c : cases) {
        const std::string path = dir.file("bad.vun");
        std::filesystem::remove_all(path);
        if (c.body != nullptr) {
            writeBytes(path, c.body);
        } else {
            std::filesystem::create_directory(path);
        }
        prompts.messages.clear();
        prompts.warnings = 0;
        start(path);
        ASSERT_EQ(prompts.messages.size(), 1u);
        if (c.message_end == nullptr) {
            EXPECT_EQ(prompts.messages[0], QStringLiteral("falsche Dateiversion"));
        } else {
            EXPECT_EQ(prompts.messages[0], QString::fromStdString(path) + QString::fromUtf8(c.message_end));
        }
        // The start-up page stays, unnamed, so that no save proposes the file that failed.
        EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77"));
        EXPECT_EQ(design().page.backcolor, 0xFFFFFF);
        EXPECT_EQ(prompts.warnings, 1);
    }
}

TEST_F(CanvasWindowTest, ObjectsBeyondTheTableAreReportedAfterTheLoad) {
    const std::string path = dir.file("big.vun");
    writeBytes(path, "HoK-VUN-V1.00\n\nlastbutton:400\n");
    start(path);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0],
              QString::fromStdString(path) +
                  QStringLiteral(": 100 buttons beyond the 299 that a page holds were not read"));
    EXPECT_EQ(design().lastbutton, 300);
}

TEST_F(CanvasWindowTest, ASaveUnderANameThatWouldOverwriteItsOwnScriptsIsRefused) {
    start();
    insertAButton();
    const std::string path = dir.file("page.hok");
    prompts.save_files = {QString::fromStdString(path)};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Failed);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0],
              QString::fromStdString(path) +
                  QStringLiteral(": its script file page.hok would replace the project file"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(document().isSaved());
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77*")) << "the design keeps its name";
}

// A page that another program changed since the designer read or wrote it is overwritten only
// when the user says so; a page that nobody else touched is saved without the question.
TEST_F(CanvasWindowTest, ASaveOverAPageChangedOnDiskAsksFirst) {
    const std::string path = examplePage("page.vun");
    start(path);
    const std::string outside = projectText({"lastbutton:1"});
    insertAButton();
    writeBytes(path, outside);

    prompts.save_files = {QString::fromStdString(path)};
    prompts.overwrite_answers = {OverwriteAnswer::Cancel};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Cancelled);
    EXPECT_EQ(prompts.overwrite_questions, std::vector<QString>{QStringLiteral("page.vun")});
    EXPECT_EQ(readBytes(path), outside);
    EXPECT_FALSE(std::filesystem::exists(dir.file("page.hok"))) << "Cancel writes no script either";
    EXPECT_FALSE(document().isSaved());

    prompts.save_files = {QString::fromStdString(path)};
    prompts.overwrite_answers = {OverwriteAnswer::Overwrite};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Done);
    EXPECT_EQ(readBytes(path), projectFileText(design()));
    EXPECT_TRUE(document().isSaved());

    // The file as this save left it is the one the next save compares with.
    insertAButton();
    prompts.save_files = {QString::fromStdString(path)};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Done);
    EXPECT_EQ(prompts.overwrite_questions.size(), 2u) << "no question for the file this save wrote";
    EXPECT_EQ(readBytes(path), projectFileText(design()));
}

// Another program's change of the open page shows in the status bar until the user answers it;
// Reload is one undo step, and Keep Mine leaves the design unsaved over the file.
TEST_F(CanvasWindowTest, APageChangedOnDiskIsToldWithReloadAndKeepMine) {
    const std::string path = examplePage("page.vun");
    start(path);
    DiskChangeBar* bar = window().diskChangeBar();
    insertAButton();
    const std::string mine = projectFileText(design());
    writeBytes(path, projectText({"lastbutton:1", "backcolor:255"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 3000));
    EXPECT_TRUE(bar->toolTip().startsWith(QStringLiteral("page.vun was changed on disk")));
    EXPECT_FALSE(window().currentObjectLabel()->isVisible()) << "the word takes the room it needs";

    QTest::mouseClick(bar->reloadButton(), Qt::LeftButton);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(design().lastbutton, 1);
    EXPECT_EQ(design().page.backcolor, 255);
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  page.vun"));
    QTest::keyClick(window().canvas(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(projectFileText(design()), mine) << "undo gives back the design as it was";
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  page.vun*"));

    writeBytes(path, projectText({"lastbutton:1", "backcolor:65535"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 3000));
    QTest::mouseClick(bar->keepMineButton(), Qt::LeftButton);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(projectFileText(design()), mine);
    EXPECT_TRUE(window().currentObjectLabel()->isVisible());
    EXPECT_EQ(window().flows().saveFlow(&window(), SaveTarget::PageName), FlowOutcome::Done);
    EXPECT_TRUE(prompts.overwrite_questions.empty()) << "answered already";
    QTest::qWait(3 * DiskWatch::kSettleMs);
    EXPECT_FALSE(bar->isVisible()) << "the designer's own save is no news";
}

// How a close after an unsaved change ends, for each answer.
struct CloseCase {
    const char* name;
    SaveAnswer answer;
    enum { None, Chosen, Cancelled, Blocked } dialog;
    bool closes;
};

class CloseAfterChangeTest : public CanvasFixture, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseAfterChangeTest, EndsAsTheAnswerSays) {
    const CloseCase& c = GetParam();
    start();
    window().openButtonWindow();
    insertAButton();
    ASSERT_FALSE(document().isSaved());

    const std::string path = dir.file("page.vun");
    prompts.save_answers.push_back(c.answer);
    if (c.dialog == CloseCase::Cancelled) prompts.save_files.push_back(std::nullopt);
    if (c.dialog == CloseCase::Chosen) prompts.save_files.push_back(QString::fromStdString(path));
    if (c.dialog == CloseCase::Blocked) {
        // A folder where the project file should go makes the save fail.
        std::filesystem::create_directory(path);
        prompts.save_files.push_back(QString::fromStdString(path));
    }

    EXPECT_EQ(window().close(), c.closes);
    EXPECT_EQ(prompts.save_questions, 1);
    EXPECT_TRUE(prompts.save_files.empty()) << "every scripted dialog was shown";
    EXPECT_EQ(window().isVisible(), !c.closes);
    if (c.dialog == CloseCase::Chosen) {
        EXPECT_EQ(readBytes(path), projectFileText(design()));
        EXPECT_TRUE(std::filesystem::exists(dir.file("page.hok")));
        EXPECT_TRUE(document().isSaved());
    } else {
        EXPECT_FALSE(document().isSaved()) << "the change stays unsaved";
        EXPECT_EQ(design().lastbutton, 2);
    }
    if (c.dialog == CloseCase::Blocked) {
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0], QString::fromStdString(path) + QStringLiteral(": Is a directory"));
    }
    if (!c.closes) {
        EXPECT_TRUE(window().buttonWindow()->isVisible()) << "back to the design as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseAfterChangeTest,
    testing::Values(CloseCase{"Yes", SaveAnswer::Yes, CloseCase::Chosen, true},
                    CloseCase{"No", SaveAnswer::No, CloseCase::None, true},
                    CloseCase{"Cancel", SaveAnswer::Cancel, CloseCase::None, false},
                    CloseCase{"YesThenCancel", SaveAnswer::Yes, CloseCase::Cancelled, false},
                    CloseCase{"YesThenFailure", SaveAnswer::Yes, CloseCase::Blocked, false}),
    [](const testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

TEST_F(CanvasWindowTest, EnterOnTheCanvasClosesAndEscapeDoesNot) {
    start();
    insertAButton();
    prompts.save_answers = {SaveAnswer::Cancel, SaveAnswer::No};
    QTest::keyClick(window().canvas(), Qt::Key_Escape);
    EXPECT_EQ(prompts.save_questions, 0);
    EXPECT_TRUE(window().isVisible());
    QTest::keyClick(window().canvas(), Qt::Key_Return);
    EXPECT_EQ(prompts.save_questions, 1);
    EXPECT_TRUE(window().isVisible());
    QTest::keyClick(window().canvas(), Qt::Key_Enter);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(CanvasWindowTest, LoadWithUnsavedChangesAsksFirst) {
    const std::string other = examplePage("other.vun");
    start();
    insertAButton();

    // Cancel goes back to the design without a file dialog.
    prompts.save_answers = {SaveAnswer::Cancel};
    EXPECT_EQ(window().flows().loadFlow(&window()), FlowOutcome::Cancelled);
    EXPECT_EQ(design().lastbutton, 2);

    // Yes whose save is cancelled does not load over the changes.
    prompts.save_answers = {SaveAnswer::Yes};
    prompts.save_files = {std::nullopt};
    EXPECT_EQ(window().flows().loadFlow(&window()), FlowOutcome::Cancelled);
    EXPECT_EQ(design().lastbutton, 2);

    // Yes saves, then the chosen file is read.
    const std::string saved = dir.file("mine.vun");
    prompts.save_answers = {SaveAnswer::Yes};
    prompts.save_files = {QString::fromStdString(saved)};
    prompts.open_files = {QString::fromStdString(other)};
    EXPECT_EQ(window().flows().loadFlow(&window()), FlowOutcome::Done);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(prompts.initial_files.back(), QString::fromStdString(saved))
        << "the open dialog starts at the saved file";
    EXPECT_EQ(design().lastbutton, 4);
    EXPECT_TRUE(document().isSaved());
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  other.vun"));
    EXPECT_EQ(prompts.save_questions, 3);
}

TEST_F(CanvasWindowTest, APageOfAnotherSizeResizesTheCanvasAndTheWindow) {
    start();
    setUpDesign([](Design& d) { d.page.res_x = 400; });
    EXPECT_EQ(window().canvas()->size(), QSize(408, 248));
    EXPECT_EQ(window().width(), 408);
    EXPECT_EQ(window().canvas()->picture().size(), QSize(408, 248));
}

TEST_F(CanvasWindowTest, NewAsksAboutChangesThenStartsAgainWithoutAName) {
    start(examplePage());
    insertAButton();
    prompts.save_answers = {SaveAnswer::Cancel};
    trigger("actionNew");
    EXPECT_EQ(design().lastbutton, 5) << "Cancel keeps the design";

    prompts.save_answers = {SaveAnswer::No};
    trigger("actionNew");
    EXPECT_EQ(prompts.save_questions, 2);
    EXPECT_EQ(design().lastbutton, 1);
    EXPECT_EQ(design().page.backcolor, 0xFFFFFF) << "the start-up page";
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77"));
    EXPECT_FALSE(document().undoStack().canUndo());
    EXPECT_TRUE(prompts.initial_files.empty());
}

// Save writes a named page where it came from; Save As and "Store" always ask.
TEST_F(CanvasWindowTest, SaveWritesANamedPageWithoutADialogAndSaveAsAsks) {
    const std::string path = dir.file("page.vun");
    start(path);
    insertAButton();
    trigger("actionSave");
    EXPECT_TRUE(prompts.initial_files.empty()) << "no dialog";
    EXPECT_EQ(readBytes(path), projectFileText(design()));
    EXPECT_TRUE(std::filesystem::exists(dir.file("page.hok")));
    EXPECT_EQ(window().statusBar()->currentMessage(), QStringLiteral("Saved page.vun and its 5 scripts"));
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  page.vun"));

    insertAButton();
    const std::string other = dir.file("other.vun");
    prompts.save_files = {QString::fromStdString(other)};
    trigger("actionSaveAs");
    EXPECT_EQ(prompts.initial_files, std::vector<QString>{QString::fromStdString(path)});
    EXPECT_EQ(readBytes(other), projectFileText(design()));
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  other.vun"));

    window().openSelectionWindow();
    prompts.save_files = {std::nullopt};
    QTest::mouseClick(window().selectionWindow()->findChild<QPushButton*>(QStringLiteral("c1075")),
                      Qt::LeftButton);
    EXPECT_EQ(prompts.initial_files.size(), 2u) << "Store asks for a name";
}

TEST_F(CanvasWindowTest, SaveOfAPageWithoutANameAsks) {
    start();
    insertAButton();
    prompts.save_files = {std::nullopt};
    trigger("actionSave");
    EXPECT_EQ(prompts.initial_files.size(), 1u);
    EXPECT_FALSE(document().isSaved());
}

TEST_F(CanvasWindowTest, YesToTheQuestionSavesANamedPageWithoutADialogAndCloses) {
    const std::string path = dir.file("page.vun");
    start(path);
    insertAButton();
    prompts.save_answers = {SaveAnswer::Yes};
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(prompts.initial_files.empty());
    EXPECT_EQ(readBytes(path), projectFileText(design()));
}

TEST_F(CanvasWindowTest, ALoadSaysSoInTheStatusBar) {
    start(examplePage());
    EXPECT_EQ(window().statusBar()->currentMessage(), QStringLiteral("Opened start.vun"));
}

// A drop of one project file runs the load flow; anything else is refused without a word.
TEST_F(CanvasWindowTest, ADroppedProjectFileOpensAndAnythingElseIsRefused) {
    const std::string page = examplePage();
    const std::string text = dir.file("notes.txt");
    writeBytes(text, "hello\n");
    start();
    insertAButton();
    const auto drop = [this](const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &enter);
        if (enter.isAccepted()) {
            QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window(), &event);
        }
        QApplication::processEvents();
        return enter.isAccepted();
    };
    EXPECT_FALSE(drop({text}));
    EXPECT_FALSE(drop({page, page}));
    EXPECT_EQ(design().lastbutton, 2);
    EXPECT_EQ(prompts.save_questions, 0);
    EXPECT_TRUE(prompts.messages.empty());

    prompts.save_answers = {SaveAnswer::No};
    EXPECT_TRUE(drop({page}));
    EXPECT_EQ(prompts.save_questions, 1) << "the load flow's question";
    EXPECT_EQ(design().lastbutton, 4);
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  start.vun"));
}

// The file choosers say what they choose.
TEST_F(CanvasWindowTest, TheChoosersAreTitledForWhatTheyChoose) {
    start();
    QtPrompts real;
    const struct {
        std::function<void()> open;
        const char* title;
    } cases[] = {
        {[&] { real.chooseOpenFile(&window(), QString()); }, "Open page"},
        {[&] { real.chooseSaveFile(&window(), QString()); }, "Save page"},
        {[&] { real.chooseBitmapFile(&window(), QString()); }, "Bitmap library"},
    };
    for (const auto& c : cases) {
        QString seen;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                seen = dialog->windowTitle();
                dialog->close();
            }
        });
        c.open();
        EXPECT_EQ(seen, QString::fromUtf8(c.title));
    }
}

// The current object's text is never cut: it shows the longest form that fits.
TEST_F(CanvasWindowTest, TheCurrentObjectTextIsNeverCutShort) {
    start();
    setUpDesign([](Design& d) {
        insertButton(d, d.buttons[0]);
        d.buttons[1].name = "a_rather_long_button_name_for_the_status_bar";
        d.cur_button = 1;
    });
    const FittingLabel* label = window().currentObjectLabel();
    ASSERT_EQ(label->forms().size(), 3);
    for (const int width : {1400, 400, 220}) {
        window().resize(width, window().height());
        QApplication::processEvents();
        EXPECT_TRUE(label->forms().contains(label->text())) << width;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << width;
    }
}

}  // namespace
}  // namespace vun::test
