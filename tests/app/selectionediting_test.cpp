// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <string>

#include "app/canvasfixture.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/buttonwindowlayout.h"
#include "dialogs/controls.h"
#include "document/objectclipboard.h"
#include "edit/selection.h"
#include "files/projectfile.h"

namespace vun::test {
namespace {

// A row of four buttons of one size out of line, keys 41 … 44, and a bargraph below them.
class SelectionEditingTest : public CanvasFixture {
protected:
    void SetUp() override {
        start();
        setUpDesign(rowOfButtons);
    }
    static void rowOfButtons(Design& d) {
        d.lastbutton = 1;
        d.lastbargraph = 1;
        const int xs[] = {40, 110, 180, 250};
        const int ys[] = {60, 75, 55, 70};
        for (int i = 0; i < 4; ++i) {
            ButtonRecord b = d.buttons[0];
            b.pos_x = xs[i];
            b.pos_y = ys[i];
            b.size_x = 60;
            b.size_y = 30;
            b.key = 41 + i;
            b.name = "b" + std::to_string(i + 1);
            b.text = {"B" + std::to_string(i + 1), ""};
            insertButton(d, b);
        }
        BargraphRecord g = d.bargraphs[0];
        g.pos_x = 150;
        g.pos_y = 180;
        applyBargraphExtent(g);
        insertBargraph(d, g);
        d.cur_button = 0;
        d.cur_bargraph = 0;
    }
    QWidget* canvas() { return window().canvas(); }
    // A page point as the canvas widget takes it at 1 ×.
    static QPoint at(int x, int y) { return {x + 4, y + 4}; }
    void band(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(canvas(), Qt::LeftButton, modifiers, from);
        QTest::mouseMove(canvas(), (from + to) / 2);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, modifiers, to);
    }
    std::string file() const { return projectFileText(design()); }
    QString undoText() { return document().undoStack().undoText(); }
    bool enabled(const char* name) {
        return window().findChild<QAction*>(QString::fromUtf8(name))->isEnabled();
    }
    // The note of the status bar, whole also where the bar elides it.
    static QString note(CanvasWindow& w) {
        const QString whole = w.statusBar()->toolTip();
        return whole.isEmpty() ? w.statusBar()->currentMessage() : whole;
    }
    QString selectedLabel() { return window().findChild<QLabel*>(QStringLiteral("selectedCount"))->text(); }
};

TEST_F(SelectionEditingTest, RubberBandAndShiftClickSelectOnTheCanvas) {
    EXPECT_FALSE(enabled("actionAlignLeft"));
    band(at(2, 30), at(215, 100));
    EXPECT_EQ(selectedObjects(design()).buttons, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(design().cur_button, 1);
    EXPECT_EQ(selectedLabel(), QStringLiteral("3 objects selected"));
    EXPECT_TRUE(enabled("actionAlignLeft"));
    EXPECT_TRUE(enabled("actionDistributeHorizontally"));
    EXPECT_EQ(document().undoStack().count(), 0) << "selecting is no step";
    EXPECT_TRUE(document().isSaved());

    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::ShiftModifier, at(110, 75));
    EXPECT_EQ(selectedObjects(design()).buttons, (std::vector<int>{1, 3}));
    EXPECT_FALSE(enabled("actionDistributeHorizontally")) << "distribute needs three";
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::ShiftModifier, at(150, 180));
    EXPECT_EQ(selectedCount(design()), 3);
    EXPECT_EQ(design().cur_button, 1) << "the current one stays";
    band(at(215, 40), at(300, 100), Qt::ShiftModifier);
    EXPECT_EQ(selectedCount(design()), 4);

    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_EQ(selectedCount(design()), 0);
    EXPECT_EQ(selectedLabel(), QString());
    trigger("actionSelectAll");
    EXPECT_EQ(selectedCount(design()), 5);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, at(300, 230));
    EXPECT_EQ(selectedCount(design()), 0) << "a click on empty canvas clears";
}

