// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/buttonwindow.h"

#include <gtest/gtest.h>

#include <QClipboard>

#include "app/canvaswidget.h"
#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindowlayout.h"
#include "dialogs/settingswindow.h"
#include "dialogs/windowfixture.h"
#include "project/projectload.h"

namespace vun::test {
namespace {

class ButtonWindowTest : public WindowFixture {
protected:
    ButtonWindow* openWindow() {
        return startWith(&CanvasWindow::openButtonWindow, &CanvasWindow::buttonWindow);
    }

    // The window open on one inserted button, current and saved, so that every change shows.
    ButtonWindow* openOnAButton() {
        ButtonWindow* w = openWindow();
        click(w, kInsertButton);
        markSaved();
        return w;
    }

    // Which of the three status images the state button shows.
    static QString statusImage(const ButtonWindow* w) {
        const QImage shown = find<QPushButton>(w, kStateButton)->icon().pixmap(32, 32).toImage();
        for (const char* name : {"empty", "off", "on"}) {
            const QImage image(QStringLiteral(":/dialogs/state-%1.png").arg(QString::fromUtf8(name)));
            if (shown.convertToFormat(QImage::Format_ARGB32) == image.convertToFormat(QImage::Format_ARGB32))
                return QString::fromUtf8(name);
        }
        return QStringLiteral("none");
    }
};

TEST_F(ButtonWindowTest, InsertIntoAnEmptyDesignCopiesTheTemplate) {
    ButtonWindow* w = openWindow();
    click(w, kInsertButton);
    ASSERT_EQ(design().lastbutton, 2);
    EXPECT_EQ(design().cur_button, 1);
    EXPECT_EQ(button(1).pos_x, 50);
    EXPECT_EQ(button(1).pos_y, 50);
    EXPECT_EQ(button(1).key, 40);
    EXPECT_EQ(button(1).size_x, 80);
    EXPECT_EQ(button(1).size_y, 40);
    EXPECT_EQ(button(1).name, "");
    EXPECT_FALSE(document().isSaved());
    EXPECT_EQ(text(w, kKeyField), QStringLiteral("40"));
    EXPECT_EQ(text(w, kSizeX), QStringLiteral("80"));
    EXPECT_EQ(statusImage(w), QStringLiteral("off"));

    selectButton(0);
    click(w, kInsertButton);
    EXPECT_EQ(button(2).key, 41);
}

TEST_F(ButtonWindowTest, InsertWithAButtonSelectedDuplicatesIt) {
    ButtonWindow* w = openOnAButton();
    editElsewhere([](Design& d) {
        ButtonRecord& b = d.buttons[1];
        b.key = 7;
        b.name = "pump";
        b.pos_x = 200;
        b.size_x = 60;
        b.style_form = {3, 4};
        b.text = {"Off", "On"};
        b.save_status = 1;
    });
    click(w, kInsertButton);
    ASSERT_EQ(design().lastbutton, 3);
    EXPECT_EQ(design().cur_button, 2);
    const ButtonRecord& copy = button(2);
    EXPECT_EQ(copy.pos_x, 50);
    EXPECT_EQ(copy.key, 8);
    EXPECT_EQ(copy.name, "");
    EXPECT_EQ(copy.size_x, 60);
    EXPECT_EQ(copy.style_form, (OnOffPair<int>{3, 4}));
    EXPECT_EQ(copy.text, button(1).text);
    EXPECT_EQ(copy.save_status, 1) << "copied from the slot it copies";
}

TEST_F(ButtonWindowTest, InsertIntoAFullTableSaysSoAndWritesNothing) {
    ButtonWindow* w = openWindow();
    for (int i = 1; i < kSlots; ++i) insertAButton();
    ASSERT_EQ(design().lastbutton, kSlots);
    click(w, kInsertButton);
    EXPECT_EQ(design().lastbutton, kSlots);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages.front(), QStringLiteral("no room for another button: a page holds 299"));
}

struct SizeCase {
    int field;
    const char* typed;
    bool by_enter;
    int width, height;  // stored afterwards
    const char* shown;  // what the typed field shows afterwards
};

class ButtonSizeFieldTest : public ButtonWindowTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(ButtonSizeFieldTest, TakesFourToThePageSizeAndEnterOneToIt) {
    const SizeCase& c = GetParam();
    ButtonWindow* w = openOnAButton();
    // Pasted, so that a minus sign reaches the digits field too.
    auto* field = find<FieldEdit>(w, c.field);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    field->insert(QString::fromUtf8(c.typed));
    QTest::keyClick(field, c.by_enter ? Qt::Key_Return : Qt::Key_Tab);
    EXPECT_EQ(button(1).size_x, c.width);
    EXPECT_EQ(button(1).size_y, c.height);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(document().isSaved(), c.width == 80 && c.height == 40);
}

INSTANTIATE_TEST_SUITE_P(
    OnTheDefaultPage, ButtonSizeFieldTest,
    testing::Values(SizeCase{kSizeX, "3", false, 80, 40, "80"}, SizeCase{kSizeX, "4", false, 4, 40, "4"},
                    SizeCase{kSizeX, "320", false, 320, 40, "320"},
                    SizeCase{kSizeX, "321", false, 80, 40, "80"}, SizeCase{kSizeX, "-5", false, 80, 40, "80"},
                    SizeCase{kSizeX, "", false, 80, 40, "80"}, SizeCase{kSizeY, "240", false, 80, 240, "240"},
                    SizeCase{kSizeY, "241", false, 80, 40, "40"}, SizeCase{kSizeX, "3", true, 3, 40, "3"},
                    SizeCase{kSizeX, "1", true, 1, 40, "1"}, SizeCase{kSizeX, "0", true, 80, 40, "80"},
                    SizeCase{kSizeY, "2", true, 80, 2, "2"}, SizeCase{kSizeY, "241", true, 80, 40, "40"}));

TEST_F(ButtonWindowTest, DigitsFieldsTakeOnlyDigitKeys) {
    ButtonWindow* w = openOnAButton();
    FieldEdit* size = type(w, kSizeX, QStringLiteral("1a-2"));
    EXPECT_EQ(size->text(), QStringLiteral("12"));
    FieldEdit* key = type(w, kKeyField, QStringLiteral("-3"));
    EXPECT_EQ(key->text(), QStringLiteral("-3")) << "the key field is a plain field";
}

struct StepCase {
    int id;
    int start;
    int expected;
};

class ButtonSizeStepTest : public ButtonWindowTest, public testing::WithParamInterface<StepCase> {};

TEST_P(ButtonSizeStepTest, StopsAtItsLimit) {
    const StepCase& c = GetParam();
    ButtonWindow* w = openOnAButton();
    const bool width = c.id == kWidthPlus || c.id == kWidthMinus;
    editElsewhere([&](Design& d) { (width ? d.buttons[1].size_x : d.buttons[1].size_y) = c.start; });
    click(w, c.id);
    EXPECT_EQ(width ? button(1).size_x : button(1).size_y, c.expected);
    EXPECT_EQ(text(w, width ? kSizeX : kSizeY), QString::number(c.expected));
}

INSTANTIATE_TEST_SUITE_P(PlusAndMinus, ButtonSizeStepTest,
                         testing::Values(StepCase{kWidthPlus, 318, 320}, StepCase{kWidthPlus, 320, 320},
                                         StepCase{kWidthPlus, 319, 321}, StepCase{kWidthMinus, 6, 4},
                                         StepCase{kWidthMinus, 5, 5}, StepCase{kHeightPlus, 318, 320},
                                         StepCase{kHeightMinus, 5, 5}, StepCase{kHeightMinus, 7, 5}));

TEST_F(ButtonWindowTest, PlusAndMinusDoNothingWithoutAButton) {
    ButtonWindow* w = openWindow();
    for (int id : {kWidthPlus, kWidthMinus, kHeightPlus, kHeightMinus}) click(w, id);
    EXPECT_EQ(button(0).size_x, 80);
    EXPECT_EQ(button(0).size_y, 40);
    EXPECT_EQ(text(w, kSizeX), QString());
}

struct KeyCase {
    const char* typed;
    int key;
    int state;
};

class ButtonKeyFieldTest : public ButtonWindowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeyFieldTest, StoresZeroOutsideTheRangeAndZeroShowsOff) {
    const KeyCase& c = GetParam();
    ButtonWindow* w = openOnAButton();
    click(w, kStateButton);
    ASSERT_EQ(button(1).style_status, 1);
    enter(w, kKeyField, QString::fromUtf8(c.typed));
    EXPECT_EQ(button(1).key, c.key);
    EXPECT_EQ(button(1).style_status, c.state);
    EXPECT_EQ(text(w, kKeyField), QString::number(c.key));
    EXPECT_EQ(statusImage(w), c.state == 0 ? QStringLiteral("off") : QStringLiteral("on"));
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyFieldTest,
                         testing::Values(KeyCase{"300", 0, 1}, KeyCase{"0", 0, 0}, KeyCase{"-1", 0, 1},
                                         KeyCase{"255", 255, 1}, KeyCase{"abc", 0, 0}));

