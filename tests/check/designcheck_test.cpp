// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "check/designcheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "preview/griddisplay.h"
#include "preview/panelpreview.h"
#include "render/randomdesign.h"

namespace vun {
namespace {

// A clean page: two named buttons side by side and one bargraph, all inside the default page.
std::unique_ptr<Design> cleanDesign() {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    design->project_path = "/p/start.vun";
    design->project_title = "start.vun";
    const struct {
        int x, y, key;
        const char* name;
    } kButtons[] = {{60, 40, 40, "pump"}, {160, 40, 41, "fan"}};
    for (const auto& wanted : kButtons) {
        ButtonRecord b = design->buttons[0];
        b.pos_x = wanted.x;
        b.pos_y = wanted.y;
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
    design->cur_button = 0;
    design->cur_bargraph = 0;
    return design;
}

ButtonRecord& button(Design& d, int slot) {
    return d.buttons[static_cast<std::size_t>(slot)];
}
void named(Design& d, const std::string& path) {
    d.project_path = path;
    d.project_title = path.substr(path.rfind('/') + 1);
}
BargraphRecord& bargraph(Design& d, int slot) {
    return d.bargraphs[static_cast<std::size_t>(slot)];
}

// A finding as the table states it: "rule severity object slot".
std::string brief(const CheckFinding& f) {
    std::ostringstream out;
    out << f.rule << ' ' << severityName(f.severity) << ' ' << objectName(f.object) << ' ' << f.slot;
    return out.str();
}

std::vector<std::string> briefs(const Design& design) {
    std::vector<std::string> out;
    for (const CheckFinding& f : checkDesign(design)) out.push_back(brief(f));
    return out;
}

struct Case {
    const char* what;
    std::function<void(Design&)> change;
    std::vector<std::string> expected;
};

const std::string k51(51, 'a');

const Case kCases[] = {
    {"clean", [](Design&) {}, {}},
    // off-page
    {"partly off the page", [](Design& d) { button(d, 1).pos_x = 20; }, {"off-page warning button 1"}},
    {"right edge on the last pixel", [](Design& d) { button(d, 2).pos_x = 279; }, {}},
    {"right edge past the page", [](Design& d) { button(d, 2).pos_x = 280; }, {"off-page warning button 2"}},
    {"wholly off the page", [](Design& d) { bargraph(d, 1).pos_x = 500; }, {"off-page error bargraph 1"}},
    // keys
    {"key 255", [](Design& d) { button(d, 2).key = 255; }, {}},
    {"key 256", [](Design& d) { button(d, 2).key = 256; }, {"key-range error button 2"}},
    {"key -1", [](Design& d) { button(d, 2).key = -1; }, {"key-range error button 2"}},
    {"key 0 with a name", [](Design& d) { button(d, 1).key = 0; }, {"key-range warning button 1"}},
    {"key 0 without a name, once",
     [](Design& d) {
         button(d, 1).key = 0;
         button(d, 1).name.clear();
     },
     {}},
    {"two drawn buttons with key 0",
     [](Design& d) {
         for (int s : {1, 2}) {
             button(d, s).key = 0;
             button(d, s).name.clear();
         }
     },
     {"key-duplicate error button 2"}},
    {"two key-0 buttons, one touch only",
     [](Design& d) {
         for (int s : {1, 2}) {
             button(d, s).key = 0;
             button(d, s).name.clear();
         }
         button(d, 2).style_form[0] = 0;
     },
     {}},
    {"same key", [](Design& d) { button(d, 2).key = 40; }, {"key-duplicate error button 2"}},
    {"key of another page",
     [](Design& d) {
         d.foreign.entries = {{"other.vun", "valve", 41}, {"", "", 40}};
         d.foreign.defines_count = 1;  // the entry past the count is the file's empty last triple
     },
     {"key-other-page warning button 2"}},
    // names
    {"no name", [](Design& d) { button(d, 1).name.clear(); }, {"name-missing warning button 1"}},
    {"same name", [](Design& d) { button(d, 2).name = "pump"; }, {"name-duplicate warning button 2"}},
    // bargraph names
    {"bargraph without a name",
     [](Design& d) { bargraph(d, 1).name.clear(); },
     {"bargraph-name error bargraph 1"}},
    {"blank in the name",
     [](Design& d) { bargraph(d, 1).name = "my level"; },
     {"bargraph-name error bargraph 1"}},
    {"name starting with a digit",
     [](Design& d) { bargraph(d, 1).name = "1st"; },
     {"bargraph-name error bargraph 1"}},
    {"the generator's prefix",
     [](Design& d) { bargraph(d, 1).name = "vun__tmp2"; },
     {"bargraph-name error bargraph 1"}},
    {"the page's label",
     [](Design& d) { bargraph(d, 1).name = "start"; },
     {"bargraph-name error bargraph 1"}},
    {"letters, digits and '_'", [](Design& d) { bargraph(d, 1).name = "_Level_2"; }, {}},
    {"two bargraphs of one name",
     [](Design& d) {
         BargraphRecord g = bargraph(d, 1);
         g.pos_y = 200;
         insertBargraph(d, g);
     },
     {"bargraph-name-duplicate error bargraph 2"}},
    // texts
    {"50 characters", [](Design& d) { button(d, 1).text[0] = std::string(50, 'a'); }, {}},
    {"51 characters", [](Design& d) { button(d, 1).text[0] = k51; }, {"text-too-long error button 1"}},
    {"50 encoded", [](Design& d) { button(d, 1).text[1] = std::string(42, 'a') + "\r\n"; }, {}},
    {"51 encoded",
     [](Design& d) { button(d, 1).text[1] = std::string(43, 'a') + "\r\n"; },
     {"text-too-long error button 1"}},
    {"the on text the same as the off text",
     [](Design& d) {
         button(d, 1).text = {k51, k51};
     },
     {"text-too-long error button 1"}},
    {"texts of a touch-only button are never written",
     [](Design& d) {
         button(d, 1).style_form[0] = 0;
         button(d, 1).text = {k51, "say \"hi\""};
     },
     {}},
    {"double quote", [](Design& d) { button(d, 1).text[1] = "say \"hi\""; }, {"text-quote error button 1"}},
    {"escape", [](Design& d) { button(d, 1).text[0] = "A[0d]B"; }, {"text-quote error button 1"}},
    {"brackets that are no escape", [](Design& d) { button(d, 1).text[0] = "[0G] [1] [ABC]"; }, {}},
    {"line feed alone", [](Design& d) { button(d, 1).text[0] = "A\nB"; }, {"text-quote error button 1"}},
    {"carriage return alone",
     [](Design& d) { button(d, 1).text[0] = "A\rB"; },
     {"text-quote error button 1"}},
    {"line break last", [](Design& d) { button(d, 1).text[1] = "A\r"; }, {"text-quote error button 1"}},
    {"tab", [](Design& d) { button(d, 1).text[0] = "A\tB"; }, {"text-quote error button 1"}},
    {"an off text and no on text",
     [](Design& d) { button(d, 1).text[1].clear(); },
     {"text-on-missing warning button 1"}},
    {"no texts at all",
     [](Design& d) {
         button(d, 1).text = {"", ""};
     },
     {}},
    {"no on text on a button that never switches",
     [](Design& d) {
         button(d, 1).text[1].clear();
         button(d, 1).key = 0;
         button(d, 1).name.clear();
     },
     {}},
    // colours
    {"white text on white",
     [](Design& d) { button(d, 1).textcolor[0] = 0xFFFFFF; },
     {"text-invisible warning button 1"}},
    {"same TFT colour",
     [](Design& d) { button(d, 2).textcolor[1] = 0xE0E0E0; },
     {"text-invisible warning button 2"}},
    {"grey on grey on the LCD",
     [](Design& d) {
         d.page.paneltyp = 0;
         button(d, 1).style_color2[0] = 0xC8C8C8;
         button(d, 1).textcolor[0] = 0x0000FF;
     },
     {"text-invisible warning button 1"}},
    {"no text", [](Design& d) { button(d, 1).text[0].clear(), button(d, 1).textcolor[0] = 0xFFFFFF; }, {}},
    {"the bitmap style draws no text",
     [](Design& d) {
         button(d, 1).style_form[0] = 20;
         button(d, 1).textcolor[0] = 0xFFFFFF;
     },
     {}},
    {"bitmap on its fill",
     [](Design& d) {
         d.page.last_bmp_filename = "lib.hob";
         d.bitmaps.count = 1;
         button(d, 1).bitmap[0] = 0;
     },
     {"text-invisible warning button 1"}},
    // bitmaps
    {"bitmap without a library",
     [](Design& d) {
         button(d, 1).bitmap_color = {0, 0};
         button(d, 1).bitmap = {3, 3};
     },
     {"bitmap-missing error button 1"}},
    {"bitmap past the library",
     [](Design& d) {
         d.page.last_bmp_filename = "lib.hob";
         d.bitmaps.count = 2;
         button(d, 1).bitmap_color = {0, 0};
         button(d, 1).bitmap = {1, 2};
     },
     {"bitmap-missing error button 1"}},
    // touch areas
    {"overlapping touch areas",
     [](Design& d) { button(d, 2).pos_x = 100; },
     {"touch-overlap warning button 2"}},
    {"touch areas sharing an edge", [](Design& d) { button(d, 2).pos_x = 140; }, {}},
    {"an overlap without a touch area",
     [](Design& d) {
         button(d, 2).pos_x = 100;
         button(d, 2).key = 0;
     },
     {"key-range warning button 2"}},
    // bargraph ranges
    {"max not above min",
     [](Design& d) { bargraph(d, 1).min = 36, bargraph(d, 1).test = 36; },
     {"bargraph-range error bargraph 1"}},
    {"multi 0", [](Design& d) { bargraph(d, 1).multi = 0; }, {"bargraph-range error bargraph 1"}},
    {"test above max", [](Design& d) { bargraph(d, 1).test = 37; }, {"bargraph-range error bargraph 1"}},
    {"test at max", [](Design& d) { bargraph(d, 1).test = 36; }, {}},
    // the page
    {"height 1025", [](Design& d) { d.page.res_y = 1025; }, {"page-size error page 0"}},
    {"a blank in the page's name",
     [](Design& d) { named(d, "/p/plant bad.vun"); },
     {"page-name error page 0"}},
    {"a comma in the page's name", [](Design& d) { named(d, "/p/a,b.vun"); }, {"page-name error page 0"}},
    {"a name the labels hold", [](Design& d) { named(d, "/p/Pump-2_ü.vun"); }, {}},
    {"a folder with a blank", [](Design& d) { named(d, "/my pages/pump.vun"); }, {}},
    {"an unnamed page", [](Design& d) { d.project_path = "*.vun", d.project_title.clear(); }, {}},
    {"grid off", [](Design& d) { d.page.grid_x = 1; }, {}},
    {"grid of half the page", [](Design& d) { d.page.grid_x = 160; }, {}},
    {"grid wider than half the page", [](Design& d) { d.page.grid_x = 161; }, {"page-size error page 0"}},
    {"grid 0", [](Design& d) { d.page.grid_y = 0; }, {"page-size error page 0"}},
    {"a damaged defines file",
     [](Design& d) {
         d.foreign.damage = {"line 3: the key \"x\" of Lamp is not a number; it was read as 0"};
     },
     {"defines-damaged warning page 0"}},
};

TEST(DesignCheck, FindsEachRulesMistakes) {
    for (const Case& c : kCases) {
        auto design = cleanDesign();
        c.change(*design);
        EXPECT_EQ(briefs(*design), c.expected) << c.what;
    }
}

TEST(DesignCheck, MessagesNameTheObjectBySlotKeyAndName) {
    auto design = cleanDesign();
    button(*design, 1).text[1] = std::string(57, 'x');
    button(*design, 2).name.clear();
    button(*design, 2).key = 40;
    bargraph(*design, 1).multi = -1;
    std::vector<std::string> messages;
    for (const CheckFinding& f : checkDesign(*design)) messages.push_back(f.message);
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "button 1 (key 40, pump): text of the on state is 57 characters; the panel's text "
                  "buffer holds 50",
                  "button 2 (key 40): has the same key as button 1 (key 40, pump): their routines share "
                  "labels",
                  "bargraph 1 (level): multi -1 is not above 0",
                  "button 2 (key 40): has a key but no name, so it gets no touch area",
              }));
    named(*design, "/p/plant bad.vun");
    EXPECT_EQ(
        checkDesign(*design).front().message,
        "page: the file name plant bad.vun gives the label \"plant bad\": a blank cannot stand in a panel "
        "label");
}

