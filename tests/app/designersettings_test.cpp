// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/designersettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QStatusBar>

#include <filesystem>

#include "app/canvasfixture.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/checkwindow.h"
#include "dialogs/settingswindow.h"

namespace vun::test {
namespace {

TEST(RecentFiles, TheLastOneComesFirstOnceAndTheListKeepsEight) {
    std::vector<std::string> recent;
    for (int i = 1; i <= 10; ++i) recent = withRecentFile(recent, "/p/" + std::to_string(i) + ".vun");
    ASSERT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent.front(), "/p/10.vun");
    EXPECT_EQ(recent.back(), "/p/3.vun");
    recent = withRecentFile(recent, "/p/5.vun");
    EXPECT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent.front(), "/p/5.vun");
    EXPECT_EQ(std::count(recent.begin(), recent.end(), "/p/5.vun"), 1);
}

using RememberedTest = CanvasFixture;

// Menu entries of File > Open Recent, without the separator and Clear.
QStringList recentEntries(CanvasWindow& window) {
    QStringList entries;
    for (const QAction* action : window.recentFilesMenu()->actions())
        if (action->objectName().startsWith(QStringLiteral("recent")) &&
            action->objectName() != QStringLiteral("recentClear"))
            entries << action->text();
    return entries;
}

TEST_F(RememberedTest, RecentFilesAreTheFilesOpenedAndSavedMostRecentFirst) {
    const std::string first = examplePage("first.vun");
    const std::string second = examplePage("second.vun");
    start(first);
    prompts.open_files = {QString::fromStdString(second)};
    window().flows().loadFlow(&window());
    const std::string saved = dir.file("saved.vun");
    prompts.save_files = {QString::fromStdString(saved)};
    window().flows().saveFlow(&window());
    EXPECT_EQ(recentEntries(window()), (QStringList{QStringLiteral("&1  ") + QString::fromStdString(saved),
                                                    QStringLiteral("&2  ") + QString::fromStdString(second),
                                                    QStringLiteral("&3  ") + QString::fromStdString(first)}));

    restart();
    EXPECT_EQ(recentEntries(window()).size(), 3) << "remembered for the next run";
    prompts.save_answers.clear();
    window().recentFilesMenu()->findChild<QAction*>(QStringLiteral("recent3"))->trigger();
    EXPECT_EQ(design().project_path, first) << "opened as the load flow does";
    EXPECT_TRUE(recentEntries(window()).front().endsWith(QStringLiteral("first.vun")));

    // A file that has gone is taken off the list when chosen, with a message.
    std::filesystem::remove(second);
    const int before = static_cast<int>(prompts.messages.size());
    QAction* gone = nullptr;
    for (QAction* action : window().recentFilesMenu()->actions())
        if (action->text().endsWith(QStringLiteral("second.vun"))) gone = action;
    ASSERT_NE(gone, nullptr);
    gone->trigger();
    ASSERT_EQ(static_cast<int>(prompts.messages.size()), before + 1);
    EXPECT_TRUE(prompts.messages.back().contains(QStringLiteral("second.vun")));
    EXPECT_EQ(design().project_path, first) << "nothing was loaded";
    EXPECT_EQ(recentEntries(window()).size(), 2);

    window().recentFilesMenu()->findChild<QAction*>(QStringLiteral("recentClear"))->trigger();
    EXPECT_TRUE(recentEntries(window()).isEmpty());
    EXPECT_TRUE(window().remembered().recentFiles().empty());
}

TEST_F(RememberedTest, RecentFilesAreKnownByTheirCanonicalPathFromAnyFolder) {
    const std::string big = examplePage("big.vun");
    std::filesystem::create_directory(dir.file("sub"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.file("sub"))));
    start("../big.vun");
    prompts.open_files = {QString::fromStdString(big)};
    window().flows().loadFlow(&window());
    ASSERT_TRUE(QDir::setCurrent(before));
    const std::string canonical = std::filesystem::canonical(big).string();
    EXPECT_EQ(window().remembered().recentFiles(), std::vector<std::string>{canonical})
        << "one entry, absolute";
    window().recentFilesMenu()->findChild<QAction*>(QStringLiteral("recent1"))->trigger();
    EXPECT_TRUE(prompts.messages.empty()) << "found from another folder";
    EXPECT_EQ(window().remembered().recentFiles().size(), 1u);
}

TEST_F(RememberedTest, RecentFilesAskAboutUnsavedChangesFirst) {
    const std::string page = examplePage();
    start(page);
    start();
    insertAButton();
    const int edited = design().lastbutton;
    prompts.save_answers = {SaveAnswer::Cancel};
    window().recentFilesMenu()->findChild<QAction*>(QStringLiteral("recent1"))->trigger();
    EXPECT_EQ(prompts.save_questions, 1);
    EXPECT_EQ(design().lastbutton, edited) << "Cancel keeps the design";
}

TEST_F(RememberedTest, ToolWindowsOpenWhereTheyWereLastHidden) {
    start();
    window().openButtonWindow();
    window().buttonWindow()->move(412, 210);
    window().openSettingsWindow();
    window().settingsWindow()->move(-5000, -5000);  // off every screen
    window().buttonWindow()->hide();
    restart();
    window().openButtonWindow();
    EXPECT_EQ(window().buttonWindow()->pos(), QPoint(412, 210));
    window().openSettingsWindow();
    EXPECT_EQ(window().settingsWindow()->pos(), window().canvas()->mapToGlobal(QPoint(0, 0)))
        << "a place off every screen falls back to the canvas's corner";
    window().openSelectionWindow();
    EXPECT_EQ(window().selectionWindow()->pos(), window().canvas()->mapToGlobal(QPoint(0, 0)));
}

TEST_F(RememberedTest, APlaceRememberedOnALargerScreenIsMovedWhollyOntoThisOne) {
    start();
    window().openButtonWindow();
    window().buttonWindow()->move(1200, 700);  // the laptop's screen is 1280 x 800
    window().buttonWindow()->hide();
    window().openCheckWindow();
    window().checkWindow()->move(300, 120);
    restart();
    window().openCheckWindow();
    EXPECT_EQ(window().checkWindow()->pos(), QPoint(300, 120)) << "the Check window's place as the others'";
    window().openButtonWindow();
    const QRect shown(window().buttonWindow()->pos(), window().buttonWindow()->frameSize());
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(shown)) << shown.x() << "," << shown.y();
    EXPECT_EQ(shown.right(), 1279) << "moved no further than needed";
}

}  // namespace
}  // namespace vun::test
