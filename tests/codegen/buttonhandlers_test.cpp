// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/buttonhandlers.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace vun {
namespace {

// A design with the start-up template and the given buttons, each a template copy with its key.
std::unique_ptr<Design> designWithKeys(const std::vector<int>& keys) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    for (int key : keys) {
        ButtonRecord b = design->buttons[0];
        b.key = key;
        b.name = "b" + std::to_string(design->lastbutton);
        insertButton(*design, b);
    }
    return design;
}

std::string touches(const Design& design) {
    std::string out;
    appendTouchRegistrations(design, out);
    return out;
}

std::string initialCalls(const Design& design) {
    std::string out;
    appendInitialStateCalls(design, "p", out);
    return out;
}

TEST(EncodeScriptText, ReplacesLineBreaksAndCountsThemAtTheFront) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"Pump", "Pump"},
        {"A\r\nB\r\nC", "[0B][0B]A[0D]B[0D]C"},
        {"A\r\n\r\nB", "[0B][0B]A[0D][0D]B"},
        {"A\r", "[0B]A[0D]"},
        {"A\rxB", "[0B]A[0D]B"},
        {"lone\nfeed", "lone\nfeed"},
        {"say \"hi\"", "say \"hi\""},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
    };
    for (const Case& c : cases) EXPECT_EQ(encodeScriptText(c.text), c.encoded) << c.text;
}

TEST(TouchRegistrations, AreBoundedByThePageAndNeedAKeyAndAName) {
    struct Case {
        int pos_x, size_x, key;
        std::string name;
        int style_off;
        std::string line;
    };
    const Case cases[] = {
        {60, 80, 3, "Pump", 2, "\t touch 3,20,30,100,70\n"},
        {10, 40, 3, "Pump", 2, "\t touch 3,0,30,30,70\n"},       // reaches beyond the left edge
        {300, 100, 3, "Pump", 2, "\t touch 3,250,30,320,70\n"},  // and beyond the right edge
        {60, 41, 3, "Pump", 2, "\t touch 3,40,30,80,70\n"},      // odd size: 20 on each side
        {60, 80, 3, "  ", 2, "\t touch 3,20,30,100,70\n"},       // a name of blanks counts
        {60, 80, 3, "Pump", 0, "\t touch 3,20,30,100,70\n"},     // style 0 is a touch area too
        {60, 80, 256, "Pump", 2, "\t touch 256,20,30,100,70\n"},
        {60, 80, -1, "Pump", 2, "\t touch -1,20,30,100,70\n"},
        {60, 80, 0, "Pump", 2, ""},
        {60, 80, 3, "", 2, ""},
        {INT_MAX, INT_MAX, 3, "Pump", 2, "\t touch 3,320,30,320,70\n"},
        {INT_MIN, INT_MAX, 3, "Pump", 2, "\t touch 3,0,30,0,70\n"},
    };
    for (const Case& c : cases) {
        auto design = designWithKeys({c.key});
        ButtonRecord& b = design->buttons[1];
        b.pos_x = c.pos_x;
        b.size_x = c.size_x;
        b.pos_y = 50;
        b.size_y = 40;
        b.name = c.name;
        b.style_form[0] = c.style_off;
        EXPECT_EQ(touches(*design), c.line) << c.pos_x << " " << c.size_x << " " << c.key;
    }
}

TEST(InitialStateCalls, GoByKeyThenSlot) {
    auto design = designWithKeys({9, 2, 5, 2, 256, -1, 0});
    design->buttons[4].style_status = 1;
    EXPECT_EQ(initialCalls(*design),
              "\t retjump p_btn_off_0\n"
              "\t retjump p_btn_off_2\n"
              "\t retjump p_btn_on_2\n"
              "\t retjump p_btn_off_5\n"
              "\t retjump p_btn_off_9\n");
}

TEST(InitialStateCalls, SavedStateIsReadFromPanelMemory) {
    auto design = designWithKeys({255});
    design->buttons[1].save_status = 1;
    design->buttons[1].style_status = 1;
    EXPECT_EQ(initialCalls(*design),
              "\t memread vun__tmp0, 755\n"
              "\t if vun__tmp0 = 0\n"
              "\t\t retjump p_btn_off_255\n"
              "\t endif\n"
              "\t if vun__tmp0 > 0\n"
              "\t\t retjump p_btn_on_255\n"
              "\t endif\n");
}

TEST(InitialStateCalls, SkipStyleZeroAndSlotsAbove255) {
    std::vector<int> keys(299, 7);
    auto design = designWithKeys(keys);
    design->buttons[1].style_form = {0, 2};
    design->buttons[2].style_form = {-1, 2};
    const std::string calls = initialCalls(*design);
    std::size_t count = 0;
    for (std::size_t at = calls.find("retjump"); at != std::string::npos; at = calls.find("retjump", at + 1))
        ++count;
    EXPECT_EQ(count, 253u);  // slots 3 … 255
}

std::string routines(const Design& design) {
    std::string out;
    appendButtonRoutines(design, "pg", out);
    return out;
}

TEST(ButtonRoutines, KeysOutsideThePanelMemoryAreWrittenUnchanged) {
    auto design = designWithKeys({256, -600});
    design->buttons[1].save_status = 1;
    design->buttons[2].save_status = 1;
    const std::string out = routines(*design);
    EXPECT_NE(out.find("::pg_btn_def_256\n"), std::string::npos);
    EXPECT_NE(out.find("\t memwrite 756, 0\n"), std::string::npos);
    EXPECT_NE(out.find("::pg_btn_stat_on_-600\n"), std::string::npos);
    EXPECT_NE(out.find("\t memwrite -100, 1\n"), std::string::npos);
}

TEST(ButtonRoutines, StyleZeroGetsNoRoutines) {
    auto design = designWithKeys({4, 5});
    design->buttons[1].style_form = {0, 3};
    const std::string out = routines(*design);
    EXPECT_EQ(out.find("_4\n"), std::string::npos);
    EXPECT_EQ(out.find("// *** Button 2: b2 ***\n\n::pg_btn_def_5\n"), 0u);
}

TEST(ButtonRoutines, OnRoutineComparesStoredColoursNotColourNumbers) {
    auto design = designWithKeys({4});
    ButtonRecord& b = design->buttons[1];
    b.style_color1 = {0x000001, 0x000002};  // both panel colour 0
    b.textcolor = {0xFFFFFF, 0xFFFFFF};
    const std::string out = routines(*design);
    const std::size_t on = out.find("::pg_btn_on_4\n");
    ASSERT_NE(on, std::string::npos);
    EXPECT_EQ(out.substr(on),
              "::pg_btn_on_4\n\t retjump pg_btn_def_4 \n\t vun__tmp1 =   0 \n"
              "\t retjump vun__btn_2 \nreturn\n\n");
}

TEST(ButtonRoutines, ExtremeValuesAreWrittenAsStored) {
    auto design = designWithKeys({INT_MAX});
    ButtonRecord& b = design->buttons[1];
    b.save_status = 1;
    b.pos_x = INT_MIN;
    b.size_x = 1234;
    const std::string out = routines(*design);
    EXPECT_NE(out.find("\t vun__tmp3 = -2147483648 \t// xpos\n"), std::string::npos);
    EXPECT_NE(out.find("\t vun__tmp5 = 1234 \t// xsize\n"), std::string::npos);
    EXPECT_NE(out.find("\t memwrite -2147483149, 0\n"), std::string::npos);  // the panel's 32 bits wrap
}

}  // namespace
}  // namespace vun