// The windows translate a finding from its pattern and values; the English of both is the message,
// and a value that holds a pattern's mark stays as it is.
TEST(DesignCheck, TheMessageIsThePatternFilledWithItsValues) {
    auto design = cleanDesign();
    button(*design, 2).name = "pump %1%2";
    button(*design, 2).key = 40;
    const CheckFinding f = checkDesign(*design).front();
    EXPECT_EQ(
        f.message,
        "button 2 (key 40, pump %1%2): has the same key as button 1 (key 40, pump): their routines share "
        "labels");
    EXPECT_EQ(englishText(f.label) + ": " + englishText(f.text), f.message);
    EXPECT_STREQ(f.text.pattern, "has the same key as button %1 (key %2, %3): their routines share labels");
    ASSERT_EQ(f.text.values.size(), 3u);
    EXPECT_EQ(f.text.values[2].text, "pump");
    EXPECT_FALSE(f.text.values[2].word) << "a name is not translated";
    named(*design, "/p/a,b.vun");
    const CheckFinding page = checkDesign(*design).front();
    ASSERT_EQ(page.text.values.size(), 3u);
    EXPECT_TRUE(page.text.values[2].word) << "the reader's fault is one of the check's words";
    EXPECT_EQ(page.text.values[2].text, "a comma cannot stand in a panel label");
}

