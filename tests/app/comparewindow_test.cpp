// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/comparewindow.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "app/canvasfixture.h"
#include "render/pagepainter.h"

namespace vun::test {
namespace {

// The example page opened from its file (pump, valve, alarm; bargraph level), compared with what
// the file holds.
class CompareWindowTest : public CanvasFixture {
protected:
    void startOnExample() {
        start(examplePage());
        ASSERT_EQ(design().lastbutton, 4);
    }
    CompareWindow* compare() { return window().compareWindow(); }
    QListWidget* list() { return compare()->findChild<QListWidget*>(QStringLiteral("changes")); }
    QStringList rows() {
        compare()->flush();
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
        return texts;
    }
    QString summary() { return compare()->findChild<QLabel*>(QStringLiteral("summary"))->text(); }
    // A canvas pixel as the screen shows it at 1 ×.
    QRgb shownPixel(int x, int y) {
        QApplication::processEvents();
        return window().canvas()->grab().toImage().pixel(x, y) & 0xFFFFFFu;
    }
    // The valve one grid step to the right, through the document's door as a key press does.
    void moveTheValve() {
        document().changeEditingState([](EditingState& s) { s.cur_button = 2; });
        window().canvas()->setFocus();
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(window().canvas(), &right);
    }
};

TEST_F(CompareWindowTest, ListsTheChangesAgainstTheSavedFileAndFollowsTheDesign) {
    startOnExample();
    trigger("actionCompareSaved");
    ASSERT_NE(compare(), nullptr);
    EXPECT_TRUE(compare()->isVisible());
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(summary(), QStringLiteral("The same design as start.vun"));

    moveTheValve();
    insertAButton();
    const int added = design().lastbutton - 1;
    const QStringList changed = rows();
    ASSERT_EQ(changed.size(), 2) << changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(changed[0].startsWith(QStringLiteral("button 2 (key 41 \"valve\"): pos 159,39 → ")))
        << changed[0].toStdString();
    EXPECT_TRUE(changed[1].startsWith(QStringLiteral("+ button %1 ").arg(added))) << changed[1].toStdString();
    EXPECT_EQ(summary(), QStringLiteral("Against start.vun: 1 changed, 1 added, 0 removed"));

    // Selecting a line makes its object current.
    list()->setCurrentRow(0);
    EXPECT_EQ(design().cur_button, 2);
    list()->setCurrentRow(1);
    EXPECT_EQ(design().cur_button, added);

    // After a save the saved file is the design again.
    trigger("actionSave");
    EXPECT_EQ(rows(), QStringList());
}

TEST_F(CompareWindowTest, TheCanvasOutlinesChangedObjectsWhileTheWindowIsOpen) {
    startOnExample();
    trigger("actionCompareSaved");
    moveTheValve();
    compare()->flush();
    const ButtonRecord& valve = design().buttons[2];
    // Two canvas pixels left of the valve's rectangle, page pixel + 4 on the canvas.
    const int left = valve.pos_x - valve.size_x / 2 + kPageOffset;
    const int y = valve.pos_y + kPageOffset;
    EXPECT_EQ(compare()->markedButtons(), std::vector<int>{2});
    EXPECT_EQ(shownPixel(left - 1, y), 0xFF8000u);
    EXPECT_EQ(shownPixel(left - 2, y), 0xFF8000u);
    EXPECT_NE(window().canvas()->picture().pixel(left - 1, y) & 0xFFFFFFu, 0xFF8000u);

    compare()->hide();
    EXPECT_TRUE(compare()->markedButtons().empty());
    EXPECT_NE(shownPixel(left - 1, y), 0xFF8000u);
}

TEST_F(CompareWindowTest, ComparesWithAnotherPageOrSaysWhyItCannot) {
    startOnExample();
    std::string other = readBytes(dir.file("start.vun"));
    other.replace(other.find("bar_name_1:level"), 16, "bar_name_1:tank");
    writeBytes(dir.file("other.vun"), other);
    prompts.open_files.push_back(QString::fromStdString(dir.file("other.vun")));
    trigger("actionCompareFile");
    EXPECT_EQ(rows(), QStringList{QStringLiteral("bargraph 1 (tank): name \"tank\" → \"level\"")});
    EXPECT_EQ(summary(), QStringLiteral("Against other.vun: 1 changed, 0 added, 0 removed"));

    writeBytes(dir.file("broken.vun"), "no project\n");
    prompts.open_files.push_back(QString::fromStdString(dir.file("broken.vun")));
    trigger("actionCompareFile");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("broken.vun")))
        << prompts.messages[0].toStdString();
    EXPECT_EQ(summary(), QStringLiteral("Against other.vun: 1 changed, 0 added, 0 removed"));
}

TEST_F(CompareWindowTest, ANewDesignHasNoSavedFileToCompareWith) {
    start();
    trigger("actionCompareSaved");
    EXPECT_EQ(compare(), nullptr);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0],
              QStringLiteral("The design has not been saved yet: there is no saved file to compare with."));
}

}  // namespace
}  // namespace vun::test
