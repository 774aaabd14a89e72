// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/panelpreview.h"

#include <gtest/gtest.h>

#include <memory>

#include "codegen/scriptgenerator.h"
#include "model/panelcolor.h"
#include "preview/griddisplay.h"
#include "project/projectload.h"
#include "support/testfiles.h"

namespace vun {
namespace {

// The example page: pump (key 40, state saved in cell 540, off style 2 white, on style 5 green),
// valve (key 41, not saved) and alarm (key 42), and the horizontal bargraph level (0 … 50, 4 pixels
// a unit, 200 × 24 at (159, 159)).
class ExamplePreview : public ::testing::Test {
protected:
    ExamplePreview() : design(std::make_unique<Design>()), display(320, 240) {
        initDesign(*design);
        EXPECT_TRUE(loadProject(*design, test::dataPath("../../examples/start.vun")).ok());
        preview = std::make_unique<PanelPreview>(*design, "start", display);
    }

    int colorOf(ColorRef c) const { return PanelColorIndex(c, design->page.paneltyp); }
    // A pixel inside the pump's frames, away from its text.
    int pumpFill() const { return display.at(25, 25); }

    std::unique_ptr<Design> design;
    test::GridDisplay display;
    std::unique_ptr<PanelPreview> preview;
};

TEST_F(ExamplePreview, ATapOnASavedButtonWritesItsCellAndAPowerCycleDrawsItOn) {
    ASSERT_EQ(preview->loadError(), std::nullopt);
    ASSERT_EQ(preview->powerCycle(), std::nullopt);
    const ButtonRecord& pump = design->buttons[1];
    EXPECT_EQ(pumpFill(), colorOf(pump.style_color2[0]));

    const TapResult on = preview->tap(30, 25);
    EXPECT_EQ(on.key, 40);
    EXPECT_EQ(on.routine, "start_btn_on_40");
    EXPECT_EQ(on.error, std::nullopt);
    EXPECT_EQ(preview->machine()->memory(540), 1);
    EXPECT_EQ(pumpFill(), colorOf(pump.style_color2[1]));

    ASSERT_EQ(preview->powerCycle(), std::nullopt);
    EXPECT_TRUE(preview->isOn(40));
    EXPECT_EQ(pumpFill(), colorOf(pump.style_color2[1]));
    // The latch starts from the cell: the next tap switches off.
    EXPECT_EQ(preview->tap(30, 25).routine, "start_btn_off_40");
    EXPECT_EQ(preview->machine()->memory(540), 0);

    preview->setMemory(540, 1);
    preview->resetMemory();
    ASSERT_EQ(preview->powerCycle(), std::nullopt);
    EXPECT_EQ(pumpFill(), colorOf(pump.style_color2[0]));
}

TEST_F(ExamplePreview, ButtonsLatchFromOffAndTapsOutsideFindNoKey) {
    ASSERT_EQ(preview->powerCycle(), std::nullopt);
    EXPECT_EQ(preview->pressKey(41).routine, "start_btn_on_41");
    EXPECT_EQ(preview->pressKey(41).routine, "start_btn_off_41");
    EXPECT_EQ(preview->machine()->memory(541), 0);
    const TapResult nothing = preview->tap(5, 200);
    EXPECT_EQ(nothing.key, std::nullopt);
    EXPECT_EQ(nothing.routine, "");
    EXPECT_EQ(preview->pressKey(7).routine, "");
}

TEST_F(ExamplePreview, ABargraphValueMovesItsBarAndIsHeldInItsRange) {
    ASSERT_EQ(preview->powerCycle(), std::nullopt);
    const BargraphRecord& level = design->bargraphs[1];
    const int value = colorOf(level.style_color1);
    const int rest = colorOf(level.style_color2);
    ASSERT_NE(value, rest);
    const int x1 = level.pos_x - level.size_x / 2;
    for (const int v : {0, 1, 30, 49}) {
        ASSERT_EQ(preview->setValue("level", v), std::nullopt);
        const int edge = x1 + v * level.multi;
        if (v > 0) {
            EXPECT_EQ(display.at(edge - 1, level.pos_y), value) << v;
        }
        EXPECT_EQ(display.at(edge, level.pos_y), rest) << v;
    }
    ASSERT_EQ(preview->setValue("level", 99), std::nullopt);
    EXPECT_EQ(preview->machine()->variable("level")->number, level.max);
    EXPECT_EQ(display.at(level.pos_x + level.size_x / 2, level.pos_y), value);
    EXPECT_EQ(preview->setValue("pressure", 1)->message(), "the page has no number variable \"pressure\"");
}

TEST_F(ExamplePreview, PowerOnMemoryChoosesTheFirstState) {
    preview->setMemory(540, 1);
    ASSERT_EQ(preview->powerCycle(), std::nullopt);
    EXPECT_EQ(pumpFill(), colorOf(design->buttons[1].style_color2[1]));
    EXPECT_EQ(preview->savedKeys(), (std::set<std::int32_t>{40}));
}

TEST(PanelPreview, ReportsScriptsThatDoNotRunWithTheirFileAndLine) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ButtonRecord b = design->buttons[0];
    b.key = 3;
    b.name = "x";
    b.pos_x = 50;
    b.pos_y = 50;
    b.style_form = {2, 9};
    insertButton(*design, b);
    test::GridDisplay display(320, 240);
    PanelPreview preview(*design, "start", display);
    ASSERT_EQ(preview.powerCycle(), std::nullopt);
    const TapResult tap = preview.tap(50, 50);
    ASSERT_TRUE(tap.error);
    EXPECT_EQ(tap.error->message(),
              "start.hok line 38: label \"vun__btn_9\" is not defined: retjump vun__btn_9");
}

// A text that the generator refuses never reaches the preview's scripts.
TEST(PanelPreview, RunsNoScriptOfATextThatTheGeneratorRefuses) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ButtonRecord b = design->buttons[0];
    b.key = 3;
    b.name = "x";
    b.pos_x = 50;
    b.pos_y = 50;
    b.text = {"A\n\t memwrite 99, 7", "on"};
    insertButton(*design, b);
    test::GridDisplay display(320, 240);
    PanelPreview preview(*design, "start", display);
    ASSERT_TRUE(preview.loadError());
    EXPECT_EQ(
        preview.loadError()->message(),
        "button 1: the text of its off state holds a line feed without a carriage return, which a script "
        "line cannot carry");
    ASSERT_TRUE(preview.powerCycle());
    EXPECT_EQ(preview.machine(), nullptr);
}