TEST_F(ButtonWindowTest, TextStyleButtonsSetTheNumberAndTheBoldMark) {
    ButtonWindow* w = openOnAButton();
    const struct {
        int id;
        int expected;
        int latched_number;  // 0: none
    } steps[] = {{kTextStyle3, 3, kTextStyle3}, {kBold, 103, kTextStyle3}, {kBold, 103, kTextStyle3},
                 {kNormal, 3, kTextStyle3},     {kBold, 103, kTextStyle3}, {kTextStyle2, 2, kTextStyle2}};
    for (const auto& s : steps) {
        click(w, s.id);
        EXPECT_EQ(button(1).textstyle[0], s.expected) << s.id;
        EXPECT_EQ(latched(w, kBold), s.expected >= 100) << s.id;
        EXPECT_EQ(latched(w, kNormal), s.expected < 100) << s.id;
        for (int id : {kTextStyle1, kTextStyle2, kTextStyle3, kTextStyle4, kTextStyle5, kTextStyle6})
            EXPECT_EQ(latched(w, id), id == s.latched_number) << s.id << " latches " << id;
    }
    EXPECT_EQ(button(1).textstyle[1], 2) << "the On state keeps its style";
}

struct LatchCase {
    int style_form;
    int textstyle;
    std::vector<int> latched;
};

