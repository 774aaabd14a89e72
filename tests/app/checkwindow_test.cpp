// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/canvasfixture.h"
#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/checkwindow.h"
#include "dialogs/settingswindow.h"

namespace vun::test {
namespace {

class CheckWindowTest : public CanvasFixture {
protected:
    // Button 1 is sound; button 2 has a key outside the panel's range; bargraph 1's name is no
    // variable.
    void startWithMistakes() {
        start();
        setUpDesign([](Design& d) {
            for (const int key : {40, 300}) {
                ButtonRecord b = d.buttons[0];
                b.key = key;
                b.name = "b" + std::to_string(key);
                b.pos_x = key == 40 ? 60 : 160;
                insertButton(d, b);
            }
            BargraphRecord g = d.bargraphs[0];
            g.name = "2nd";
            g.pos_y = 150;
            applyBargraphExtent(g);
            insertBargraph(d, g);
            d.cur_button = 0;
            d.cur_bargraph = 0;
        });
        window().openCheckWindow();
        checked();
    }

    // Waits for the check that the last change started.
    void checked() {
        QSignalSpy updates(&window().liveCheck(), &LiveCheck::updated);
        ASSERT_TRUE(updates.wait(3000)) << "the change starts a check";
    }

    QListWidget* list() {
        return window().checkWindow()->findChild<QListWidget*>(QStringLiteral("findings"));
    }
    QStringList rows() {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
        return texts;
    }
    QString statusSummary() {
        return window().findChild<CheckSummaryLabel*>(QStringLiteral("checkSummary"))->text();
    }
    // Lets the check's delay pass until `done`; false when it never comes.
    static bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, 3000); }
    void doubleClickRow(int row) {
        QApplication::processEvents();  // the list lays its rows out
        const QRect r = list()->visualItemRect(list()->item(row));
        // The events of a double-click as the platform sends them: the second press comes with one.
        QWidget* viewport = list()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, r.center());
        QTest::mousePress(viewport, Qt::LeftButton, {}, r.center());
        QMouseEvent twice(QEvent::MouseButtonDblClick, r.center(), viewport->mapToGlobal(r.center()),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &twice);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, r.center());
    }
};

TEST_F(CheckWindowTest, ShowsTheFindingsAndFollowsAnEdit) {
    startWithMistakes();
    ASSERT_NE(window().checkWindow(), nullptr);
    EXPECT_TRUE(window().checkWindow()->isVisible());
    EXPECT_EQ(window().checkWindow()->windowTitle(), QStringLiteral("Check"));
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("button 2 (key 300, b300): key 300 lies outside 0 to 255: its "
                                          "state cell 800 lies outside 500 to 755, and the page is built "
                                          "without it  [key-range]"),
                           QStringLiteral("bargraph 1 (2nd): name starts with a digit  [bargraph-name]")}));
    EXPECT_FALSE(list()->item(0)->icon().isNull());
    EXPECT_EQ(statusSummary(), QStringLiteral("2 errors"));

    setUpDesign([](Design& d) {
        d.buttons[2].key = 41;
        d.buttons[2].text = {"Valve", "Valve"};
        d.buttons[2].textcolor[0] = 0xFFFFFF;
    });
    EXPECT_TRUE(settles([&] { return list()->count() == 2; })) << list()->count();
    EXPECT_TRUE(settles([&] { return statusSummary() == QStringLiteral("1 error, 1 warning"); }))
        << statusSummary().toStdString();
    EXPECT_TRUE(rows().back().endsWith(QStringLiteral("[text-invisible]")));

    setUpDesign([](Design& d) {
        d.buttons[2].textcolor[0] = 0;
        d.bargraphs[1].name = "level";
    });
    EXPECT_TRUE(settles([&] { return list()->count() == 0; })) << list()->count();
    EXPECT_EQ(statusSummary(), QString()) << "nothing when clean";
    EXPECT_EQ(window().checkWindow()->findChild<QLabel*>(QStringLiteral("summary"))->text(),
              QStringLiteral("No findings"));
}

TEST_F(CheckWindowTest, EditsInARowAreCheckedOnceAndASelectionNotAtAll) {
    start();
    QSignalSpy updates(&window().liveCheck(), &LiveCheck::updated);
    for (int i = 0; i < 10; ++i) insertAButton();
    EXPECT_EQ(updates.count(), 0) << "nothing is checked while the changes come";
    EXPECT_TRUE(updates.wait(3000));
    EXPECT_EQ(updates.count(), 1);
    document().changeEditingState([](EditingState& s) { s.cur_button = 3; });
    EXPECT_FALSE(updates.wait(3 * LiveCheck::kDelayMs));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(settles([&] { return statusSummary() == QStringLiteral("10 warnings"); }))
        << statusSummary().toStdString();
}

TEST_F(CheckWindowTest, DoubleClickOrEnterMakesTheObjectCurrentAndOpensItsWindow) {
    startWithMistakes();
    doubleClickRow(0);
    EXPECT_EQ(design().cur_button, 2);
    EXPECT_EQ(design().cur_bargraph, 0);
    ASSERT_NE(window().buttonWindow(), nullptr);
    EXPECT_TRUE(window().buttonWindow()->isVisible());
    EXPECT_EQ(window().buttonWindow()->findChild<QLineEdit*>(QStringLiteral("c1075"))->text(),
              QStringLiteral("300"));

    list()->setCurrentRow(1);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(design().cur_bargraph, 1);
    ASSERT_NE(window().bargraphWindow(), nullptr);
    EXPECT_TRUE(window().bargraphWindow()->isVisible());
    EXPECT_EQ(list()->currentRow(), 1) << "a selection leaves the list as it is";
    EXPECT_TRUE(window().checkWindow()->isVisible()) << "Enter does not close the window";
}

TEST_F(CheckWindowTest, APageFindingOpensTheSettingsAndAGoneObjectSelectsNothing) {
    startWithMistakes();
    setUpDesign([](Design& d) { d.page.grid_x = 0; });
    checked();
    ASSERT_TRUE(rows().front().endsWith(QStringLiteral("[page-size]")));
    doubleClickRow(0);
    ASSERT_NE(window().settingsWindow(), nullptr);
    EXPECT_TRUE(window().settingsWindow()->isVisible());
    EXPECT_EQ(design().cur_button, 0);

    // The list still shows button 2 until the check runs again.
    setUpDesign([](Design& d) { deleteButton(d, 2); });
    ASSERT_TRUE(rows()[1].startsWith(QStringLiteral("button 2")));
    doubleClickRow(1);
    EXPECT_EQ(design().cur_button, 0);
}

TEST_F(CheckWindowTest, AClickOnTheStatusBarSummaryOpensTheWindow) {
    start();
    insertAButton();  // a key and no name: no touch area
    checked();
    auto* summary = window().findChild<CheckSummaryLabel*>(QStringLiteral("checkSummary"));
    EXPECT_EQ(summary->text(), QStringLiteral("1 warning"));
    EXPECT_EQ(window().checkWindow(), nullptr);
    QTest::mouseClick(summary, Qt::LeftButton);
    ASSERT_NE(window().checkWindow(), nullptr);
    EXPECT_TRUE(window().checkWindow()->isVisible());
}

}  // namespace
}  // namespace vun::test
