// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/settingswindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTimer>

#include "app/canvaswidget.h"
#include "dialogs/fieldvalues.h"
#include "dialogs/helpwindow.h"
#include "dialogs/windowfixture.h"

namespace vun::test {
namespace {

// A bitmap library of one 8 × 8 bitmap whose pixels are all painted.
std::string oneBitmapLibrary(const char* name) {
    return std::string("1\n") + name + "\n8\n8\n8\n#" + std::string(8, '\0') + "\n";
}

class SettingsWindowTest : public WindowFixture {
protected:
    SettingsWindow* openWindow() {
        return startWith(&CanvasWindow::openSettingsWindow, &CanvasWindow::settingsWindow);
    }

    void setFields(SettingsWindow* w, int x_id, const char* x, int y_id, const char* y) {
        find<FieldEdit>(w, x_id)->setText(QString::fromUtf8(x));
        find<FieldEdit>(w, y_id)->setText(QString::fromUtf8(y));
    }
    QCheckBox* box(SettingsWindow* w, int id) { return find<QCheckBox>(w, id); }
};

TEST_F(SettingsWindowTest, ShowsTheStoredSettings) {
    SettingsWindow* w = openWindow();
    EXPECT_EQ(text(w, kGridX), QStringLiteral("20"));
    EXPECT_EQ(text(w, kGridY), QStringLiteral("20"));
    EXPECT_EQ(text(w, kPageWidth), QStringLiteral("320"));
    EXPECT_EQ(text(w, kPageHeight), QStringLiteral("240"));
    EXPECT_TRUE(latched(w, kNormalPage));
    EXPECT_FALSE(latched(w, kSubpage));
    EXPECT_TRUE(box(w, kPanelTft)->isChecked());
    EXPECT_FALSE(box(w, kPanelLcd)->isChecked());
}

TEST_F(SettingsWindowTest, GridSetTakesTwoToHalfThePage) {
    const struct {
        const char* x;
        const char* y;
        int grid_x, grid_y;
    } cases[] = {{"2", "2", 2, 2},       {"160", "120", 160, 120}, {"1", "0", 20, 20},
                 {"161", "121", 20, 20}, {"abc", "-4", 20, 20},    {"33", "7", 33, 7}};
    SettingsWindow* w = openWindow();
    for (const auto& c : cases) {
        setFields(w, kGridX, c.x, kGridY, c.y);
        click(w, kGridSet);
        EXPECT_EQ(design().page.grid_x, c.grid_x) << c.x;
        EXPECT_EQ(design().page.grid_y, c.grid_y) << c.y;
        EXPECT_EQ(fieldNumber(text(w, kGridX)), c.grid_x) << "a rejected step shows 20";
        std::array<int, kSnapSize> expected{};
        snapTableFor(design().page.res_x, c.grid_x, expected);
        EXPECT_EQ(design().snap_x, expected) << "the snap tables follow the step stored";
    }
    setFields(w, kGridX, "40", kGridY, "10");
    click(w, kGridSet);
    EXPECT_EQ(design().snap_x[0], 39) << "the snap tables follow the grid";
    EXPECT_FALSE(document().isSaved());
}

TEST_F(SettingsWindowTest, GridOffSnapsEveryPositionToItself) {
    SettingsWindow* w = openWindow();
    setFields(w, kPageWidth, "240", kPageHeight, "320");
    click(w, kSizeSet);
    click(w, kGridOff);
    EXPECT_EQ(design().page.grid_x, 1);
    EXPECT_EQ(design().page.grid_y, 1);
    for (int i = 0; i <= 240; ++i) EXPECT_EQ(design().snap_x[static_cast<std::size_t>(i)], i) << i;
    for (int i = 0; i <= 320; ++i) EXPECT_EQ(design().snap_y[static_cast<std::size_t>(i)], i) << i;
    EXPECT_EQ(text(w, kGridX), QStringLiteral("1"));
    EXPECT_EQ(text(w, kGridY), QStringLiteral("1"));
}

TEST_F(SettingsWindowTest, SizeSetTakesSeventyTo1024AndTheCanvasFollows) {
    const struct {
        const char* w;
        const char* h;
        int res_x, res_y;
    } cases[] = {{"70", "1024", 70, 1024},
                 {"1024", "70", 1024, 70},
                 {"69", "1025", 320, 240},
                 {"400", "x", 400, 240},
                 {"", "300", 320, 300}};
    SettingsWindow* w = openWindow();
    for (const auto& c : cases) {
        setFields(w, kPageWidth, c.w, kPageHeight, c.h);
        click(w, kSizeSet);
        EXPECT_EQ(design().page.res_x, c.res_x) << c.w;
        EXPECT_EQ(design().page.res_y, c.res_y) << c.h;
        EXPECT_EQ(text(w, kPageWidth), QString::number(c.res_x));
        EXPECT_EQ(text(w, kPageHeight), QString::number(c.res_y));
        EXPECT_EQ(window().canvas()->size(), QSize(c.res_x + 8, c.res_y + 8));
        EXPECT_EQ(window().width(), c.res_x + 8) << "the window fits its canvas";
        std::array<int, kSnapSize> expected{};
        snapTableFor(c.res_y, 20, expected);
        EXPECT_EQ(design().snap_y, expected) << "the snap tables follow the size";
    }
}

TEST_F(SettingsWindowTest, ASubpageIsSavedWithoutThePanelClearing) {
    SettingsWindow* w = openWindow();
    click(w, kSubpage);
    EXPECT_EQ(design().page.subpage, 1);
    EXPECT_TRUE(latched(w, kSubpage));
    EXPECT_FALSE(latched(w, kNormalPage));
    EXPECT_FALSE(document().isSaved());
    const std::string path = dir.file("sub.vun");
    prompts.save_files = {QString::fromStdString(path)};
    ASSERT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Done);
    const std::string script = readBytes(dir.file("sub.hok"));
    EXPECT_NE(script.find("::sub"), std::string::npos) << script;
    EXPECT_EQ(script.find("touchclear"), std::string::npos);
    EXPECT_NE(readBytes(path).find("subpage:1\n"), std::string::npos);

