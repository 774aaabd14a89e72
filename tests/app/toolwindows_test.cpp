// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "app/canvasfixture.h"
#include "app/panelpreviewwindow.h"
#include "app/selectionwindow.h"
#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/checkwindow.h"
#include "dialogs/dialoglayout.h"
#include "dialogs/helpwindow.h"
#include "dialogs/settingswindow.h"

namespace vun::test {
namespace {

using ToolWindowsTest = CanvasFixture;

// A control's expected place: its template rectangle at 1.5 × 1.625 pixels a unit.
struct Placed {
    const char* name;
    QRect pixels;
};

void expectPlaces(QWidget* window, std::initializer_list<Placed> places) {
    for (const Placed& p : places) {
        auto* control = window->findChild<QWidget*>(QString::fromUtf8(p.name));
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), p.pixels) << p.name;
    }
}

TEST_F(ToolWindowsTest, SelectionWindowFollowsTheLayoutRule) {
    start();
    window().openSelectionWindow();
    SelectionWindow* select = window().selectionWindow();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->windowTitle(), QStringLiteral("Auswahl"));
    EXPECT_EQ(select->size(), QSize(108, 132));
    // Edges round to the nearest pixel: 5 units down is 8.125 → 8, 20 units down is 32.5 → 33.
    expectPlaces(select, {{"c1073", QRect(8, 8, 90, 25)},
                          {"c1078", QRect(8, 34, 90, 25)},
                          {"c1074", QRect(8, 65, 90, 24)},
                          {"c1075", QRect(8, 91, 45, 33)},
                          {"c1077", QRect(53, 91, 45, 33)}});
    for (const char* name : {"c1073", "c1078", "c1074", "c1075", "c1077"}) {
        auto* button = select->findChild<QPushButton*>(QString::fromUtf8(name));
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width()) << name;
    }
    EXPECT_EQ(select->pos(), window().canvas()->mapToGlobal(QPoint(0, 0)))
        << "at the canvas's top-left corner";
    EXPECT_EQ(select->parentWidget(), &window());
    EXPECT_TRUE(select->windowFlags() & Qt::Tool);
}

TEST_F(ToolWindowsTest, HelpWindowFollowsTheLayoutRuleAndClosesWithOk) {
    start();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* help = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(help, nullptr);
        seen = true;
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Hilfe"));
        EXPECT_GE(help->width(), 281);
        EXPECT_GE(help->height(), 180);
        expectPlaces(help, {{"c1", QRect(98, 146, 75, 23)},
                            {"text1", QRect(15, 8, 255, 16)},
                            {"text3", QRect(15, 49, 248, 16)},
                            {"text6", QRect(15, 114, 248, 16)}});
        // Right of the canvas keys, the menu keys.
        QStringList texts;
        for (const QLabel* label : help->findChildren<QLabel*>()) texts << label->text();
        for (const char* text : {"Menu keys:", "Save", "Ctrl+S", "Save As…", "Undo", "Ctrl+Z", "Keys", "F1",
                                 "Ctrl+Y", "Ctrl+=", "Ctrl+Wheel", "Shift+Wheel"})
            EXPECT_FALSE(texts.filter(QString::fromUtf8(text)).isEmpty()) << text;
        QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("c1")), Qt::LeftButton);
    });
    window().openHelpWindow();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ToolWindowsTest, EachSelectionCommandClosesTheSelectionWindowFirst) {
    const struct {
        const char* button;
        QWidget* (*opened)(CanvasWindow&);
        const char* title;
    } cases[] = {
        {"c1073", [](CanvasWindow& w) -> QWidget* { return w.buttonWindow(); }, "Button"},
        {"c1078", [](CanvasWindow& w) -> QWidget* { return w.bargraphWindow(); }, "Bargraph"},
        {"c1074", [](CanvasWindow& w) -> QWidget* { return w.settingsWindow(); }, "Settings"},
    };
    start();
    for (const auto& c : cases) {
        window().openSelectionWindow();
        QTest::mouseClick(window().selectionWindow()->findChild<QPushButton*>(QString::fromUtf8(c.button)),
                          Qt::LeftButton);
        EXPECT_EQ(window().selectionWindow(), nullptr) << c.button;
        QWidget* opened = c.opened(window());
        ASSERT_NE(opened, nullptr) << c.button;
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), QString::fromUtf8(c.title));
    }
    EXPECT_EQ(window().buttonWindow()->size(), QSize(153, 536));
    EXPECT_EQ(window().bargraphWindow()->size(), QSize(153, 283));
    EXPECT_EQ(window().settingsWindow()->size(), QSize(146, 505));
}

