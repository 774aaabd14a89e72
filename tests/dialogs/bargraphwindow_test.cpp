// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/bargraphwindow.h"

#include <gtest/gtest.h>

#include "dialogs/windowfixture.h"

namespace vun::test {
namespace {

class BargraphWindowTest : public WindowFixture {
protected:
    BargraphWindow* openWindow() {
        return startWith(&CanvasWindow::openBargraphWindow, &CanvasWindow::bargraphWindow);
    }

    // The window open on one bargraph inserted from the template, current and saved.
    BargraphWindow* openOnABargraph() {
        BargraphWindow* w = openWindow();
        click(w, kInsertBargraph);
        markSaved();
        return w;
    }
};

TEST_F(BargraphWindowTest, InsertFromTheTemplate) {
    BargraphWindow* w = openWindow();
    click(w, kInsertBargraph);
    ASSERT_EQ(design().lastbargraph, 2);
    EXPECT_EQ(design().cur_bargraph, 1);
    const BargraphRecord& g = bargraph(1);
    EXPECT_EQ(g.name, "bar_1");
    EXPECT_EQ(g.pos_x, 50);
    EXPECT_EQ(g.pos_y, 50);
    EXPECT_EQ(g.size_x, 72);
    EXPECT_EQ(g.size_y, 20);
    EXPECT_EQ(g.style_form, 1);
    EXPECT_FALSE(document().isSaved());
    EXPECT_EQ(text(w, kBarNameField), QStringLiteral("bar_1"));
    EXPECT_EQ(text(w, kMaxField), QStringLiteral("36"));
    EXPECT_TRUE(latched(w, kBarStyle1));
    EXPECT_FALSE(latched(w, kBarStyle2));

    click(w, kBarStyle2);
    EXPECT_EQ(bargraph(1).size_x, 20);
    EXPECT_EQ(bargraph(1).size_y, 72);
    EXPECT_TRUE(latched(w, kBarStyle2));
    EXPECT_FALSE(latched(w, kBarStyle1));
}

TEST_F(BargraphWindowTest, InsertWithABargraphSelectedDuplicatesIt) {
    BargraphWindow* w = openOnABargraph();
    editElsewhere([](Design& d) {
        BargraphRecord& g = d.bargraphs[1];
        g = {.max = 9,
             .min = -3,
             .multi = 5,
             .pos_x = 150,
             .pos_y = 90,
             .size_set = 8,
             .style_color1 = 0xFF,
             .style_color2 = 0xFF00,
             .style_form = 2,
             .test = 4,
             .name = "level"};
        applyBargraphExtent(g);
    });
    click(w, kInsertBargraph);
    EXPECT_EQ(design().cur_bargraph, 2);
    const BargraphRecord& copy = bargraph(2);
    EXPECT_EQ(copy.name, "bar_2");
    EXPECT_EQ(copy.pos_x, 50);
    EXPECT_EQ(copy.size_x, 8);
    EXPECT_EQ(copy.size_y, 60);
    EXPECT_EQ(std::tie(copy.max, copy.min, copy.multi, copy.style_color1, copy.style_color2, copy.test),
              std::make_tuple(9, -3, 5, 0xFF, 0xFF00, 4));
}

TEST_F(BargraphWindowTest, FieldsApplyOnFocusLossWithoutBounds) {
    const struct {
        int field;
        const char* typed;
        int BargraphRecord::*property;
        int value;
    } cases[] = {
        {kMaxField, "10", &BargraphRecord::max, 10},
        {kMinField, "20", &BargraphRecord::min, 20},
        {kMultiField, "2", &BargraphRecord::multi, 2},
        {kThicknessField, "9", &BargraphRecord::size_set, 9},
        {kTestValueField, "77", &BargraphRecord::test, 77},
        {kMinField, "x", &BargraphRecord::min, 0},
    };
    BargraphWindow* w = openOnABargraph();
    for (const auto& c : cases) {
        enter(w, c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(bargraph(1).*c.property, c.value) << c.typed;
    }
    EXPECT_EQ(bargraph(1).size_x, 20) << "max 10, min 0, multi 2";
    EXPECT_EQ(bargraph(1).size_y, 9);
    enter(w, kMinField, QStringLiteral("20"));
    EXPECT_EQ(bargraph(1).size_x, -20) << "max below min gives a negative length";
    enter(w, kBarNameField, QStringLiteral("tank"));
    EXPECT_EQ(bargraph(1).name, "tank");
    EXPECT_FALSE(document().isSaved());
}

TEST_F(BargraphWindowTest, EnterAppliesTheFiveNumbersButNotTheName) {
    BargraphWindow* w = openOnABargraph();
    for (const auto& [id, value] :
         {std::pair{kMaxField, "50"}, std::pair{kMinField, "10"}, std::pair{kMultiField, "3"},
          std::pair{kThicknessField, "12"}, std::pair{kTestValueField, "20"}})
        find<FieldEdit>(w, id)->setText(QString::fromUtf8(value));
    type(w, kBarNameField, QStringLiteral("tank"));
    pressEnter(w, kBarNameField);
    const BargraphRecord& g = bargraph(1);
    EXPECT_EQ(std::tie(g.max, g.min, g.multi, g.size_set, g.test), std::make_tuple(50, 10, 3, 12, 20));
    EXPECT_EQ(g.size_x, 120);
    EXPECT_EQ(g.size_y, 12);
    EXPECT_EQ(g.name, "bar_1");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(BargraphWindowTest, TestValueButtonsStopAtMaxAndMin) {
    BargraphWindow* w = openOnABargraph();
    editElsewhere([](Design& d) { d.bargraphs[1].test = 35; });
    click(w, kTestValuePlus);
    EXPECT_EQ(bargraph(1).test, 36);
    click(w, kTestValuePlus);
    EXPECT_EQ(bargraph(1).test, 36) << "at max";
    EXPECT_EQ(text(w, kTestValueField), QStringLiteral("36"));
    editElsewhere([](Design& d) { d.bargraphs[1].test = 1; });
    click(w, kTestValueMinus);
    click(w, kTestValueMinus);
    EXPECT_EQ(bargraph(1).test, 0) << "at min";

    selectBargraph(0);
    click(w, kTestValuePlus);
    EXPECT_EQ(bargraph(0).test, 10) << "nothing without a bargraph";
}

TEST_F(BargraphWindowTest, DeleteMovesTheLaterOnesDownAndTheNextInsertKeepsNamesApart) {
    BargraphWindow* w = openOnABargraph();
    selectBargraph(0);
    click(w, kInsertBargraph);
    selectBargraph(1);
    click(w, kDeleteBargraph);
    EXPECT_EQ(design().lastbargraph, 2);
    EXPECT_EQ(design().cur_bargraph, 0);
    EXPECT_EQ(bargraph(1).name, "bar_2");
    EXPECT_EQ(text(w, kBarNameField), QString());
    click(w, kDeleteBargraph);
    EXPECT_EQ(design().lastbargraph, 2) << "nothing selected, nothing deleted";
    click(w, kInsertBargraph);
    EXPECT_EQ(bargraph(2).name, "bar_3") << "bar_2 is taken: two bargraphs would share a script variable";
}

TEST_F(BargraphWindowTest, ColourButtonsSetTheirColours) {
    BargraphWindow* w = openOnABargraph();
    prompts.colors = {0x0000FF, std::nullopt};
    click(w, kColorValue);
    click(w, kColorRest);
    EXPECT_EQ(bargraph(1).style_color1, 0x0000FF);
    EXPECT_EQ(bargraph(1).style_color2, 0xFFFFFF) << "Cancel keeps it";
    EXPECT_EQ(prompts.color_initials, (std::vector<ColorRef>{0, 0xFFFFFF}));
}

TEST_F(BargraphWindowTest, WithoutABargraphTheControlsEditTheTemplate) {
    BargraphWindow* w = openWindow();
    enter(w, kMaxField, QStringLiteral("50"));
    click(w, kBarStyle2);
    EXPECT_EQ(bargraph(0).max, 50);
    EXPECT_EQ(bargraph(0).style_form, 2);
    EXPECT_EQ(text(w, kMaxField), QString()) << "the fields stay empty";
    EXPECT_TRUE(document().isSaved()) << "the project file does not store the template";
    click(w, kInsertBargraph);
    EXPECT_EQ(bargraph(1).size_y, 100);
}

TEST_F(BargraphWindowTest, ATypedValueSurvivesChangesElsewhereThatDoNotTouchIt) {
    BargraphWindow* w = openOnABargraph();
    type(w, kMaxField, QStringLiteral("99"));
    editElsewhere([](Design& d) { d.page.backcolor = 0; });
    w->repaint();
    EXPECT_EQ(text(w, kMaxField), QStringLiteral("99"));
    selectBargraph(0);
    EXPECT_EQ(text(w, kMaxField), QString());
}

}  // namespace
}  // namespace vun::test
