// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QStatusBar>

#include "app/canvaswidget.h"
#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/buttonwindowlayout.h"
#include "dialogs/windowfixture.h"
#include "files/projectfile.h"

namespace vun::test {
namespace {

// The property windows as users work them: what becomes one undo step, which object a field
// applies to, and what a field takes in.
class WindowStepsTest : public WindowFixture {
protected:
    ButtonWindow* buttonWindowOnAButton() {
        ButtonWindow* w = startWith(&CanvasWindow::openButtonWindow, &CanvasWindow::buttonWindow);
        click(w, kInsertButton);
        markSaved();
        return w;
    }

    QUndoStack& stack() { return document().undoStack(); }

    // The text of the Edit menu's first item, as the user reads it.
    QString undoItem() {
        for (QAction* menu : window().menuBar()->actions())
            if (menu->text() == QStringLiteral("&Edit")) return menu->menu()->actions().at(0)->text();
        return {};
    }
};

TEST_F(WindowStepsTest, APasteIntoAOneLineFieldMakesLineBreaksBlanks) {
    ButtonWindow* w = buttonWindowOnAButton();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nbutton_key_1:77\r\nres_x:2000\t\r"));
    auto* field = find<FieldEdit>(w, kNameField);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("a button_key_1:77 res_x:2000 "))
        << "the field shows what it stores";
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(button(1).name, "a button_key_1:77 res_x:2000 ");

    Design reread;
    initDesign(reread);
    readProjectText(reread, projectFileText(design()));
    EXPECT_EQ(reread.buttons[1].key, 40) << "no line of the name became a key";
    EXPECT_EQ(reread.page.res_x, 320);
}

TEST_F(WindowStepsTest, AFieldAppliesToTheObjectItWasFilledFrom) {
    ButtonWindow* w = buttonWindowOnAButton();
    // A click into the field and away, typing nothing, changes nothing: not the button, not the
    // template whose empty fields show after the canvas click.
    find<FieldEdit>(w, kBitmapField)->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(window().canvas(), Qt::LeftButton, {}, QPoint(300, 200));
    activate(window().canvas());
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(design().buttons[0].bitmap, (OnOffPair<int>{-1, -1}));
    EXPECT_EQ(button(1).bitmap, (OnOffPair<int>{-1, -1}));

    // A value typed for one bargraph goes to it, whatever the events that follow do first.
    window().openBargraphWindow();
    BargraphWindow* bars = window().bargraphWindow();
    activate(bars);
    click(bars, kInsertBargraph);
    click(bars, kInsertBargraph);
    selectBargraph(1);
    type(bars, kMaxField, QStringLiteral("60"));
    selectBargraph(2);
    EXPECT_EQ(bargraph(1).max, 60);
    EXPECT_EQ(bargraph(2).max, 36);
    EXPECT_EQ(text(bars, kMaxField), QStringLiteral("36"));
}

TEST_F(WindowStepsTest, EveryFlowAppliesTheFieldBeingTypedFirst) {
    ButtonWindow* w = buttonWindowOnAButton();
    type(w, kNameField, QStringLiteral("pump"));
    const std::string path = dir.file("page.vun");
    prompts.save_files = {QString::fromStdString(path)};
    EXPECT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Done);
    EXPECT_NE(readBytes(path).find("button_name_1:pump\n"), std::string::npos);
    EXPECT_TRUE(document().isSaved()) << "what was typed is in the file";

    type(w, kNameField, QStringLiteral("valve"));
    prompts.save_answers = {SaveAnswer::Cancel};
    EXPECT_FALSE(window().runCloseCommand()) << "the close asks about the name typed";
    EXPECT_EQ(button(1).name, "valve");
}

