// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/scriptmachine.h"

#include <gtest/gtest.h>

#include <climits>

#include "preview/scriptfixture.h"

namespace vun {
namespace {

using test::ErrorCase;
using test::mainRoutine;
using test::ScriptRun;

struct NumberCase {
    const char* body;
    std::int32_t a;
};

// Variable a after each script: assignments, arithmetic, memory cells, conditions and calls.
TEST(ScriptMachine, ComputesAsThePanel) {
    const NumberCase cases[] = {
        {"\t a = 5", 5},
        {"\t a =  -1 \t// comment", -1},
        {"\t a = b - 3", 7},
        {"\t a = b * -3", -30},
        {"\t a = 7 - b", -3},
        {"\t addvar a, 4\n\t addvar a, b", 14},
        {"\t subvar a, 2 ", -2},
        {"\t a = 2147483647\n\t addvar a, 1", INT32_MIN},
        {"\t a = 65536\n\t a = a * 65536", 0},
        {"\t memwrite 503, 7\n\t memread a, 503", 7},
        {"\t memread a, 600", 0},
        {"\t if b < 11\n\t\t a = 1\n\t endif", 1},
        {"\t if b < 10\n\t\t a = 1\n\t endif", 0},
        {"\t if b > 9\n\t\t a = 1\n\t endif", 1},
        {"\t if b = 9\n\t\t a = 2\n\t endif\n\t if b = 10\n\t\t a = a - 1\n\t endif", -1},
        {"\t if b > 100\n\t if b > 0\n\t\t a = 1\n\t endif\n\t a = 2\n\t endif", 0},
        {"\t if b = 10\n\t a = 3\n\t\t return \n\t endif\n\t a = 4", 3},
        {"\t a = 1\n::middle\n\t addvar a, 1", 2},
    };
    for (const NumberCase& c : cases) {
        const ScriptRun run(mainRoutine(c.body));
        EXPECT_EQ(run.outcome, "") << c.body;
        EXPECT_EQ(run.number("a"), c.a) << c.body;
    }
}

TEST(ScriptMachine, RetjumpCallsARoutineThatReturnEnds) {
    const ScriptRun run(mainRoutine("\t retjump sub \n\t addvar a, 1",
                                    "::sub\n\t a = 5\n\t retjump sub2\nreturn\n"
                                    "::sub2\n\t a = a * 2\nreturn \n\n"));
    EXPECT_EQ(run.outcome, "");
    EXPECT_EQ(run.number("a"), 11);
}

TEST(ScriptMachine, KeepsMemoryOverPowerOnAndDeclaresVariablesAnew) {
    ScriptRun run(mainRoutine("\t memwrite 540, 1\n\t a = 9"));
    ASSERT_EQ(run.outcome, "");
    EXPECT_EQ(run.machine->powerOn(), std::nullopt);
    EXPECT_EQ(run.number("a"), 0);
    EXPECT_EQ(run.number("b"), 10);
    EXPECT_EQ(run.machine->memory(540), 1);
    run.machine->clearMemory();
    EXPECT_EQ(run.machine->memory(540), 0);
}

TEST(ScriptMachine, AssignsTextsUpToTheirDeclaredLength) {
    const ScriptRun run(mainRoutine("\t s = \"say \"hi\" // x\" // comment"));
    ASSERT_EQ(run.outcome, "");
    EXPECT_EQ(run.machine->variable("s")->text, "say \"hi\" // x");
    // Each control code is one character of the text.
    const ScriptRun codes(mainRoutine("\t s = \"[0B]abcdefghijk[0D]pq[0d]\""));
    ASSERT_EQ(codes.outcome, "");
    EXPECT_EQ(codes.machine->variable("s")->text,
              "\x0B"
              "abcdefghijk\x0D"
              "pq[0d]");
    EXPECT_EQ(
        ScriptRun(mainRoutine("\t s = \"abcdefghijklmnopqrstu\" ")).outcome,
        "t.hok line 2: a text of 21 characters does not fit \"s\" of 20: s = \"abcdefghijklmnopqrstu\"");
}

// Small pictures of colour 7 (and the colour of the inside where it matters) after each command.
TEST(ScriptMachine, DrawsRectanglesOnPagePixelsBothEndsIncluded) {
    const ScriptRun fills(mainRoutine("\t clear 5\n\t rectfill 7, 1, 2, 4, 3\n\t rectfill 7, 9, 2, 8, 3"));
    ASSERT_EQ(fills.outcome, "");
    EXPECT_EQ(fills.display.at(39, 29), 5);
    EXPECT_EQ(fills.display.region(7, 12, 5),
              "............\n"
              "............\n"
              ".####.......\n"
              ".####.......\n"
              "............\n");
    // srectclear: an outline of the set size about the centre, filled with the back colour;
    // srect: the outline alone. Half sizes are rounded toward zero, so size 4 covers 5 pixels.
    const ScriptRun run(
        mainRoutine("\t clear 0\n\t backcolor 9\n\t setrect 4, 2\n\t srectclear 7, 5, 5\n\t setrect 3, 3\n\t "
                    "srect 7, 12, 2"));
    ASSERT_EQ(run.outcome, "");
    const std::string outline = run.display.region(7, 15, 8);
    const std::string inside = run.display.region(9, 15, 8);
    EXPECT_EQ(outline,
              "...............\n"
              "...........###.\n"
              "...........#.#.\n"
              "...........###.\n"
              "...#####.......\n"
              "...#...#.......\n"
              "...#####.......\n"
              "...............\n");
    EXPECT_EQ(inside.find('#'), 5 * 16 + 4);
    EXPECT_EQ(std::count(inside.begin(), inside.end(), '#'), 3);
}

TEST(ScriptMachine, DrawsTextLinesALineDistanceApartAboutTheCentre) {
    const ScriptRun run(
        mainRoutine("\t textstyle 102\n\t linedistance 11\n\t setrect 20, 8\n"
                    "\t s = \"[0B][0B]A[0D][0D]C\"\n\t text 4, 10, 20, s"));
    ASSERT_EQ(run.outcome, "");
    ASSERT_EQ(run.display.texts.size(), 3u);
    const int tops[] = {6, 17, 28};
    const char* lines[] = {"A", "", "C"};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& t = run.display.texts[k];
        EXPECT_EQ(t.text, lines[k]);
        EXPECT_EQ(t.color, 4);
        EXPECT_EQ(t.textstyle, 102);
        EXPECT_EQ(t.rect, (PageRect{0, tops[k], 20, tops[k] + 8}));
    }
}

TEST(ScriptMachine, DrawsBitmapsAtTheirCentre) {
    const ScriptRun run(mainRoutine("\t bitmap 3, 7, 30, -4"));
    ASSERT_EQ(run.outcome, "");
    ASSERT_EQ(run.display.bitmaps.size(), 1u);
    EXPECT_EQ(run.display.bitmaps[0].color, 3);
    EXPECT_EQ(run.display.bitmaps[0].number, 7);
    EXPECT_EQ(run.display.bitmaps[0].x, 30);
    EXPECT_EQ(run.display.bitmaps[0].y, -4);
}

// Of overlapping areas the one registered last answers; both edges belong to an area.
TEST(ScriptMachine, FindsTheTouchAreaRegisteredLast) {
    ScriptRun run(mainRoutine("\t touch 1,0,0,10,10\n\t touch 2,5,5,20,20"));
    ASSERT_EQ(run.outcome, "");
    EXPECT_EQ(run.machine->keyAt(2, 2), 1);
    EXPECT_EQ(run.machine->keyAt(7, 7), 2);
    EXPECT_EQ(run.machine->keyAt(20, 20), 2);
    EXPECT_EQ(run.machine->keyAt(21, 5), std::nullopt);
    run.machine->setTrace({});
    ASSERT_EQ(ScriptRun(mainRoutine("\t touch 1,0,0,10,10\n\t touchclear")).machine->keyAt(2, 2),
              std::nullopt);
}

TEST(ScriptMachine, TracesEveryLineRun) {
    auto read = ScriptProgram::read({{"t.hok", "::main\n\t if 1 = 2\n\t endif\nreturn\n"}});
    const ScriptProgram& program = std::get<ScriptProgram>(read);
    test::GridDisplay display(1, 1);
    ScriptMachine machine(program, display, 0);
    std::vector<int> numbers;
    machine.setTrace([&](const ScriptLine& line) { numbers.push_back(line.number); });
    ASSERT_EQ(machine.powerOn(), std::nullopt);
    ASSERT_EQ(machine.call("main"), std::nullopt);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
}

// Every run that is not the language as the pages write it stops with file, line and line text.
TEST(ScriptMachine, StopsWithTheFileAndLineOfWhatItCannotRun) {
    std::string fan_out;
    for (int i = 0; i < 25; ++i)
        fan_out += "::l" + std::to_string(i) + "\n\t retjump l" + std::to_string(i + 1) + "\n\t retjump l" +
                   std::to_string(i + 1) + "\nreturn\n";
    fan_out += "::l25\n\t addvar a, 1\nreturn\n";
    const ErrorCase cases[] = {
        {mainRoutine("\t retjump nowhere"),
         "t.hok line 2: label \"nowhere\" is not defined: retjump nowhere"},
        {mainRoutine("\t a = c"), "t.hok line 2: variable \"c\" is not declared: a = c"},
        {mainRoutine("\t a = s"), "t.hok line 2: \"s\" is a text, not a number: a = s"},
        {mainRoutine("\t clear 64"),
         "t.hok line 2: colour 64 is not one of the panel's 64 colours: clear 64"},
        {mainRoutine("\t linestyle 1"), "t.hok line 2: the preview draws linestyle 0 only: linestyle 1"},
        {mainRoutine("\t text 1, 2, 3, a"),
         "t.hok line 2: the text to draw is a declared text variable, not \"a\": text 1, 2, 3, a"},
        {mainRoutine("\t defvar c = 1"),
         "t.hok line 2: a declaration is read at power-on and cannot run in a routine: defvar c = 1"},
        {mainRoutine("\t retjump main"), "t.hok line 2: calls nest deeper than 64: retjump main"},
        {mainRoutine("\t retjump l0", fan_out),
         "t.hok line 106: the run does not end within 1000000 lines: return"},
        {"::main\n\t a = 1\n", "t.hok line 3: the routine runs on past the last line of its file"},
    };
    for (const ErrorCase& c : cases) EXPECT_EQ(ScriptRun(c.script).outcome, c.message) << c.script;
}

// A call may write so many pixels, counted on the page: a clear the whole page, a rectangle or a
// text what of it lies on the page. The stop names the bound it hit.
TEST(ScriptMachine, StopsARunThatWritesTooManyPixels) {
    const std::string clears = "\t clear 1\n\t clear 1\n\t clear 1\n\t clear 1";
    const std::string fills =
        "\t rectfill 1, -5, -5, 99, 99\n\t rectfill 1, 0, 0, 39, 29\n\t rectfill 1, 5, 5, 4, 9";
    const std::string texts =
        "\t setrect 200, 200\n\t s = \"a[0D]b\"\n\t text 1, 20, 15, s\n\t text 1, 20, 15, s";
    const struct {
        std::string body;
        std::int64_t pixels;
        std::string outcome;
    } kCases[] = {
        {clears, 4800, ""},
        {clears, 4799, "t.hok line 5: the run writes more than 4799 pixels: clear 1"},
        {fills, 2400, ""},
        {fills, 2399, "t.hok line 3: the run writes more than 2399 pixels: rectfill 1, 0, 0, 39, 29"},
        {texts, 4800, ""},
        {texts, 4799, "t.hok line 5: the run writes more than 4799 pixels: text 1, 20, 15, s"},
    };
    for (const auto& c : kCases) {
        const ScriptRun run(mainRoutine(c.body), test::kTestDeclarations, RunBounds{kStepLimit, c.pixels});
        EXPECT_EQ(run.outcome, c.outcome) << c.body << " " << c.pixels;
    }
    EXPECT_EQ(ScriptRun(mainRoutine("\t a = 1\n\t a = 2"), test::kTestDeclarations, RunBounds{2, kPixelLimit})
                  .outcome,
              "t.hok line 3: the run does not end within 2 lines: a = 2");
}

// The panel's memory holds so many cells: a write to one more stops the run, while a cell in use
// takes any value and a 0 frees its cell.
TEST(ScriptMachine, StopsAWriteToMoreCellsThanThePanelHolds) {
    auto read =
        ScriptProgram::read({{"v.hok", "defvar a = 70000 \n"},
                             {"t.hok", mainRoutine("\t memwrite 5, 2\n\t memwrite 6, 0",
                                                   "::more\n\t memwrite a, 1\n\t addvar a, 1\nreturn\n")}});
    ASSERT_TRUE(std::holds_alternative<ScriptProgram>(read));
    const ScriptProgram& program = std::get<ScriptProgram>(read);
    test::GridDisplay display(4, 4);
    ScriptMachine machine(program, display, 1);
    ASSERT_EQ(machine.powerOn(), std::nullopt);
    for (std::int32_t cell = 0; cell < static_cast<std::int32_t>(kMemoryCells); ++cell)
        machine.setMemory(cell, 1);
    EXPECT_EQ(machine.call("main"), std::nullopt);
    EXPECT_EQ(machine.memory(5), 2);
    EXPECT_EQ(machine.memoryCells().size(), kMemoryCells - 1);
    EXPECT_EQ(machine.call("more"), std::nullopt) << "the cell that 0 freed";
    const auto full = machine.call("more");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->message(),
              "t.hok line 6: the panel holds 65536 memory cells, and all of them are in use: memwrite a, 1");
}

TEST(ScriptMachine, ReadsTheDefinesOfButtonNames) {
    const ScriptRun run(mainRoutine(""), "#define = ;Pump // 1 \t(;3)\n#define = ; \t(;0)\n");
    ASSERT_EQ(run.outcome, "");
    using Define = std::pair<std::string, std::int32_t>;
    EXPECT_EQ(run.machine->defines(), (std::vector<Define>{{"Pump // 1", 3}, {"", 0}}));
}

}  // namespace
}  // namespace vun