TEST_F(ToolWindowsTest, StoreClosesTheSelectionWindowBeforeTheSaveDialog) {
    start();
    window().openSelectionWindow();
    bool selection_shown = true;
    prompts.on_file_dialog = [&] {
        selection_shown = window().selectionWindow() != nullptr && window().selectionWindow()->isVisible();
    };
    const std::string path = dir.file("page.vun");
    prompts.save_files = {QString::fromStdString(path)};
    QTest::mouseClick(window().selectionWindow()->findChild<QPushButton*>(QStringLiteral("c1075")),
                      Qt::LeftButton);
    EXPECT_FALSE(selection_shown);
    EXPECT_EQ(shownTitle(), QStringLiteral("VUN-Design V1.77  -  page.vun"));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ToolWindowsTest, HiddenToolWindowsShowAgainWhereTheyWere) {
    start();
    window().openButtonWindow();
    ButtonWindow* button = window().buttonWindow();
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_FALSE(button->isVisible());
    button->move(button->pos() + QPoint(30, 20));
    const QPoint moved = button->pos();
    window().openButtonWindow();
    EXPECT_EQ(window().buttonWindow(), button) << "created once";
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->pos(), moved);
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(button->isVisible()) << "the close command closes the tool windows";
}

// The windows that are read beside the page open beside it the first time; the property windows
// at the canvas's corner, as their templates place them.
TEST_F(ToolWindowsTest, TheCheckHistoryAndPreviewWindowsOpenBesideTheCanvas) {
    start();
    QApplication::processEvents();
    // At the screen's top, where the preview at its page's size has room only below the page.
    const QRect area = window().screen()->availableGeometry();
    window().move(window().frameGeometry().left(), area.top());
    QApplication::processEvents();
    const QRect main = window().frameGeometry();
    const struct {
        const char* what;
        void (CanvasWindow::*open)();
        QWidget* (*shown)(CanvasWindow&);
    } windows[] = {
        {"Check", &CanvasWindow::openCheckWindow,
         [](CanvasWindow& w) -> QWidget* { return w.checkWindow(); }},
        {"History", &CanvasWindow::openHistoryWindow,
         [](CanvasWindow& w) -> QWidget* { return w.historyWindow(); }},
        {"Panel preview", &CanvasWindow::openPanelPreviewWindow,
         [](CanvasWindow& w) -> QWidget* { return w.panelPreviewWindow(); }},
    };
    for (const auto& w : windows) {
        (window().*w.open)();
        QApplication::processEvents();
        // The preview is placed before its page has run: the picture that then comes keeps off the page.
        if (w.shown(window()) == window().panelPreviewWindow()) window().panelPreviewWindow()->finishRuns();
        const QRect shown = w.shown(window())->frameGeometry();
        EXPECT_FALSE(shown.intersects(main)) << w.what << " over the page";
        EXPECT_TRUE(area.contains(shown)) << w.what;
    }
    window().openButtonWindow();
    EXPECT_EQ(window().buttonWindow()->pos(), window().canvas()->mapToGlobal(QPoint(0, 0)));
}

// Tool windows carry only a close box, cannot grow, and tell what each of their controls does.
TEST_F(ToolWindowsTest, ToolWindowsHaveACloseBoxAndTooltipsOnEveryControl) {
    start();
    window().openButtonWindow();
    window().openBargraphWindow();
    window().openSettingsWindow();
    window().openSelectionWindow();
    for (QWidget* tool :
         std::initializer_list<QWidget*>{window().buttonWindow(), window().bargraphWindow(),
                                         window().settingsWindow(), window().selectionWindow()}) {
        const Qt::WindowFlags flags = tool->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << tool->windowTitle().toStdString();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(tool->minimumSize(), tool->maximumSize());
        if (tool == window().selectionWindow()) continue;
        for (const QWidget* control :
             tool->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^c\\d+$")))) {
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
            EXPECT_FALSE(control->toolTip().contains(QLatin1Char('\n')));
        }
    }
}

}  // namespace
}  // namespace vun::test