// The largest keys put their state cell past the panel's integers: the preview reads and writes
// the wrapped cell that the page's scripts name.
TEST(PanelPreview, ASavedButtonWithTheLargestKeysUsesTheWrappedCellOfItsScripts) {
    for (const int key : {2147483148, 2147483647}) {
        auto design = std::make_unique<Design>();
        initDesign(*design);
        ButtonRecord b = design->buttons[0];
        b.key = key;
        b.name = "big";
        b.pos_x = 50;
        b.pos_y = 50;
        b.save_status = 1;
        insertButton(*design, b);
        const std::int32_t cell = stateCell(key);
        EXPECT_EQ(cell,
                  static_cast<std::int32_t>(static_cast<std::int64_t>(key) + 500 - (std::int64_t{1} << 32)));
        EXPECT_NE(pageScriptText(*design, "start").find("memwrite " + std::to_string(cell) + ", 0\n"),
                  std::string::npos);
        test::GridDisplay display(320, 240);
        PanelPreview preview(*design, "start", display);
        preview.setMemory(cell, 1);
        ASSERT_EQ(preview.powerCycle(), std::nullopt) << key;
        EXPECT_TRUE(preview.isOn(key)) << key;
        EXPECT_EQ(preview.pressKey(key).error, std::nullopt) << key;
        EXPECT_EQ(preview.machine()->memory(cell), 0) << key;
    }
}

}  // namespace
}  // namespace vun