class ButtonLatchTest : public ButtonWindowTest, public testing::WithParamInterface<LatchCase> {};

TEST_P(ButtonLatchTest, RefreshLatchesWhatTheButtonHolds) {
    const LatchCase& c = GetParam();
    const int all[] = {kStyle0,     kStyle1,      kStyle2,     kStyle3,     kStyle4,     kStyle5,
                       kStyle6,     kStyleBitmap, kTextStyle1, kTextStyle2, kTextStyle3, kTextStyle4,
                       kTextStyle5, kTextStyle6,  kNormal,     kBold,       kSaveOn,     kSaveOff};
    ButtonWindow* w = openOnAButton();
    editElsewhere([&](Design& d) {
        d.buttons[1].style_form[0] = c.style_form;
        d.buttons[1].textstyle[0] = c.textstyle;
    });
    for (int id : all) {
        const bool expected = std::find(c.latched.begin(), c.latched.end(), id) != c.latched.end();
        EXPECT_EQ(latched(w, id), expected) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, ButtonLatchTest,
                         testing::Values(LatchCase{20, 103, {kStyleBitmap, kBold, kTextStyle3, kSaveOff}},
                                         LatchCase{7, 7, {kNormal, kSaveOff}},
                                         LatchCase{0, 6, {kStyle0, kNormal, kTextStyle6, kSaveOff}}));

TEST_F(ButtonWindowTest, AClickNeverTogglesALatchedButtonByItself) {
    ButtonWindow* w = openOnAButton();
    click(w, kSaveOn);
    EXPECT_TRUE(latched(w, kSaveOn));
    click(w, kSaveOn);
    EXPECT_TRUE(latched(w, kSaveOn)) << "still latched: save_status is still 1";
    EXPECT_FALSE(latched(w, kSaveOff));
    EXPECT_EQ(button(1).save_status, 1);
    click(w, kSaveOff);
    EXPECT_EQ(button(1).save_status, 0);
    EXPECT_TRUE(latched(w, kSaveOff));
    EXPECT_FALSE(latched(w, kSaveOn));
}

TEST_F(ButtonWindowTest, TheStateButtonRefusesOnForATouchArea) {
    ButtonWindow* w = openOnAButton();
    click(w, kStyle0);
    EXPECT_EQ(button(1).style_form[0], 0);
    click(w, kStateButton);
    EXPECT_EQ(button(1).style_status, 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages.front(), QStringLiteral("Nur Touch Object (Style = 0)"));

    click(w, kStyle1);
    EXPECT_EQ(button(1).style_form[0], 1);
    click(w, kStateButton);
    EXPECT_EQ(button(1).style_status, 1);
    EXPECT_EQ(statusImage(w), QStringLiteral("on"));
    click(w, kStyle5);
    EXPECT_EQ(button(1).style_form, (OnOffPair<int>{1, 5})) << "a style sets the shown state's element";
    // Style 0 while On is shown sets the Off style and shows Off.
    click(w, kStyle0);
    EXPECT_EQ(button(1).style_form, (OnOffPair<int>{0, 5}));
    EXPECT_EQ(button(1).style_status, 0);
    EXPECT_EQ(statusImage(w), QStringLiteral("off"));
    // With On shown, the state button switches back without any check.
    editElsewhere([](Design& d) { d.buttons[1].style_status = 1; });
    click(w, kStateButton);
    EXPECT_EQ(button(1).style_status, 0);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(ButtonWindowTest, TypedLinesAreStoredWithCrLfInTheShownState) {
    ButtonWindow* w = openOnAButton();
    auto* field = find<TextField>(w, kTextField);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, QStringLiteral("Pump"));
    EXPECT_EQ(button(1).text[0], "Pump") << "each typed change is stored";
    QTest::keyClick(field, Qt::Key_Return);
    typeKeys(field, QStringLiteral("läuft"));
    EXPECT_TRUE(field->hasFocus()) << "Enter starts a new line in the text field";
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(button(1).text[0], "Pump\r\nl\xE4uft");
    EXPECT_EQ(button(1).text[1], "");

    click(w, kOnEqualsOff);
    EXPECT_EQ(button(1).text[1], "Pump\r\nl\xE4uft");
    click(w, kStateButton);
    EXPECT_EQ(field->fieldText(), QStringLiteral("Pump\nläuft")) << "the On text shows";
}

// A double quote would end the text in the page's script: the field does not take it and the
// status bar says why; a pasted lone LF or CR becomes the CR LF line break.
TEST_F(ButtonWindowTest, TheTextFieldTakesNoQuoteAndPastedLineBreaksBecomeCrLf) {
    ButtonWindow* w = openOnAButton();
    QStringList notices;
    QObject::connect(&document(), &DesignDocument::notice, [&](const QString& text) { notices << text; });
    auto* field = find<TextField>(w, kTextField);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, QStringLiteral("say \"hi"));
    EXPECT_EQ(button(1).text[0], "say hi");
    EXPECT_EQ(field->fieldText(), QStringLiteral("say hi"));
    EXPECT_EQ(field->textCursor().position(), 6) << "the cursor stays after what was typed";
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last(), QString::fromUtf8(kQuoteLeftOut));
    for (const char* pasted : {"one\ntwo", "one\rtwo", "one\r\ntwo"}) {
        field->clear();
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        field->paste();
        EXPECT_EQ(button(1).text[0], "one\r\ntwo") << pasted;
    }
}

