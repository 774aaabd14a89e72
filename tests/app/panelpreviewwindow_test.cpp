// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/panelpreviewwindow.h"

#include <gtest/gtest.h>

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
        return *window().panelPreviewWindow();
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
    EXPECT_EQ(preview.statusText(), QStringLiteral("(59, 39): key 40 on"));
    EXPECT_EQ(preview.memoryCell(540), 1);
    EXPECT_EQ(preview.picture().pixel(25, 25) & 0xFFFFFF, 0x00FF00u);
    preview.powerCycle();
    EXPECT_EQ(preview.picture().pixel(25, 25) & 0xFFFFFF, 0x00FF00u);
    preview.resetMemory();
    EXPECT_EQ(preview.memoryCell(540), 0);
    EXPECT_EQ(preview.picture().pixel(25, 25) & 0xFFFFFF, 0xFFFFFFu);
    preview.tapAt(5, 200);
    EXPECT_EQ(preview.statusText(), QStringLiteral("(5, 200): no touch area"));
}

TEST_F(PanelPreviewWindowTest, MovesABargraphsBarWithItsValue) {
    PanelPreviewWindow& preview = open();
    const BargraphRecord& level = design().bargraphs[1];
    const int x1 = level.pos_x - level.size_x / 2;
    preview.setBargraphValue("level", 10);
    const QRgb value = preview.picture().pixel(x1 + 10 * level.multi - 1, level.pos_y);
    EXPECT_NE(preview.picture().pixel(x1 + 10 * level.multi, level.pos_y), value);
    preview.setBargraphValue("level", 20);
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
    EXPECT_TRUE(preview.statusText().startsWith(QStringLiteral("Script stopped: start.hok line ")))
        << preview.statusText().toStdString();
    EXPECT_TRUE(preview.statusText().endsWith(
        QStringLiteral("label \"vun__btn_9\" is not defined: retjump vun__btn_9")))
        << preview.statusText().toStdString();
}

}  // namespace
}  // namespace vun
