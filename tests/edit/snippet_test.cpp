// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/snippet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "edit/editfixture.h"

namespace vun::test {
namespace {

using KeyChanges = std::vector<std::pair<int, int>>;
using NameChanges = std::vector<std::pair<std::string, std::string>>;

class SnippetTest : public EditTest {
protected:
    // A button of this page with `key` and `name`, unselected.
    int addNamed(int x, int y, int key, const std::string& name) {
        const int slot = addButton(x, y, 40, 20, key);
        button(slot).name = name;
        return slot;
    }
    void addForeign(int key, const std::string& name) {
        design().foreign.entries.push_back({"other", name, key});
        design().foreign.defines_count = static_cast<int>(design().foreign.entries.size());
    }
    // A snippet of buttons (x, key, name) at y 100, 40 × 20, on the default page.
    static Snippet buttonsSnippet(const std::vector<std::tuple<int, int, std::string>>& buttons) {
        Snippet snippet;
        for (const auto& [x, key, name] : buttons) {
            ButtonRecord b;
            b.pos_x = x;
            b.pos_y = 100;
            b.size_x = 40;
            b.size_y = 20;
            b.key = key;
            b.name = name;
            snippet.buttons.push_back(b);
        }
        return snippet;
    }
};

TEST_F(SnippetTest, TheClipboardTextIsAProjectOfJustTheSelectedObjects) {
    addNamed(50, 50, 41, "start");
    addNamed(100, 50, 42, "stop");
    addNamed(150, 50, 43, "reset");
    button(3).text = {"Reset\r\nall", "on"};
    addBargraph(100, 150, 72, 20);
    bargraph(1).name = "level";
    design().page.grid_x = 10;
    const std::string text = snippetText(design(), SelectedObjects{{1, 3}, {1}});
    EXPECT_EQ(text.rfind("HoK-VUN-V1.00\n", 0), 0u);
    EXPECT_NE(text.find("lastbutton:3\n"), std::string::npos);
    EXPECT_NE(text.find("grid_x:10\n"), std::string::npos);

    const std::optional<Snippet> read = readSnippet(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->page, design().page);
    ASSERT_EQ(read->buttons.size(), 2u);
    EXPECT_EQ(read->buttons[0], button(1));
    EXPECT_EQ(read->buttons[1], button(3));
    ASSERT_EQ(read->bargraphs.size(), 1u);
    EXPECT_EQ(read->bargraphs[0], bargraph(1));
}

TEST_F(SnippetTest, TextThatHoldsNoObjectsIsNoSnippet) {
    for (const char* text : {"", "start", "HoK-VUN-V0.99\nlastbutton:2\n", "HoK-VUN-V1.00\nlastbutton:1\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readSnippet(text).has_value());
    }
}

TEST_F(SnippetTest, APastedButtonKeepsAFreeKeyAndOtherwiseTakesTheLowestFreeOne) {
    struct Case {
        const char* what;
        int key;
        bool on_page, in_folder;
        int want;
    };
    // This page holds keys 1 and 2 and the folder's other page key 3.
    const Case cases[] = {
        {"free key", 50, false, false, 50},
        {"key of this page", 50, true, false, 4},
        {"key of another page of the folder", 50, false, true, 4},
        {"key 0 used", 0, true, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        initDesign(design());
        design().foreign = {};
        addNamed(20, 20, 1, "");
        addNamed(20, 60, 2, "");
        addForeign(3, "");
        if (c.on_page) addNamed(20, 100, c.key, "");
        if (c.in_folder) addForeign(c.key, "");
        const PastePlan plan = planPaste(design(), buttonsSnippet({{200, c.key, ""}}));
        ASSERT_EQ(plan.status, PastePlan::Status::Ok);
        EXPECT_EQ(plan.buttons.at(0).key, c.want);
        EXPECT_EQ(plan.keys, (c.want == c.key ? KeyChanges{} : KeyChanges{{c.key, c.want}}));
    }
}

TEST_F(SnippetTest, KeysAndNamesInUseChangeInTheObjectsOrder) {
    addNamed(20, 20, 12, "pump");
    addNamed(20, 60, 13, "pump_2");
    addForeign(41, "valve");
    addBargraph(200, 200, 72, 20);
    bargraph(1).name = "bar_1";
    Snippet snippet =
        buttonsSnippet({{100, 12, "pump"}, {150, 13, "valve"}, {200, 90, "new"}, {250, 91, ""}});
    BargraphRecord g = bargraph(1);
    g.pos_y = 150;
    snippet.bargraphs.push_back(g);
    const PastePlan plan = planPaste(design(), snippet);
    ASSERT_EQ(plan.status, PastePlan::Status::Ok);
    EXPECT_EQ(plan.keys, (KeyChanges{{12, 1}, {13, 2}}));
    EXPECT_EQ(plan.names, (NameChanges{{"pump", "pump_3"}, {"valve", "valve_2"}, {"bar_1", "bar_2"}}));
    EXPECT_EQ(plan.buttons[3].name, "") << "an empty name has nothing to share";
    EXPECT_EQ(plan.offset_steps, 0) << "nothing stands where they stood";
}

TEST_F(SnippetTest, APasteNeedsAFreeKeyAndAFreeSlotForEveryObject) {
    for (int key = 1; key <= 255; ++key) addNamed(20, 20, key, "");
    EXPECT_EQ(planPaste(design(), buttonsSnippet({{100, 256, ""}})).status, PastePlan::Status::Ok)
        << "a key beyond the panel's range is kept when free";
    const PastePlan full = planPaste(design(), buttonsSnippet({{100, 7, ""}}));
    EXPECT_EQ(full.status, PastePlan::Status::Ok);
    EXPECT_EQ(full.buttons.at(0).key, 7) << "with every key taken the key stays, and the note says so";
    EXPECT_EQ(full.double_keys, (std::vector<int>{7}));
    for (int i = 0; i < 41; ++i) addNamed(20, 20, 0, "");
    EXPECT_EQ(design().lastbutton, 297);
    const PastePlan plan =
        planPaste(design(), buttonsSnippet({{100, 300, ""}, {110, 301, ""}, {120, 302, ""}, {130, 303, ""}}));
    EXPECT_EQ(plan.status, PastePlan::Status::TooMany);
    EXPECT_EQ(plan.free_buttons, 3);
    EXPECT_TRUE(plan.buttons.empty());
    EXPECT_EQ(planPaste(design(), buttonsSnippet({{100, 300, ""}, {110, 301, ""}, {120, 302, ""}})).status,
              PastePlan::Status::Ok);
}

TEST_F(SnippetTest, EachPasteOntoTheSameObjectsLiesOneGridStepFurther) {
    addNamed(100, 100, 41, "a");
    addNamed(300, 100, 42, "b");
    const std::optional<Snippet> copied = readSnippet(snippetText(design(), SelectedObjects{{1, 2}, {}}));
    ASSERT_TRUE(copied.has_value());
    for (int paste = 1; paste <= 2; ++paste) {
        SCOPED_TRACE(paste);
        const PastePlan plan = planPaste(design(), *copied);
        EXPECT_EQ(plan.offset_steps, paste);
        applyPaste(design(), plan);
    }
    EXPECT_EQ(design().lastbutton, 7);
    EXPECT_EQ(button(5).pos_x, 140);
    EXPECT_EQ(button(5).pos_y, 140);
    EXPECT_EQ(button(6).pos_x, 299) << "moved back inside the page";
    EXPECT_EQ(button(6).name, "b_3");
    const SelectedObjects pasted = selectedObjects(design());
    EXPECT_EQ(pasted.buttons, (std::vector<int>{5, 6}));
    EXPECT_EQ(design().cur_button, 5);
}

TEST_F(SnippetTest, ObjectsOfALargerPageComeBackInsideThisOne) {
    Snippet snippet = buttonsSnippet({{600, 41, ""}});
    snippet.buttons[0].pos_y = 500;
    BargraphRecord g;
    g.pos_x = -30;
    g.pos_y = 10;
    g.size_x = 72;
    g.size_y = 20;
    snippet.bargraphs.push_back(g);
    const PastePlan plan = planPaste(design(), snippet);
    EXPECT_EQ(plan.buttons[0].pos_x, 299);
    EXPECT_EQ(plan.buttons[0].pos_y, 229);
    EXPECT_EQ(plan.bargraphs[0].pos_x, 36);
    EXPECT_EQ(plan.bargraphs[0].pos_y, 10);
}

}  // namespace
}  // namespace vun::test