TEST_F(ButtonWindowTest, EnterAppliesSizeTextLineDistanceAndBitmapButNotKeyOrName) {
    ButtonWindow* w = openOnAButton();
    click(w, kStateButton);
    find<FieldEdit>(w, kSizeX)->setText(QStringLiteral("100"));
    find<FieldEdit>(w, kSizeY)->setText(QStringLiteral("30"));
    find<FieldEdit>(w, kLineDistance)->setText(QStringLiteral("14"));
    find<FieldEdit>(w, kBitmapField)->setText(QStringLiteral("3"));
    find<TextField>(w, kTextField)->setFieldText(QStringLiteral("Go"));
    type(w, kKeyField, QStringLiteral("99"));
    pressEnter(w, kKeyField);
    EXPECT_EQ(button(1).size_x, 100);
    EXPECT_EQ(button(1).size_y, 30);
    EXPECT_EQ(button(1).textlinedistance, (OnOffPair<int>{10, 14})) << "in the shown state";
    EXPECT_EQ(button(1).text, (OnOffPair<std::string>{"", "Go"}));
    EXPECT_EQ(button(1).bitmap, (OnOffPair<int>{-1, 3}));
    EXPECT_EQ(button(1).key, 40);
    type(w, kNameField, QStringLiteral("start"));
    pressEnter(w, kNameField);
    EXPECT_EQ(button(1).name, "");
    EXPECT_EQ(button(1).key, 99) << "applied when the key field lost the focus";
    EXPECT_TRUE(w->isVisible()) << "Enter leaves the window open";
}

