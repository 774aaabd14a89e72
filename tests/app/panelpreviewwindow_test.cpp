// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/panelpreviewwindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "app/canvasfixture.h"
#include "render/pagepainter.h"

namespace vun {
namespace {

class PanelPreviewWindowTest : public test::CanvasFixture {
protected:
    PanelPreviewWindow& open() {
        start(examplePage());
        window().openPanelPreviewWindow();
        QApplication::processEvents();
        PanelPreviewWindow& preview = *window().panelPreviewWindow();
        preview.finishRuns();
        return preview;
    }
    // The window with its frame lies inside the screen's available area.
    static void expectOnScreen(const PanelPreviewWindow& preview) {
        const QRect area = preview.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(preview.frameGeometry()))
            << preview.frameGeometry().width() << " x " << preview.frameGeometry().height() << " in "
            << area.width() << " x " << area.height();
    }
};

TEST_F(PanelPreviewWindowTest, ShowsTheBuildUpAndSwitchesAndSavesButtonsWhenTapped) {
    PanelPreviewWindow& preview = open();
    EXPECT_TRUE(preview.isVisible());
    const QImage built = preview.picture();
    ASSERT_EQ(built.size(), QSize(320, 240));
    // The pump's fill, inside its frames and away from its text: white off, green on.
    EXPECT_EQ(built.pixel(25, 25) & 0xFFFFFF, 0xFFFFFFu);
    preview.tapAt(59, 39);
    preview.finishRuns();
    EXPECT_EQ(preview.statusText(), QStringLiteral("(59, 39): key 40 on"));
    EXPECT_EQ(preview.memoryCell(540), 1);
    EXPECT_EQ(preview.picture().pixel(25, 25) & 0xFFFFFF, 0x00FF00u);
    preview.powerCycle();
    preview.finishRuns();
    EXPECT_EQ(preview.picture().pixel(25, 25) & 0xFFFFFF, 0x00FF00u);
    preview.resetMemory();
    preview.finishRuns();
    EXPECT_EQ(preview.memoryCell(540), 0);
    EXPECT_EQ(preview.picture().pixel(25, 25) & 0xFFFFFF, 0xFFFFFFu);
    preview.tapAt(5, 200);
    preview.finishRuns();
    EXPECT_EQ(preview.statusText(), QStringLiteral("(5, 200): no touch area"));
}

TEST_F(PanelPreviewWindowTest, MovesABargraphsBarWithItsValue) {
    PanelPreviewWindow& preview = open();
    const BargraphRecord& level = design().bargraphs[1];
    const int x1 = level.pos_x - level.size_x / 2;
    preview.setBargraphValue("level", 10);
    preview.finishRuns();
    const QRgb value = preview.picture().pixel(x1 + 10 * level.multi - 1, level.pos_y);
    EXPECT_NE(preview.picture().pixel(x1 + 10 * level.multi, level.pos_y), value);
    preview.setBargraphValue("level", 20);
    preview.finishRuns();
    EXPECT_EQ(preview.picture().pixel(x1 + 10 * level.multi, level.pos_y), value);
    EXPECT_EQ(preview.statusText(), QStringLiteral("level = 20"));
}

// Edits reach the preview through the document, after a short wait that gathers them.
TEST_F(PanelPreviewWindowTest, FollowsTheDesignAndReportsAScriptThatStops) {
    PanelPreviewWindow& preview = open();
    ButtonRecord valve = design().buttons[2];
    valve.style_form[1] = 9;
    document().changeButton(2, valve, QStringLiteral("Style"));
    valve.pos_y = 120;
    document().changeButton(2, valve, QStringLiteral("Position"));
    EXPECT_EQ(preview.picture().pixel(119, 120) & 0xFFFFFF, 0xFFFFFFu);  // the frame of the moved valve
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (preview.picture().pixel(119, 120) & 0xFFFFFF) != 0xFFFFFFu; }, 3000));
    preview.tapAt(159, 120);
    preview.finishRuns();
    EXPECT_TRUE(preview.statusText().startsWith(QStringLiteral("Script stopped: start.hok line ")))
        << preview.statusText().toStdString();
    EXPECT_TRUE(preview.statusText().endsWith(
        QStringLiteral("label \"vun__btn_9\" is not defined: retjump vun__btn_9")))
        << preview.statusText().toStdString();
    // A Save As names the page's labels anew, and the preview follows without an edit.
    document().nameProject(dir.file("other.vun"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            preview.tapAt(159, 120);
            preview.finishRuns();
            return preview.statusText().startsWith(QStringLiteral("Script stopped: other.hok line "));
        },
        3000))
        << preview.statusText().toStdString();
}

// A click on the picture taps the page pixel under it at every zoom.
TEST_F(PanelPreviewWindowTest, TapsThePagePixelUnderTheMouseAtItsZoom) {
    PanelPreviewWindow& preview = open();
    preview.setZoom(3);
    EXPECT_EQ(preview.zoom(), 3);
    auto* view = preview.findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->widget()->size(), QSize(960, 720));
    QTest::mouseClick(view->widget(), Qt::LeftButton, {}, QPoint(3 * 59 + 2, 3 * 39 + 2));
    preview.finishRuns();
    EXPECT_EQ(preview.statusText(), QStringLiteral("(59, 39): key 40 on"));
    expectOnScreen(preview);
}

// Long names are cut short with their whole text in the tooltip, and a page larger than the
// screen scrolls: the window never leaves the screen's available area.
TEST_F(PanelPreviewWindowTest, StaysWithinTheScreenWithLongNamesAndALargePage) {
    PanelPreviewWindow& preview = open();
    const int width = preview.width();
    ButtonRecord pump = design().buttons[1];
    pump.name = std::string(260, 'w');
    document().changeButton(1, pump, QStringLiteral("Name"));
    preview.refreshNow();
    preview.finishRuns();
    QApplication::processEvents();
    const QString whole = QStringLiteral("540 (key 40, %1)").arg(QString(260, QLatin1Char('w')));
    QLabel* label = nullptr;
    for (QLabel* l : preview.findChildren<QLabel*>())
        if (l->toolTip() == whole) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(preview.width(), width);
    EXPECT_LT(preview.sizeHint().width(), 1000);
    document().undoStack().undo();
    preview.refreshNow();
    preview.finishRuns();
    EXPECT_EQ(preview.width(), width);

    setUpDesign([](Design& d) {
        d.page.res_x = 2000;
        d.page.res_y = 1500;
    });
    preview.refreshNow();
    preview.finishRuns();
    QApplication::processEvents();
    EXPECT_EQ(preview.picture().size(), QSize(2000, 1500));
    expectOnScreen(preview);
    preview.setZoom(8);
    QApplication::processEvents();
    expectOnScreen(preview);
}

}  // namespace
}  // namespace vun