// Every step on the selection is one undo step named after what it did, and undoing it gives the
// project file back byte for byte.
TEST_F(SelectionEditingTest, EveryStepUndoesToTheFileByteForByte) {
    struct Case {
        const char* step;
        std::function<void()> run;
    };
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [this, k, m] { QTest::keyClick(canvas(), k, m); };
    };
    const auto menu = [this](const char* name) { return [this, name] { trigger(name); }; };
    const Case cases[] = {
        {"Align 5 Objects Left", menu("actionAlignLeft")},
        {"Align 5 Objects to the Middle", menu("actionAlignMiddle")},
        {"Distribute 5 Objects Horizontally", menu("actionDistributeHorizontally")},
        {"Same Size for 5 Objects", menu("actionSameSize")},
        {"Duplicate 5 Objects", menu("actionDuplicate")},
        {"Cut 5 Objects", menu("actionCut")},
        {"Delete 5 Objects", key(Qt::Key_Delete)},
        {"Move 5 Objects", key(Qt::Key_Down)},
        {"Resize 5 Objects", key(Qt::Key_Right, Qt::ShiftModifier)},
        {"Move 5 Objects",
         [this] {
             QTest::mousePress(canvas(), Qt::LeftButton, {}, at(110, 75));
             QTest::mouseMove(canvas(), at(115, 100));
             QTest::mouseRelease(canvas(), Qt::LeftButton, {}, at(115, 100));
         }},
        {"Scale Page to 480 × 320",
         [this] {
             prompts.page_sizes.push_back(std::pair{480, 320});
             trigger("actionScalePage");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        setUpDesign(rowOfButtons);
        trigger("actionSelectAll");
        const std::string before = file();
        c.run();
        EXPECT_EQ(undoText(), QString::fromUtf8(c.step));
        EXPECT_EQ(document().undoStack().count(), 1);
        const std::string after = file();
        EXPECT_NE(after, before);
        document().undo();
        EXPECT_EQ(file(), before);
        document().redo();
        EXPECT_EQ(file(), after);
    }
}

TEST_F(SelectionEditingTest, TheClipboardCarriesObjectsToAnotherDesigner) {
    band(at(2, 30), at(215, 100));
    trigger("actionCopy");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(kObjectsMimeType)));
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("HoK-VUN-V1.00\n")));

    // Another page of the same folder already has key 42 and the name b1.
    DesignDocument other_document;
    ScriptedPrompts other_prompts;
    CanvasWindow other(other_document, other_prompts, remembered);
    other.start(std::nullopt);
    auto other_page = std::make_unique<Design>(other_document.design());
    ButtonRecord taken = other_page->buttons[0];
    taken.key = 42;
    taken.name = "b1";
    taken.pos_x = 280;
    taken.pos_y = 200;
    insertButton(*other_page, taken);
    other_page->cur_button = 0;
    other_document.adopt(std::move(other_page));
    other.findChild<QAction*>(QStringLiteral("actionPaste"))->trigger();
    const Design& pasted = other_document.design();
    ASSERT_EQ(pasted.lastbutton, 5);
    EXPECT_EQ(pasted.buttons[2].pos_x, 40) << "on another page the objects keep their places";
    EXPECT_EQ(pasted.buttons[2].name, "b1_2");
    EXPECT_EQ(pasted.buttons[3].key, 1);
    EXPECT_EQ(pasted.buttons[4].key, 43);
    EXPECT_EQ(note(other), QStringLiteral("Keys 42 → 1; Names b1 → b1_2"));
    EXPECT_EQ(other_document.undoStack().undoText(), QStringLiteral("Paste 3 Objects"));
    EXPECT_EQ(selectedObjects(pasted).buttons, (std::vector<int>{2, 3, 4}));

    // Back on the page they came from they lie one grid step right and down.
    trigger("actionPaste");
    EXPECT_EQ(design().lastbutton, 8);
    EXPECT_EQ(design().buttons[5].pos_x, 60);
    EXPECT_EQ(design().buttons[5].pos_y, 80);
    EXPECT_EQ(design().buttons[5].key, 1);

    QGuiApplication::clipboard()->setText(QStringLiteral("just words"));
    trigger("actionPaste");
    EXPECT_EQ(design().lastbutton, 8);
    EXPECT_EQ(note(window()), QStringLiteral("The clipboard holds no objects of a page"));
}

TEST_F(SelectionEditingTest, TheButtonWindowEditsEverySelectedButton) {
    setUpDesign([](Design& d) {
        rowOfButtons(d);
        d.buttons[3].size_x = 70;
    });
    band(at(2, 30), at(215, 100));
    window().openButtonWindow();
    ButtonWindow* w = window().buttonWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Button (and 2 more)"));
    auto* width = findControl<FieldEdit>(w, kSizeX);
    EXPECT_EQ(width->text(), QString()) << "widths differ";
    EXPECT_EQ(width->placeholderText(), QStringLiteral("(several)"));
    EXPECT_EQ(findControl<FieldEdit>(w, kSizeY)->text(), QStringLiteral("30"));

    // A height typed and Enter: every button takes it, each keeps its own width.
    auto* height = findControl<FieldEdit>(w, kSizeY);
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("36"));
    QTest::keyClick(height, Qt::Key_Return);
    for (const int s : {1, 2, 3}) EXPECT_EQ(design().buttons[s].size_y, 36) << s;
    EXPECT_EQ(design().buttons[3].size_x, 70);
    EXPECT_EQ(design().buttons[1].size_x, 60);
    EXPECT_EQ(design().buttons[4].size_y, 30) << "not selected";
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Fields of 3 Buttons"));

    prompts.colors.push_back(0x00FF00);
    QTest::mouseClick(findControl<QPushButton>(w, kColorFill), Qt::LeftButton);
    for (const int s : {1, 2, 3}) EXPECT_EQ(design().buttons[s].style_color2[0], 0x00FF00) << s;
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Colour of 3 Buttons"));

    // Key, name and place belong to the current button alone.
    auto* x = findControl<FieldEdit>(w, kPositionX);
    EXPECT_EQ(x->text(), QStringLiteral("40"));
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("5"));
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_EQ(design().buttons[1].pos_x, 40) << "partly outside the page";
    EXPECT_EQ(note(window()),
              QStringLiteral("X 5 puts the object partly outside the page (30 … 289): 40 kept"));
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("100"));
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_EQ(design().buttons[1].pos_x, 100);
    EXPECT_EQ(design().buttons[2].pos_x, 110);
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Position of Button 1 (b1)"));
}

TEST_F(SelectionEditingTest, SnapToObjectsIsRememberedAndOffAtFirst) {
    QAction* snap = window().findChild<QAction*>(QStringLiteral("actionSnapToObjects"));
    EXPECT_FALSE(snap->isChecked());
    EXPECT_FALSE(window().tool().snapToObjects());
    snap->trigger();
    EXPECT_TRUE(window().tool().snapToObjects());
    restart();
    EXPECT_TRUE(window().findChild<QAction*>(QStringLiteral("actionSnapToObjects"))->isChecked());
    EXPECT_TRUE(window().tool().snapToObjects());
}

}  // namespace
}  // namespace vun::test