TEST_F(ButtonWindowTest, DuplicateKeysAndNamesAreReportedAcrossTheFolder) {
    ButtonWindow* w = openOnAButton();
    click(w, kInsertButton);
    editElsewhere([](Design& d) {
        d.project_title = "start.vun";
        d.buttons[1].name = "pump";
        d.foreign.entries = {DefineEntry{"tank.vun", "valve", 60}, DefineEntry{"tank.vun", "unused", 70}};
        d.foreign.defines_count = 1;
    });
    const struct {
        int field;
        const char* typed;
        const char* name_label;
        const char* style_label;
    } cases[] = {
        {kKeyField, "40", "double Key !", "start.vun"},
        {kKeyField, "60", "double Key !", "tank.vun"},
        {kKeyField, "41", "Name", "Button Style"},
        {kNameField, "pump", "double Name !", "start.vun"},
        {kNameField, "valve", "double Name !", "tank.vun"},
        {kNameField, "Pump", "Name", "Button Style"},
        {kKeyField, "70", "Name", "Button Style"},
        {kNameField, "unused", "Name", "Button Style"},
    };
    for (const auto& c : cases) {
        type(w, c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(text(w, kNameLabel), QString::fromUtf8(c.name_label)) << c.typed;
        EXPECT_EQ(text(w, kStyleLabel), QString::fromUtf8(c.style_label)) << c.typed;
        EXPECT_EQ(text(w, kKeyLabel), QStringLiteral("Key"));
    }
}

TEST_F(ButtonWindowTest, ASaveShowsAtOnceAKeyThatAnotherPageOfTheFolderUses) {
    ButtonWindow* w = openWindow();
    click(w, kInsertButton);
    enter(w, kKeyField, QStringLiteral("60"));
    ASSERT_FALSE(document().save(dir.file("tank.vun")));
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("Name"));
    ASSERT_FALSE(document().save(dir.file("start.vun")));
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("double Key !")) << "the defines file read back";
    EXPECT_EQ(text(w, kStyleLabel), QStringLiteral("tank.vun"));
}

