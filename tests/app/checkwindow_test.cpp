// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/canvasfixture.h"
#include "app/designerapp.h"
#include "check/designcheck.h"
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

// Under German the findings, the counts and the Save question's fault are German, from the check's
// rule and values; the check's own English, which vun-cli prints, stays as it is.
TEST_F(CheckWindowTest, UnderGermanTheFindingsAndCountsAreGerman) {
    startWithMistakes();
    const std::string english = window().liveCheck().findings().front().message;
    const auto german = installTranslations(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_FALSE(german.empty());
    setUpDesign([](Design& d) { d.buttons[1].text = {"Pump", ""}; });
    ASSERT_TRUE(settles([&] { return statusSummary() == QStringLiteral("2 Fehler, 1 Warnung"); }))
        << statusSummary().toStdString();
    EXPECT_EQ(rows().front(), QStringLiteral("Button 2 (Key 300, b300): Key 300 liegt außerhalb 0 bis 255: "
                                             "seine Statuszelle 800 liegt außerhalb 500 bis 755, und die "
                                             "Seite wird ohne ihn aufgebaut  [key-range]"));
    EXPECT_EQ(window().liveCheck().findings().front().message, english);

    // Every pattern and word of the findings that these mistakes give has its German.
    auto d = std::make_unique<Design>(design());
    const auto add = [&](int key, const std::string& name, std::array<std::string, 2> texts, int x) {
        ButtonRecord b = d->buttons[0];
        b.key = key, b.name = name, b.text = texts, b.pos_x = x;
        insertButton(*d, b);
    };
    add(0, "zero", {"a\"b", "c\nd"}, 60);
    add(41, "", {"e\x01", "[0D]"}, 60);
    add(41, "zero", {std::string(60, 'x'), "y\r"}, 400);
    add(42, "g", {"", ""}, 2000);
    d->buttons[static_cast<std::size_t>(d->lastbutton - 1)].bitmap = {3, 4};
    d->buttons[static_cast<std::size_t>(d->lastbutton - 1)].style_form = {6, 6};
    d->buttons[1].textcolor[0] = d->buttons[1].style_color2[0];
    for (const std::string& name :
         {std::string(), std::string("a-b"), std::string("vun__x"), std::string("start")}) {
        BargraphRecord g = d->bargraphs[0];
        g.name = name, g.max = g.min, g.multi = 0;
        insertBargraph(*d, g);
    }
    d->page.grid_x = 0;
    d->page.res_y = 2000;
    d->foreign.entries = {{"other.vun", "b40", 40}, {"other.vun", "", 41}};
    d->foreign.defines_count = 2;
    d->foreign.damage = {"line 3: x", "line 4: y"};
    d->project_path = "/p/start .vun";
    d->project_title = "start .vun";
    std::vector<CheckFinding> findings = checkDesign(*d);
    ASSERT_GT(findings.size(), 25u);
    for (const CheckFinding& f : findings) {
        for (const FindingPhrase* phrase : {&f.label, &f.text}) {
            if (phrase->pattern == nullptr) continue;
            EXPECT_NE(phraseText(*phrase), QString::fromStdString(englishText(*phrase))) << phrase->pattern;
            for (const PhraseValue& value : phrase->values)
                if (value.word) {
                    EXPECT_NE(checkWord(value.text), QString::fromStdString(value.text));
                }
        }
    }

    prompts.save_files = {QString::fromStdString(dir.file("plant bad.vun"))};
    prompts.question_answers = {1};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Cancelled);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(
        prompts.questions.front().text,
        QStringLiteral("plant bad.vun: ein Leerzeichen kann nicht in einem Panel-Label stehen. Trotzdem "
                       "speichern?"));
}

}  // namespace
}  // namespace vun::test