    click(w, kNormalPage);
    EXPECT_EQ(design().page.subpage, 0);
    EXPECT_TRUE(latched(w, kNormalPage));
}

TEST_F(SettingsWindowTest, PanelTypeBoxesAlwaysShowThePanelType) {
    SettingsWindow* w = openWindow();
    QTest::mouseClick(box(w, kPanelTft), Qt::LeftButton);
    EXPECT_EQ(design().page.paneltyp, 1);
    EXPECT_TRUE(box(w, kPanelTft)->isChecked()) << "clicking the checked box leaves it checked";
    EXPECT_FALSE(box(w, kPanelLcd)->isChecked());
    EXPECT_TRUE(document().isSaved());
    QTest::mouseClick(box(w, kPanelLcd), Qt::LeftButton);
    EXPECT_EQ(design().page.paneltyp, 0);
    EXPECT_TRUE(box(w, kPanelLcd)->isChecked());
    EXPECT_FALSE(box(w, kPanelTft)->isChecked());
    QTest::mouseClick(box(w, kPanelLcd), Qt::LeftButton);
    EXPECT_TRUE(box(w, kPanelLcd)->isChecked());
    EXPECT_FALSE(document().isSaved());
}

TEST_F(SettingsWindowTest, BackgroundComesFromTheColourChooser) {
    SettingsWindow* w = openWindow();
    prompts.colors = {std::nullopt, 0x00FF00};
    click(w, kSetBackcolor);
    EXPECT_EQ(design().page.backcolor, 0xFFFFFF);
    EXPECT_TRUE(document().isSaved());
    click(w, kSetBackcolor);
    EXPECT_EQ(design().page.backcolor, 0x00FF00);
    EXPECT_EQ(prompts.color_initials, (std::vector<ColorRef>{0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(window().canvas()->picture().pixelColor(6, 6), QColor(0, 255, 0))
        << "the page shows it at once";
}

TEST_F(SettingsWindowTest, LoadReadsTheLibraryAndTheCanvasShowsItAtOnce) {
    SettingsWindow* w = openWindow();
    editElsewhere([](Design& d) {
        ButtonRecord b = d.buttons[0];
        b.style_form = {20, 20};
        b.bitmap = {0, 0};
        b.bitmap_color = {0xFF, 0xFF};
        b.pos_x = b.pos_y = 50;
        b.key = 40;
        insertButton(d, b);
    });
    const QImage without = window().canvas()->picture().copy();
    const std::string first = dir.file("first.hob");
    writeBytes(first, oneBitmapLibrary("first"));
    prompts.bitmap_files = {QString::fromStdString(first), std::nullopt};
    click(w, kLoadLibrary);
    EXPECT_EQ(design().page.last_bmp_filename, first);
    EXPECT_EQ(design().bitmaps.entries[0].name, "first");
    EXPECT_EQ(find<TextField>(w, kLibraryPath)->fieldText(), QString::fromStdString(first));
    EXPECT_NE(window().canvas()->picture(), without);
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_FALSE(prompts.initial_files.empty());
    EXPECT_TRUE(prompts.initial_files.front().endsWith(QStringLiteral("*.hob")));

    click(w, kLoadLibrary);
    EXPECT_EQ(design().page.last_bmp_filename, first) << "a cancelled chooser keeps the first library";
    EXPECT_EQ(design().bitmaps.entries[0].name, "first");
    EXPECT_EQ(prompts.initial_files.back(), QString::fromStdString(dir.file("*.hob")))
        << "the next chooser starts in the library's folder";
}

TEST_F(SettingsWindowTest, ALibraryThatCannotBeReadIsNamedWithItsReason) {
    SettingsWindow* w = openWindow();
    const std::string missing = dir.file("missing.hob");
    prompts.bitmap_files = {QString::fromStdString(missing)};
    click(w, kLoadLibrary);
    EXPECT_EQ(design().page.last_bmp_filename, missing) << "stored all the same";
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages.front().startsWith(QString::fromStdString(missing) + QStringLiteral(": ")));
    EXPECT_TRUE(prompts.messages.front().contains(QStringLiteral("No such file")));
}

TEST_F(SettingsWindowTest, EnterAndEscapeHideTheWindowWithoutApplyingAField) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SettingsWindow* w = openWindow();
        FieldEdit* field = type(w, kGridX, QStringLiteral("40"));
        QTest::keyClick(field, key);
        EXPECT_FALSE(w->isVisible()) << key;
        EXPECT_EQ(design().page.grid_x, 20) << key;
    }
}

TEST_F(SettingsWindowTest, ATypedValueStaysUntilTheSettingsChangeElsewhere) {
    SettingsWindow* w = openWindow();
    type(w, kPageWidth, QStringLiteral("500"));
    insertAButton();
    w->repaint();
    EXPECT_EQ(text(w, kPageWidth), QStringLiteral("500"));
    const std::string path = examplePage();
    ASSERT_TRUE(document().load(path).ok());
    EXPECT_EQ(text(w, kPageWidth), QString::number(design().page.res_x))
        << "a load shows the loaded settings";
}

TEST_F(SettingsWindowTest, HilfeOpensTheHelpWindow) {
    SettingsWindow* w = openWindow();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* help = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
        seen = help != nullptr;
        if (help != nullptr) help->accept();
    });
    click(w, kHelp);
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vun::test