TEST_F(ButtonWindowTest, AnotherPageOfTheFolderIsCheckedThroughItsDefinesFile) {
    ButtonWindow* w = openWindow();
    click(w, kInsertButton);
    enter(w, kKeyField, QStringLiteral("60"));
    enter(w, kNameField, QStringLiteral("drain"));
    ASSERT_FALSE(document().save(dir.file("tank.vun")));
    ASSERT_TRUE(document().load(examplePage("start.vun")).ok());
    selectButton(1);
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("Name"));
    type(w, kKeyField, QStringLiteral("60"));
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("double Key !"));
    EXPECT_EQ(text(w, kStyleLabel), QStringLiteral("tank.vun"));
    type(w, kKeyField, QStringLiteral("41"));
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("double Key !"));
    EXPECT_EQ(text(w, kStyleLabel), QStringLiteral("start.vun")) << "the valve of this page";
    type(w, kKeyField, QStringLiteral("40"));
    type(w, kNameField, QStringLiteral("drain"));
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("double Name !"));
    EXPECT_EQ(text(w, kStyleLabel), QStringLiteral("tank.vun"));
    type(w, kNameField, QStringLiteral("pump"));
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("Name"));
    EXPECT_EQ(text(w, kStyleLabel), QStringLiteral("Button Style"));
}

TEST_F(ButtonWindowTest, WithNoButtonTheFieldsAreEmptyAndNothingIsLatched) {
    ButtonWindow* w = openOnAButton();
    click(w, kInsertButton);
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("Name")) << "two buttons without a name share none";
    type(w, kKeyField, QString::number(design().buttons[1].key));
    ASSERT_EQ(text(w, kNameLabel), QStringLiteral("double Key !"));
    selectButton(0);
    for (int id : {kKeyField, kNameField, kSizeX, kSizeY, kBitmapField, kLineDistance})
        EXPECT_EQ(text(w, id), QString()) << id;
    EXPECT_EQ(find<TextField>(w, kTextField)->fieldText(), QString());
    for (int id : {kStyle2, kTextStyle2, kNormal, kSaveOff}) EXPECT_FALSE(latched(w, id)) << id;
    EXPECT_EQ(statusImage(w), QStringLiteral("empty"));
    // Emptying the key and name fields runs the check, which finds nothing to report without a button.
    EXPECT_EQ(text(w, kNameLabel), QStringLiteral("Name"));
    EXPECT_EQ(text(w, kStyleLabel), QStringLiteral("Button Style"));
}

TEST_F(ButtonWindowTest, ColourButtonsOpenTheChooserOnTheShownStatesColour) {
    ButtonWindow* w = openOnAButton();
    const struct {
        int id;
        OnOffPair<ColorRef> ButtonRecord::*property;
    } buttons[] = {{kColorText, &ButtonRecord::textcolor},
                   {kColorFill, &ButtonRecord::style_color2},
                   {kColorBitmap, &ButtonRecord::bitmap_color},
                   {kColorFrame, &ButtonRecord::style_color1}};
    click(w, kStateButton);
    for (const auto& b : buttons) {
        const OnOffPair<ColorRef> before = button(1).*b.property;
        prompts.colors = {std::nullopt, 0x123456};
        click(w, b.id);
        EXPECT_EQ(button(1).*b.property, before) << b.id << ": Cancel keeps the colour";
        click(w, b.id);
        EXPECT_EQ((button(1).*b.property)[1], 0x123456) << b.id;
        EXPECT_EQ((button(1).*b.property)[0], before[0]) << b.id;
        ASSERT_EQ(prompts.color_initials.size(), 2u);
        EXPECT_EQ(prompts.color_initials[0], before[1]) << b.id;
        prompts.color_initials.clear();
    }
}