TEST_F(WindowStepsTest, LeavingAFieldUnchangedChangesNothing) {
    setUpDesign([](Design& d) {
        ButtonRecord b = d.buttons[0];
        b.text[0] = "one\ntwo";  // a lone line feed, as a hand-edited file may hold
        insertButton(d, b);
        BargraphRecord g = d.bargraphs[0];
        g.size_x = 7;  // not what the extent rule gives
        g.name = "bar_1";
        insertBargraph(d, g);
        d.cur_button = 1;
        d.cur_bargraph = 1;
    });
    ButtonWindow* w = startWith(&CanvasWindow::openButtonWindow, &CanvasWindow::buttonWindow);
    auto* text_field = find<TextField>(w, kTextField);
    text_field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text_field, Qt::Key_Tab);
    find<FieldEdit>(w, kKeyField)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(find<FieldEdit>(w, kKeyField), Qt::Key_Tab);
    EXPECT_EQ(button(1).text[0], "one\ntwo");
    EXPECT_TRUE(document().isSaved());
    EXPECT_EQ(stack().count(), 0);

    window().openBargraphWindow();
    BargraphWindow* bars = window().bargraphWindow();
    activate(bars);
    enter(bars, kBarNameField, QStringLiteral("level"));
    EXPECT_EQ(bargraph(1).name, "level");
    EXPECT_EQ(bargraph(1).size_x, 7) << "a new name sizes no bar";
    enter(bars, kMaxField, QStringLiteral("40"));
    EXPECT_EQ(bargraph(1).size_x, 80) << "a new range does";
}

TEST_F(WindowStepsTest, ARefusedValueShowsWhatIsStoredAndSaysSo) {
    ButtonWindow* w = buttonWindowOnAButton();
    enter(w, kKeyField, QStringLiteral("300"));
    EXPECT_EQ(button(1).key, 0);
    EXPECT_EQ(text(w, kKeyField), QStringLiteral("0"));
    EXPECT_EQ(window().statusBar()->currentMessage(), QStringLiteral("Key 300 is outside 0 … 255: 0 stored"));
    enter(w, kSizeX, QStringLiteral("3"));
    EXPECT_EQ(text(w, kSizeX), QStringLiteral("80"));
    EXPECT_EQ(window().statusBar()->currentMessage(), QStringLiteral("Width 3 is outside 4 … 320: 80 kept"));

    window().openBargraphWindow();
    BargraphWindow* bars = window().bargraphWindow();
    activate(bars);
    click(bars, kInsertBargraph);
    enter(bars, kMaxField, QStringLiteral("xyz"));
    EXPECT_EQ(bargraph(1).max, 0);
    EXPECT_EQ(text(bars, kMaxField), QStringLiteral("0")) << "the field shows what is stored";
}

TEST_F(WindowStepsTest, OneFieldOneRunOfButtonsOneRunOfTypingAreOneStepEach) {
    ButtonWindow* w = buttonWindowOnAButton();
    const int before = stack().count();
    for (int i = 0; i < 5; ++i) click(w, kWidthPlus);
    EXPECT_EQ(button(1).size_x, 90);
    EXPECT_EQ(stack().count(), before + 1) << "five presses of +";

    auto* text_field = find<TextField>(w, kTextField);
    text_field->setFocus(Qt::MouseFocusReason);
    typeKeys(text_field, QStringLiteral("Pump"));
    QTest::keyClick(text_field, Qt::Key_Tab);
    EXPECT_EQ(button(1).text[0], "Pump");
    EXPECT_EQ(stack().count(), before + 2) << "typing in the text field";
    EXPECT_EQ(undoItem(), QStringLiteral("&Undo Text of Button 1"));

    enter(w, kNameField, QStringLiteral("pump"));
    EXPECT_EQ(stack().count(), before + 3);
    document().undo();
    EXPECT_EQ(text(w, kNameField), QString()) << "the window shows the state undone at once";
    document().undo();
    EXPECT_EQ(button(1).text[0], "");
    document().undo();
    EXPECT_EQ(button(1).size_x, 80);
    EXPECT_EQ(text(w, kSizeX), QStringLiteral("80"));
    EXPECT_TRUE(document().isSaved());
    EXPECT_TRUE(window().runCloseCommand()) << "back at the saved state: the close asks nothing";
    EXPECT_EQ(prompts.save_questions, 0);
}

}  // namespace
}  // namespace vun::test
