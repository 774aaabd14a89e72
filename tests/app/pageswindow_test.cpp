// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/pageswindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <filesystem>

#include "app/canvasfixture.h"
#include "dialogs/checkwindow.h"
#include "project/folderfixture.h"

namespace vun::test {
namespace {

// The designer started on a folder of three pages; a.vun and b.vun share key 3.
class PagesWindowTest : public CanvasFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder());
        writePage(dir, "pages/a.vun", {{3, "pump"}});
        writePage(dir, "pages/b.vun", {{3, "fan"}, {4, "lamp"}});
        writePage(dir, "pages/c.vun", {});
        start(folder());
        ASSERT_NE(window().pagesWindow(), nullptr);
        ASSERT_TRUE(listed(3));
    }
    std::string folder() const { return dir.file("pages"); }
    std::string page(const std::string& name) const { return folder() + "/" + name; }
    QListWidget* list() { return window().pagesWindow()->list(); }
    QStringList names() {
        QStringList shown;
        for (int i = 0; i < list()->count(); ++i)
            shown << list()->item(i)->text().section(QLatin1Char('\n'), 0, 0);
        return shown;
    }
    // Waits until the list shows `count` pages.
    bool listed(int count) {
        return QTest::qWaitFor([&] { return list()->count() == count; }, 3000);
    }
    void press(Qt::Key key) {
        QTest::keyClick(list(), key);
        QApplication::processEvents();
    }
};

TEST_F(PagesWindowTest, OpensTheFirstPageAndMovesThroughThemWithTheKeys) {
    EXPECT_EQ(design().project_title, "a.vun");
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("a.vun"), QStringLiteral("b.vun"), QStringLiteral("c.vun")}));
    EXPECT_EQ(list()->item(1)->text(),
              QStringLiteral("b.vun\n320 × 240, 2 buttons, 0 bargraphs\n⚠ 1 warning, not generated"));
    EXPECT_TRUE(list()->item(0)->font().bold());
    EXPECT_FALSE(list()->item(1)->font().bold());
    EXPECT_EQ(QApplication::focusWidget(), list());

    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(design().project_title, "b.vun");
    EXPECT_TRUE(list()->item(1)->font().bold());

    // Unsaved changes are asked about first; Cancel stays on the page.
    insertAButton();
    prompts.save_answers = {SaveAnswer::Cancel};
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(prompts.save_questions, 1);
    EXPECT_EQ(design().project_title, "b.vun");

    // Each page has its thumbnail soon after the list shows.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !window().folderPages().thumbnail(page("c.vun")).isNull(); }, 3000));
    const QImage thumbnail = window().folderPages().thumbnail(page("b.vun"));
    EXPECT_EQ(thumbnail.size(), QSize(96, 72));
}

TEST_F(PagesWindowTest, RenamingAndDeletingTheOpenPageKeepItsContentAndHistory) {
    insertAButton();
    ASSERT_TRUE(document().undoStack().canUndo());
    prompts.page_names = {QStringLiteral("main")};
    window().pagesWindow()->renameChosen();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(design().project_title, "main.vun");
    EXPECT_EQ(design().project_path, page("main.vun"));
    EXPECT_TRUE(shownTitle().endsWith(QStringLiteral("main.vun*"))) << shownTitle().toStdString();
    EXPECT_TRUE(document().undoStack().canUndo());
    EXPECT_TRUE(std::filesystem::exists(page("main.hok")));
    EXPECT_FALSE(std::filesystem::exists(page("a.vun")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return names().contains(QStringLiteral("main.vun")); }, 3000));

    list()->setCurrentItem(list()->findItems(QStringLiteral("main.vun"), Qt::MatchStartsWith).front());
    prompts.confirm_answers = {true};
    window().pagesWindow()->deleteChosen();
    ASSERT_EQ(prompts.confirm_questions.size(), 1u);
    EXPECT_EQ(prompts.confirm_questions.front(),
              QStringLiteral(
                  "Delete the page main.vun? These files will be removed: main.vun, main.hok, main_.hok. "
                  "Its entries leave the defines file."));
    EXPECT_TRUE(design().project_title.empty());
    EXPECT_FALSE(document().isSaved());
    EXPECT_EQ(usedButtonSlots(design()).bound, 3) << "the content stays";
    EXPECT_TRUE(document().undoStack().canUndo());
    EXPECT_TRUE(listed(2));
}

// A page saved by another program shows within a second; the Check window takes the other pages'
// keys from the pages themselves, though the folder has no defines file.
TEST_F(PagesWindowTest, FollowsTheFolderAndChecksAgainstItsPages) {
    writePage(dir, "pages/d.vun", {{9, "new"}});
    EXPECT_TRUE(listed(4));
    EXPECT_EQ(names().back(), QStringLiteral("d.vun"));

    window().openCheckWindow();
    const auto rows = [&] {
        QStringList texts;
        auto* findings = window().checkWindow()->findChild<QListWidget*>(QStringLiteral("findings"));
        for (int i = 0; i < findings->count(); ++i) texts << findings->item(i)->text();
        return texts;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return rows().contains(QStringLiteral(
                "button 1 (key 3, pump): key 3 is also used on page b.vun by fan  [key-other-page]"));
        },
        3000))
        << rows().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace vun::test