TEST_F(ButtonWindowTest, UserColoursDefinedInTheChooserBecomeTheDesigns) {
    ButtonWindow* w = openOnAButton();
    prompts.on_color_dialog = [&](std::array<ColorRef, kUserColors>& colors) {
        EXPECT_EQ(colors, design().user_color);
        colors[3] = 0x00ABCDEF;
    };
    prompts.colors = {std::nullopt};
    click(w, kColorFill);
    EXPECT_EQ(design().user_color[3], 0x00ABCDEF) << "kept also when the chooser is cancelled";
    EXPECT_FALSE(document().isSaved()) << "the project file stores the user colours";
}

TEST_F(ButtonWindowTest, OnlyChangesOfStoredDataMarkTheDesignUnsaved) {
    ButtonWindow* w = openWindow();
    click(w, kStyle4);
    click(w, kBold);
    EXPECT_EQ(button(0).style_form[0], 4) << "with nothing selected the template slot changes";
    EXPECT_EQ(button(0).textstyle[0], 102);
    EXPECT_TRUE(document().isSaved()) << "the project file does not store the template";
    click(w, kInsertButton);
    EXPECT_EQ(button(1).style_form[0], 4);
    EXPECT_FALSE(document().isSaved());

    markSaved();
    enter(w, kKeyField, QStringLiteral("40"));
    click(w, kStyle4);
    EXPECT_TRUE(document().isSaved()) << "the same values again change nothing";
    enter(w, kNameField, QStringLiteral("go"));
    EXPECT_FALSE(document().isSaved());
}

TEST_F(ButtonWindowTest, AFieldAppliesWhenTheFocusGoesToAnotherWindow) {
    ButtonWindow* w = openOnAButton();
    type(w, kNameField, QStringLiteral("alarm"));
    EXPECT_EQ(button(1).name, "") << "not yet applied";
    activate(window().canvas());
    EXPECT_EQ(button(1).name, "alarm");
}

TEST_F(ButtonWindowTest, ATypedValueSurvivesRepaintsAndGoesToItsButtonBeforeAChangeElsewhere) {
    ButtonWindow* w = openOnAButton();
    click(w, kInsertButton);
    type(w, kNameField, QStringLiteral("half typed"));
    w->repaint();
    QApplication::processEvents();
    EXPECT_EQ(text(w, kNameField), QStringLiteral("half typed"));
    EXPECT_EQ(button(2).name, "") << "not yet applied";

    editElsewhere([](Design& d) { d.buttons[1].name = "other"; });
    EXPECT_EQ(button(2).name, "half typed") << "applied to the button it was typed for, first";
    EXPECT_EQ(text(w, kNameField), QStringLiteral("half typed"));
    selectButton(1);
    EXPECT_EQ(text(w, kNameField), QStringLiteral("other"));
    EXPECT_EQ(text(w, kKeyField), QStringLiteral("40"));
}

