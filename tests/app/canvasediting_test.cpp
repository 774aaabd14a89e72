// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <QTimer>
#include <filesystem>

#include "app/canvasfixture.h"
#include "app/selectionwindow.h"
#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindow.h"
#include "render/pagepainter.h"

namespace vun::test {
namespace {

// The canvas window with one button 80 × 40 at (50, 50) and a bargraph far from it, saved.
class CanvasEditingTest : public CanvasFixture {
protected:
    void SetUp() override {
        start();
        setUpDesign([](Design& d) {
            insertButton(d, d.buttons[0]);
            d.buttons[1].pos_x = 50;
            d.buttons[1].pos_y = 50;
            d.buttons[1].key = 40;
            insertBargraph(d, d.bargraphs[0]);
            d.bargraphs[1].pos_x = 200;
            d.bargraphs[1].pos_y = 200;
            applyBargraphExtent(d.bargraphs[1]);
            d.cur_button = 0;
            d.cur_bargraph = 0;
        });
        ASSERT_FALSE(document().save(dir.file("page.vun")).has_value());
    }
    QWidget* canvas() { return window().canvas(); }
    const ButtonRecord& button() const { return design().buttons[1]; }
};

TEST_F(CanvasEditingTest, ADragMovesTheButtonFromGridLineToGridLine) {
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(54, 54));
    EXPECT_EQ(design().drag_button, 1);
    EXPECT_TRUE(document().isSaved()) << "a pick changes nothing that is stored";
    QTest::mouseMove(canvas(), QPoint(55, 54));
    EXPECT_EQ(button().pos_x, 59);
    EXPECT_EQ(button().pos_y, 59);
    QTest::mouseMove(canvas(), QPoint(2000, 54));
    EXPECT_EQ(button().pos_x, 59) << "a step that would leave the page keeps the axis";
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(2000, 54));
    EXPECT_EQ(design().drag_button, 0);
    EXPECT_EQ(design().cur_button, 1);
    EXPECT_FALSE(document().isSaved()) << "the move does";

    auto expected = std::make_unique<Design>(design());
    EXPECT_EQ(window().canvas()->picture(), canvasPicture(*expected)) << "the canvas shows the design";
}

// What reaches the screen: after drag steps that repaint only where the button was and is, the
// window on the screen shows the canvas as a full redraw of the design draws it.
TEST_F(CanvasEditingTest, TheScreenShowsEveryDragStep) {
    auto screen = [&] {
        QApplication::processEvents();
        const QPoint at = canvas()->mapTo(&window(), QPoint(0, 0));
        const QPixmap shot = window().screen()->grabWindow(window().winId());
        return shot.toImage().copy(QRect(at, canvas()->size())).convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(screen(), canvasPicture(design()));
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(54, 54));
    for (const QPoint& to : {QPoint(75, 54), QPoint(95, 74), QPoint(40, 90), QPoint(30, 30)}) {
        QTest::mouseMove(canvas(), to);
        EXPECT_EQ(screen(), canvasPicture(design())) << to.x() << "," << to.y();
    }
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(screen(), canvasPicture(design()));
}

TEST_F(CanvasEditingTest, RightClicksOpenTheWindowOfWhatTheyHit) {
    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(54, 54));
    ASSERT_NE(window().buttonWindow(), nullptr);
    EXPECT_TRUE(window().buttonWindow()->isVisible());
    EXPECT_EQ(design().cur_button, 1);
    EXPECT_TRUE(document().isSaved()) << "a right click changes nothing";

    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(204, 204));
    ASSERT_NE(window().bargraphWindow(), nullptr);
    EXPECT_TRUE(window().bargraphWindow()->isVisible());
    EXPECT_FALSE(window().buttonWindow()->isVisible());
    EXPECT_EQ(window().selectionWindow(), nullptr);

    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(300, 20));
    ASSERT_NE(window().selectionWindow(), nullptr);
    EXPECT_TRUE(window().selectionWindow()->isVisible());
    EXPECT_EQ(design().cur_bargraph, 0);
}

TEST_F(CanvasEditingTest, KeysMoveResizeAndAreAskedAboutOnClose) {
    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(54, 54));
    canvas()->setFocus();
    QTest::keyClick(canvas(), Qt::Key_Right);
    EXPECT_EQ(button().pos_x, 70);
    QTest::keyClick(canvas(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(button().size_y, 42) << "Shift with a cursor key resizes";
    EXPECT_EQ(button().pos_y, 50);
    EXPECT_FALSE(document().isSaved());

    prompts.save_answers = {SaveAnswer::Cancel};
    EXPECT_FALSE(window().close());
    EXPECT_EQ(prompts.save_questions, 1);
}

TEST_F(CanvasEditingTest, CtrlSSavesInsteadOfApplyingTheStyle) {
    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(54, 54));
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    canvas()->setFocus();
    std::filesystem::remove(dir.file("page.vun"));
    QTest::keyClick(canvas(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompts.initial_files.empty()) << "a named page is saved without a dialog";
    EXPECT_TRUE(std::filesystem::exists(dir.file("page.vun")));
    EXPECT_EQ(button().style_form[0], 2) << "the clipboard's zeros were not applied";
    QTest::keyClick(canvas(), Qt::Key_S);
    EXPECT_EQ(button().style_form[0], 0) << "S alone applies the clipboard";
}

TEST_F(CanvasEditingTest, HelpKeyOpensTheHelpWindowOnce) {
    int opened = 0;
    QTimer::singleShot(0, [&] {
        if (QWidget* help = QApplication::activeModalWidget()) {
            ++opened;
            help->close();
        }
    });
    QTest::keyClick(canvas(), Qt::Key_ssharp);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace vun::test
