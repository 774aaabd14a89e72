// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/scriptprogram.h"

#include <gtest/gtest.h>

#include "preview/scriptfixture.h"

namespace vun {
namespace {

using test::ErrorCase;
using test::mainRoutine;
using test::ScriptRun;

// A line that is not the language as the pages write it stops the reading, with file, line and text.
TEST(ScriptProgram, RefusesLinesOutsideTheLanguage) {
    const ErrorCase cases[] = {
        {mainRoutine("\t foo 1"), "t.hok line 2: unknown command \"foo\": foo 1"},
        {mainRoutine("\t rectfill 1, 2, 3"),
         "t.hok line 2: rectfill takes 5 operands, not 3: rectfill 1, 2, 3"},
        {mainRoutine("\t touchclear 1"), "t.hok line 2: touchclear takes 0 operands, not 1: touchclear 1"},
        {mainRoutine("\t a = b + 1"),
         "t.hok line 2: a value is assigned as NAME = A, NAME = A - B or NAME = A * B: a = b + 1"},
        {mainRoutine("\t a = 99999999999"),
         "t.hok line 2: \"99999999999\" is not a number of the panel: a = 99999999999"},
        {mainRoutine("\t endif"), "t.hok line 2: endif without if: endif"},
        {mainRoutine("\t if a = 0"), "t.hok line 2: if without endif: if a = 0"},
        {mainRoutine("\t if a <= 0\n\t endif"),
         "t.hok line 2: a condition is \"if A < B\", \"if A > B\" or \"if A = B\": if a <= 0"},
        {mainRoutine("::main"), "t.hok line 2: label \"main\" is defined twice: ::main"},
        {mainRoutine("\t s = \"abc"), "t.hok line 2: a text without its closing quote: s = \"abc"},
    };
    for (const ErrorCase& c : cases) EXPECT_EQ(ScriptRun(c.script).outcome, c.message) << c.script;
}

// A message quotes 120 characters of a huge line or word at most, whether reading or running
// stops at it.
TEST(ScriptProgram, QuotesAtMostTheStartOfAHugeLine) {
    const std::string huge(4 << 20, 'x');
    const std::string start(kLongestQuote, 'x');
    const ErrorCase cases[] = {
        {mainRoutine("\t s = \"" + huge + "\" ; junk"),
         "t.hok line 2: a text is assigned alone: NAME = \"TEXT\": s = \"" + start.substr(5) + "\x85"},
        {mainRoutine("\t " + huge), "t.hok line 2: unknown command \"" + start + "\x85\": " + start + "\x85"},
        {mainRoutine("\t retjump " + huge),
         "t.hok line 2: label \"" + start + "\x85\" is not defined: retjump " + start.substr(8) + "\x85"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(ScriptRun(c.script).outcome, c.message) << c.script.substr(0, 20);
}

TEST(ScriptProgram, RefusesDeclarationsThatDoNotRead) {
    const ErrorCase cases[] = {
        {"defvar a = 1 \ndefvar a = 2 \n", "v.hok line 2: variable \"a\" is declared twice: defvar a = 2"},
        {"defvar  = 10\n", "v.hok line 1: a variable is declared \"defvar NAME = NUMBER\": defvar  = 10"},
        {"defvar my level = 10\n",
         "v.hok line 1: a variable is declared \"defvar NAME = NUMBER\": defvar my level = 10"},
        {"defstr t,-1 \n", "v.hok line 1: a text variable is declared \"defstr NAME,LENGTH\": defstr t,-1"},
        {"#define ;x 3\n", "v.hok line 1: a define is written \"#define = ;NAME \\t(;KEY)\": #define ;x 3"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(ScriptRun(mainRoutine(""), c.script).outcome, c.message) << c.script;
}

// Labels are found by name wherever they stand; a label line may carry a comment.
TEST(ScriptProgram, FindsLabelsAndQuotesLines) {
    auto read = ScriptProgram::read({{"a.hok", "// head\n\n::start  // *** Seitenaufbau ***\nreturn\n"},
                                     {"b.hok", "::vun__btn_0 \nreturn \n\n"}});
    ASSERT_TRUE(std::holds_alternative<ScriptProgram>(read));
    const ScriptProgram& program = std::get<ScriptProgram>(read);
    const auto start = program.label("start");
    ASSERT_TRUE(start);
    EXPECT_EQ(program.lines()[*start].number, 3);
    EXPECT_EQ(program.sourceText(program.lines()[*start]), "::start  // *** Seitenaufbau ***");
    const auto button = program.label("vun__btn_0");
    ASSERT_TRUE(button);
    EXPECT_EQ(program.lines()[*button].file, 1);
    EXPECT_FALSE(program.label("vun__btn_1"));
}

}  // namespace
}  // namespace vun