TEST(DesignCheck, ErrorsComeFirstThenWarningsEachInSlotOrder) {
    auto design = cleanDesign();
    design->page.res_x = 60;                     // page error; both buttons reach past it
    bargraph(*design, 1).name = "9";             // bargraph error
    button(*design, 1).textcolor[0] = 0xFFFFFF;  // button warning
    EXPECT_EQ(briefs(*design), (std::vector<std::string>{
                                   "page-size error page 0",
                                   "off-page error button 2",
                                   "off-page error bargraph 1",
                                   "bargraph-name error bargraph 1",
                                   "off-page warning button 1",
                                   "text-invisible warning button 1",
                               }));
}

TEST(DesignCheck, SummaryCountsErrorsAndWarnings) {
    EXPECT_EQ(checkSummary({0, 0}), "");
    EXPECT_EQ(checkSummary({2, 1}), "2 errors, 1 warning");
    EXPECT_EQ(checkSummary({1, 0}), "1 error");
    EXPECT_EQ(checkSummary({0, 3}), "3 warnings");
}

TEST(DesignCheck, EveryFindingCarriesARuleOfTheHelp) {
    auto design = cleanDesign();
    for (const Case& c : kCases) c.change(*design);
    for (const CheckFinding& f : checkDesign(*design)) {
        bool listed = false;
        for (const CheckRule& rule : checkRules()) listed = listed || rule.name == f.rule;
        EXPECT_TRUE(listed) << f.rule;
    }
}

