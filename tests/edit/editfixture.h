// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit/editresult.h"
#include "edit/styleclipboard.h"
#include "model/design.h"

namespace vun::test {

// The flags a result sets, in declaration order, so that a table can state them in one string.
inline std::string flagsOf(const EditResult& r) {
    const std::pair<bool, const char*> flags[] = {
        {r.consumed, "consumed"},
        {r.show_selection_window, "show_selection_window"},
        {r.show_button_window, "show_button_window"},
        {r.show_bargraph_window, "show_bargraph_window"},
        {r.hide_selection_window, "hide_selection_window"},
        {r.hide_button_window, "hide_button_window"},
        {r.hide_bargraph_window, "hide_bargraph_window"},
        {r.open_help, "open_help"},
    };
    std::string text;
    for (const auto& [set, name] : flags) {
        if (!set) continue;
        if (!text.empty()) text += ' ';
        text += name;
    }
    return text;
}

// A design on the default page (320 × 240, grid 20) with nothing selected, and a fresh clipboard.
class EditTest : public testing::Test {
protected:
    void SetUp() override { initDesign(design()); }

    Design& design() { return *m_design; }
    ButtonRecord& button(int slot) { return design().buttons[static_cast<std::size_t>(slot)]; }
    BargraphRecord& bargraph(int slot) { return design().bargraphs[static_cast<std::size_t>(slot)]; }

    // The template button at (x, y) with size w × h and `key`, inserted unselected; returns its slot.
    int addButton(int x, int y, int w = 80, int h = 40, int key = 40) {
        ButtonRecord b = design().buttons[0];
        b.pos_x = x;
        b.pos_y = y;
        b.size_x = w;
        b.size_y = h;
        b.key = key;
        EXPECT_TRUE(insertButton(design(), b));
        design().cur_button = 0;
        return design().lastbutton - 1;
    }

    int addBargraph(int x, int y, int w, int h) {
        BargraphRecord g = design().bargraphs[0];
        g.pos_x = x;
        g.pos_y = y;
        g.size_x = w;
        g.size_y = h;
        EXPECT_TRUE(insertBargraph(design(), g));
        design().cur_bargraph = 0;
        return design().lastbargraph - 1;
    }

    StyleClipboard clipboard;

private:
    std::unique_ptr<Design> m_design = std::make_unique<Design>();
};

}  // namespace vun::test