TEST_F(ButtonWindowTest, FollowsTheSelectionAndSizeChangesOfCanvasEditing) {
    ButtonWindow* w = openOnAButton();
    click(w, kInsertButton);
    editElsewhere([](Design& d) {
        d.buttons[1].pos_x = 200;
        d.buttons[1].name = "far";
    });
    CanvasWidget* canvas = window().canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(204, 54));
    EXPECT_EQ(design().cur_button, 1);
    EXPECT_EQ(text(w, kNameField), QStringLiteral("far"));
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(button(1).size_x, 82);
    EXPECT_EQ(text(w, kSizeX), QStringLiteral("82"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(text(w, kNameField), QString());
}

TEST_F(ButtonWindowTest, ClipboardButtonsAndDeleteWorkOnTheCurrentButton) {
    ButtonWindow* w = openOnAButton();
    click(w, kStyle5);
    type(w, kSizeX, QStringLiteral("120"));
    click(w, kGetStyle);
    click(w, kInsertButton);
    click(w, kStyle1);
    click(w, kHeightPlus);
    click(w, kApplyStyle);
    EXPECT_EQ(button(2).style_form[0], 5);
    EXPECT_TRUE(latched(w, kStyle5));
    click(w, kApplySize);
    EXPECT_EQ(button(2).size_x, 120);
    EXPECT_EQ(text(w, kSizeY), QStringLiteral("40"));

    click(w, kDeleteButton);
    EXPECT_EQ(design().lastbutton, 2);
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(text(w, kSizeX), QString());
    click(w, kDeleteButton);
    EXPECT_EQ(design().lastbutton, 2) << "nothing to delete";
}

// A new user builds a page of two buttons and a bargraph through the windows alone and saves it:
// the project file and the five scripts hold every value that they set.
TEST_F(ButtonWindowTest, APageBuiltThroughTheWindowsIsSavedWithEveryValue) {
    ButtonWindow* w = openWindow();
    prompts.colors = {0x00FFFF, 0x0000FF};
    click(w, kStyle3);
    click(w, kColorFill);
    click(w, kInsertButton);
    enter(w, kNameField, QStringLiteral("pump"));
    auto* text_field = find<TextField>(w, kTextField);
    text_field->setFocus(Qt::MouseFocusReason);
    typeKeys(text_field, QStringLiteral("Pump"));
    QTest::keyClick(text_field, Qt::Key_Return);
    typeKeys(text_field, QStringLiteral("an"));
    QTest::keyClick(text_field, Qt::Key_Tab);
    click(w, kBold);
    click(w, kStateButton);
    text_field->setFocus(Qt::MouseFocusReason);
    typeKeys(text_field, QStringLiteral("läuft"));
    click(w, kColorText);
    click(w, kStateButton);
    click(w, kSaveOn);
    click(w, kInsertButton);
    enter(w, kKeyField, QStringLiteral("7"));
    enter(w, kNameField, QStringLiteral("valve"));

    window().openBargraphWindow();
    BargraphWindow* bars = window().bargraphWindow();
    activate(bars);
    click(bars, kInsertBargraph);
    enter(bars, kMaxField, QStringLiteral("50"));
    enter(bars, kBarNameField, QStringLiteral("level"));

    window().openSettingsWindow();
    SettingsWindow* settings = window().settingsWindow();
    activate(settings);
    find<FieldEdit>(settings, kGridX)->setText(QStringLiteral("10"));
    click(settings, kGridSet);

    const std::string path = dir.file("start.vun");
    prompts.save_files = {QString::fromStdString(path)};
    ASSERT_EQ(window().flows().saveFlow(&window()), FlowOutcome::Done);
    EXPECT_TRUE(prompts.messages.empty());

    auto expected = std::make_unique<Design>();
    initDesign(*expected);
    ButtonRecord pump = expected->buttons[0];
    pump.pos_x = pump.pos_y = 50;
    pump.key = 40;
    pump.name = "pump";
    pump.style_form = {3, 2};
    pump.style_color2 = {0x00FFFF, 0xFFFFFF};
    pump.text = {"Pump\r\nan", "l\xE4uft"};
    pump.textstyle = {102, 2};
    pump.textcolor = {0, 0x0000FF};
    pump.save_status = 1;
    ButtonRecord valve = pump;
    valve.key = 7;
    valve.name = "valve";
    insertButton(*expected, pump);
    insertButton(*expected, valve);
    BargraphRecord level = expected->bargraphs[0];
    level.pos_x = level.pos_y = 50;
    level.max = 50;
    level.name = "level";
    applyBargraphExtent(level);
    insertBargraph(*expected, level);
    expected->page.grid_x = 10;
    rebuildSnapTables(*expected);
    TempDir other;
    ASSERT_FALSE(saveProject(*expected, other.file("start.vun")));
    for (const char* file : {"start.vun", "start.hok", "start_.hok", "vun__std__variable.hok",
                             "vun__std__object.hok", "vun__defines.txt"}) {
        const std::string written = readBytes(dir.file(file));
        EXPECT_FALSE(written.empty()) << file;
        EXPECT_EQ(written, readBytes(other.file(file))) << file;
    }
    EXPECT_TRUE(document().isSaved());
}

}  // namespace
}  // namespace vun::test
