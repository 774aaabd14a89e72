// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "model/design.h"

namespace vun::test {

// What a seeded random design may hold.
struct RandomDesignRules {
    // Bargraphs kept clear of buttons, so that a tap never draws a button over one.
    bool bargraphs_apart = false;
    // On states in the frame styles 1 … 6 only, over off states that draw nothing beyond the button.
    bool covering_on_states = false;
};

// A page of up to a dozen buttons (unique keys, overlapping freely, every style the windows offer,
// panel colours or not, a small bitmap library) and up to four bargraphs that do not overlap each
// other, sized as the Bargraph window sizes them.
class RandomDesign {
public:
    RandomDesign(unsigned seed, RandomDesignRules rules) : m_random(seed), m_rules(rules) {}

    std::unique_ptr<Design> make() {
        auto design = std::make_unique<Design>();
        initDesign(*design);
        design->page.paneltyp = pick(0, 1);
        design->page.res_x = pick(160, 400);
        design->page.res_y = pick(120, 300);
        design->page.backcolor = color();
        for (int i = 0; i < 3; ++i) addBitmap(*design, i);
        const int buttons = pick(0, 12);
        std::vector<int> keys(255);
        for (int k = 0; k < 255; ++k) keys[static_cast<std::size_t>(k)] = k + 1;
        std::shuffle(keys.begin(), keys.end(), m_random);
        for (int i = 0; i < buttons; ++i) addButton(*design, keys[static_cast<std::size_t>(i)]);
        const int bargraphs = pick(0, 4);
        for (int i = 0; i < bargraphs; ++i) addBargraph(*design, i);
        return design;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    ColorRef color() { return static_cast<ColorRef>(pick(0, 0xFFFFFF)); }

    void addBitmap(Design& design, int number) {
        if (design.bitmaps.entries.empty()) design.bitmaps.entries.resize(kBitmapEntries);
        BitmapEntry& e = design.bitmaps.entries[static_cast<std::size_t>(number)];
        e.width = pick(1, 20);
        e.height = pick(1, 12);
        e.length = 1 + ((e.width - 1) / 8 + 1) * e.height;
        e.data.hold(static_cast<std::size_t>(e.length));
        for (int j = 0; j < e.length; ++j) e.data.set(static_cast<std::size_t>(j), pick(0, 255));
        design.bitmaps.count = std::max(design.bitmaps.count, number + 1);
    }

    std::string text(int most_lines) {
        static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-";
        std::string out;
        const int lines = pick(1, most_lines);
        for (int line = 0; line < lines; ++line) {
            if (line > 0) out += "\r\n";
            for (int n = pick(0, 7); n > 0; --n) out += kChars[pick(0, static_cast<int>(sizeof kChars) - 2)];
        }
        return out;
    }

    int frame(bool covering) {
        static const int kStyles[] = {1, 2, 3, 4, 5, 6, 20};
        return kStyles[pick(0, covering ? 5 : 6)];
    }

    void addButton(Design& design, int key) {
        ButtonRecord b = design.buttons[0];
        b.key = key;
        b.name = "b" + std::to_string(key);
        b.size_x = pick(12, 120);
        b.size_y = pick(12, 70);
        b.pos_x = pick(0, design.page.res_x);
        b.pos_y = pick(0, design.page.res_y);
        b.save_status = pick(0, 1);
        b.style_status = pick(0, 1);
        static const int kTextStyles[] = {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106, 0};
        for (int s = 0; s < 2; ++s) {
            b.style_form[s] = frame(s == 1 && m_rules.covering_on_states);
            b.style_color1[s] = color();
            b.style_color2[s] = color();
            b.textcolor[s] = color();
            b.bitmap_color[s] = color();
            b.textstyle[s] = kTextStyles[pick(0, 12)];
            b.textlinedistance[s] = pick(0, 22);
            // Lines of an off state that lie beyond the button stay when the on state is drawn.
            b.text[s] = text(s == 0 && m_rules.covering_on_states ? 1 : 3);
            const int bitmap = pick(-3, 2);
            const bool held = bitmap >= 0 && static_cast<std::size_t>(bitmap) < design.bitmaps.entries.size();
            const BitmapEntry e = held ? design.bitmaps.entries[static_cast<std::size_t>(bitmap)] : BitmapEntry{};
            // A bitmap inside its button, so that an on state covers the off state's.
            b.bitmap[s] = held && e.width < b.size_x - 6 && e.height < b.size_y - 6 ? bitmap : -1;
        }
        insertButton(design, b);
    }

    bool clear(const Design& design, int x1, int y1, int x2, int y2, bool of_buttons) const {
        auto apart = [&](int cx, int cy, int w, int h) {
            return x2 < cx - w / 2 - 1 || x1 > cx + w / 2 + 1 || y2 < cy - h / 2 - 1 || y1 > cy + h / 2 + 1;
        };
        for (const int r : usedBargraphSlots(design)) {
            const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(r)];
            // Room for the bar past an odd size.
            if (!apart(g.pos_x, g.pos_y, g.size_x + 2, g.size_y + 2)) return false;
        }
        if (!of_buttons) return true;
        for (const int r : usedButtonSlots(design)) {
            const ButtonRecord& b = design.buttons[static_cast<std::size_t>(r)];
            if (!apart(b.pos_x, b.pos_y, b.size_x, b.size_y)) return false;
        }
        return true;
    }

    void addBargraph(Design& design, int i) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            BargraphRecord g = design.bargraphs[0];
            g.name = "g" + std::to_string(i);
            g.style_form = pick(1, 2);
            g.min = pick(-5, 10);
            g.max = g.min + pick(1, 30);
            g.multi = pick(1, 4);
            g.size_set = pick(5, 24);
            g.test = pick(g.min, g.max);
            g.style_color1 = color();
            g.style_color2 = color();
            applyBargraphExtent(g);
            g.pos_x = pick(0, design.page.res_x);
            g.pos_y = pick(0, design.page.res_y);
            if (!clear(design, g.pos_x - g.size_x / 2, g.pos_y - g.size_y / 2, g.pos_x + g.size_x / 2,
                       g.pos_y + g.size_y / 2, m_rules.bargraphs_apart))
                continue;
            insertBargraph(design, g);
            return;
        }
    }

    std::mt19937 m_random;
    RandomDesignRules m_rules;
};

}  // namespace vun::test