// Random pages under random names, some with mistakes: the check and the panel's reader agree, so
// a page without errors is built, and every one of its buttons switches, without a stop.
TEST(DesignCheck, APageWithoutErrorsRunsOnThePanel) {
    static const char kNameChars[] = "ab_Z9 ,-\"'.";
    std::mt19937 random(29);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int clean = 0;
    for (unsigned seed = 0; seed < 150; ++seed) {
        auto design = test::RandomDesign(seed, {}).make();
        std::string name;
        for (int n = pick(1, 6); n > 0; --n)
            name += kNameChars[pick(0, static_cast<int>(sizeof kNameChars) - 2)];
        named(*design, "/p/" + name + ".vun");
        std::vector<int> slots;
        for (const int slot : usedButtonSlots(*design)) slots.push_back(slot);
        if (!slots.empty() && pick(0, 3) == 0) button(*design, slots.front()).text[0] = "say \"hi\"";
        if (slots.size() > 1 && pick(0, 3) == 0)
            button(*design, slots.back()).key = button(*design, slots.front()).key;
        bool errors = false;
        for (const CheckFinding& f : checkDesign(*design))
            errors = errors || f.severity == CheckSeverity::Error;
        if (errors) continue;
        ++clean;
        test::GridDisplay display(design->page.res_x, design->page.res_y);
        PanelPreview preview(*design, previewPageName(design->project_path), display);
        ASSERT_EQ(preview.loadError(), std::nullopt)
            << name << " seed " << seed << ": " << preview.loadError()->message();
        ASSERT_EQ(preview.powerCycle(), std::nullopt) << name << " seed " << seed;
        for (const int slot : slots) {
            for (int tap = 0; tap < 2; ++tap) {
                const TapResult result = preview.pressKey(button(*design, slot).key);
                ASSERT_EQ(result.error, std::nullopt)
                    << name << " seed " << seed << ": " << result.error->message();
            }
        }
    }
    EXPECT_GT(clean, 20);
}

}  // namespace
}  // namespace vun
