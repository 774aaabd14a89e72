// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "diff/designdiff.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diff/difftext.h"
#include "files/projectfile.h"

namespace vun {
namespace {

// A page of three keyed, named buttons in a row and one bargraph.
std::unique_ptr<Design> threeButtons() {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    const struct {
        int x, key;
        const char* name;
    } kButtons[] = {{60, 40, "pump"}, {160, 41, "fan"}, {260, 42, "valve"}};
    for (const auto& wanted : kButtons) {
        ButtonRecord b = design->buttons[0];
        b.pos_x = wanted.x;
        b.pos_y = 40;
        b.key = wanted.key;
        b.name = wanted.name;
        b.text = {"Off", "On"};
        insertButton(*design, b);
    }
    BargraphRecord g = design->bargraphs[0];
    g.pos_y = 150;
    g.name = "level";
    applyBargraphExtent(g);
    insertBargraph(*design, g);
    return design;
}

std::vector<std::string> lineTexts(const Design& a, const Design& b) {
    std::vector<std::string> texts;
    for (const DiffLine& line : diffLines(diffDesigns(a, b), a, b)) texts.push_back(line.text);
    return texts;
}

void swapButtons(Design& d, int x, int y) {
    std::swap(d.buttons[static_cast<std::size_t>(x)], d.buttons[static_cast<std::size_t>(y)]);
}

struct DiffCase {
    const char* what;
    std::function<void(Design& a, Design& b)> change;
    std::vector<std::string> lines;
};

const DiffCase kCases[] = {
    {"a move",
     [](Design&, Design& b) { b.buttons[2].pos_x += 10; },
     {"button 2 (key 41 \"fan\"): pos 160,40 → 170,40"}},
    {"a text change, its line break escaped",
     [](Design&, Design& b) { b.buttons[1].text[0] = "Go\r\nnow \"\xe4\""; },
     {"button 1 (key 40 \"pump\"): text off \"Off\" → \"Go\\r\\nnow \\\"ä\\\"\""}},
    {"a delete in the middle leaves the later buttons alone",
     [](Design&, Design& b) { deleteButton(b, 2); },
     {"- button 2 (key 41 \"fan\")"}},
    {"an insert before others",
     [](Design& a, Design&) { deleteButton(a, 1); },
     {"+ button 1 (key 40 \"pump\")"}},
    {"two buttons swapping slots move one in the drawing order",
     [](Design&, Design& b) { swapButtons(b, 1, 2); },
     {"button 1 (key 40 \"pump\"): slot 1 → 2"}},
    {"the last button brought to the front",
     [](Design&, Design& b) {
         swapButtons(b, 2, 3);
         swapButtons(b, 1, 2);
     },
     {"button 3 (key 42 \"valve\"): slot 3 → 1"}},
    {"a key change of a button matched by its name",
     [](Design&, Design& b) { b.buttons[3].key = 50; },
     {"button 3 (key 42 \"valve\"): key 42 → 50"}},
    {"key and name changed together at one slot",
     [](Design&, Design& b) {
         b.buttons[3].key = 50;
         b.buttons[3].name = "stop";
     },
     {"button 3 (key 42 \"valve\"): key 42 → 50; name \"valve\" → \"stop\""}},
    {"a duplicate key, matched by slot",
     [](Design& a, Design& b) {
         for (Design* d : {&a, &b}) {
             d->buttons[2].key = 40;
             d->buttons[1].name = d->buttons[2].name = "";
         }
         b.buttons[2].size_y = 30;
         b.buttons[2].style_color1 = {0, 255};
     },
     {"button 2 (key 40 \"\"): size 80,40 → 80,30; style_color1 on 0 → 255"}},
    {"keys outside the drawn range fall back on the name",
     [](Design& a, Design& b) {
         for (Design* d : {&a, &b}) d->buttons[1].key = d->buttons[2].key = -1;
         swapButtons(b, 1, 2);
         b.buttons[1].textcolor[1] = 9;
     },
     {"button 1 (key -1 \"pump\"): slot 1 → 2", "button 2 (key -1 \"fan\"): textcolor on 0 → 9"}},
    {"page settings and user colours on one line",
     [](Design&, Design& b) {
         b.page.res_x = 400;
         b.page.last_bmp_filename = "lib.hob";
         b.user_color[3] = 7;
     },
     {"page: res_x 320 → 400; last_bmp_filename \"\" → \"lib.hob\"; user_color_3 16711935 → 7"}},
    {"a rename of a bargraph, matched by slot",
     [](Design&, Design& b) { b.bargraphs[1].name = "tank"; },
     {"bargraph 1 (level): name \"level\" → \"tank\""}},
    {"a bargraph added",
     [](Design&, Design& b) {
         BargraphRecord g = b.bargraphs[1];
         g.name = "flow";
         insertBargraph(b, g);
     },
     {"+ bargraph 2 (flow)"}},
};

TEST(DesignDiff, ListsEachChangeOnceInTheWordsOfItsFields) {
    for (const DiffCase& c : kCases) {
        SCOPED_TRACE(c.what);
        auto a = threeButtons();
        auto b = threeButtons();
        c.change(*a, *b);
        EXPECT_EQ(lineTexts(*a, *b), c.lines);
        EXPECT_FALSE(diffDesigns(*a, *b).same);
    }
}

TEST(DesignDiff, TheSameDesignReadFromLineFeedsOrCarriageReturnsIsTheSame) {
    const auto design = threeButtons();
    const std::string lf = projectFileText(*design);
    std::string crlf;
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    auto a = std::make_unique<Design>();
    auto b = std::make_unique<Design>();
    ASSERT_TRUE(readProjectText(*a, lf).ok());
    ASSERT_TRUE(readProjectText(*b, crlf).ok());
    const DesignDiff diff = diffDesigns(*a, *b);
    EXPECT_TRUE(diff.same);
    EXPECT_TRUE(diffLines(diff, *a, *b).empty());
    EXPECT_EQ(diffSummary(diff), "0 changed, 0 added, 0 removed");
}

TEST(DesignDiff, CountsThePageAsOneChangeAndKnowsTheSlotsOfEachSide) {
    auto a = threeButtons();
    auto b = threeButtons();
    b->page.grid_x = 10;
    b->page.grid_y = 10;
    deleteButton(*b, 1);
    b->buttons[2].text[1] = "Auf";  // valve, now at slot 2
    ButtonRecord stop = b->buttons[0];
    stop.key = 60;
    stop.name = "stop";
    insertButton(*b, stop);
    deleteBargraph(*b, 1);

    const DesignDiff diff = diffDesigns(*a, *b);
    EXPECT_EQ(diffSummary(diff), "2 changed, 1 added, 2 removed");
    ASSERT_EQ(diff.buttons.changed.size(), 1u);
    EXPECT_EQ(diff.buttons.changed[0].a, 3);
    EXPECT_EQ(diff.buttons.changed[0].b, 2);
    EXPECT_EQ(diff.buttons.changed[0].fields,
              (std::vector<FieldChange>{
                  {"text", OnOffPair<std::string>{"Off", "On"}, OnOffPair<std::string>{"Off", "Auf"}}}));
    const std::vector<DiffLine> lines = diffLines(diff, *a, *b);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "page: grid_x 20 → 10; grid_y 20 → 10");
    EXPECT_EQ(lines[2].text, "+ button 3 (key 60 \"stop\")");
    EXPECT_EQ((std::vector<int>{lines[2].a, lines[2].b, lines[3].a, lines[3].b}),
              (std::vector<int>{0, 3, 1, 0}));
    EXPECT_EQ(lines[4].object, DiffObject::Bargraph);
}

TEST(DesignText, ADeleteInTheMiddleRemovesOnlyTheBlockOfThatButton) {
    auto a = threeButtons();
    auto b = threeButtons();
    // Unkeyed and unnamed buttons come last, in slot order.
    for (Design* d : {a.get(), b.get()}) {
        ButtonRecord plain = d->buttons[0];
        plain.key = -1;
        plain.name = "";
        insertButton(*d, plain);
    }
    deleteButton(*b, 2);
    std::string expected = designText(*a);
    const std::string block = "\nbutton (key 41 \"fan\")\n";
    const std::size_t start = expected.find(block);
    ASSERT_NE(start, std::string::npos) << expected;
    expected.erase(start, expected.find("\n\n", start + 1) + 1 - start);
    EXPECT_EQ(designText(*b), expected);
    EXPECT_EQ(expected.find("_1"), std::string::npos);
    EXPECT_NE(expected.find("\n  text = [\"Off\", \"On\"]\n"), std::string::npos);
    EXPECT_LT(expected.find("key 42"), expected.find("key -1"));
}

}  // namespace
}  // namespace vun
