// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>

#include "files/projectfile.h"

namespace vun {
namespace {

// Makes reproducible random designs with the values that stress the file: extreme and negative
// numbers, Windows-1252 bytes, line breaks and long texts.
class RandomDesigns {
public:
    explicit RandomDesigns(unsigned seed) : m_rng(seed) {}

    std::unique_ptr<Design> next() {
        auto d = std::make_unique<Design>();
        initDesign(*d);
        d->page = {number(), number(), number(), number(), number(), number(), number(), name()};
        const int buttons = pick(0, 12) == 0 ? kSlots - 1 : pick(0, 20);
        const int bargraphs = pick(0, 12) == 0 ? kSlots - 1 : pick(0, 20);
        for (int s = 1; s <= buttons; ++s) insertButton(*d, button());
        for (int s = 1; s <= bargraphs; ++s) insertBargraph(*d, bargraph());
        for (ColorRef& c : d->user_color) c = number();
        return d;
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    int number() {
        switch (pick(0, 5)) {
            case 0:
                return INT_MIN;
            case 1:
                return INT_MAX;
            case 2:
                return pick(-1000, 1000);
            case 3:
                return pick(0, 0xFFFFFF);
            default:
                return pick(INT_MIN, INT_MAX);
        }
    }

    // Any byte a single-line field can hold: no line feed, no carriage return.
    std::string name() {
        std::string s(static_cast<std::size_t>(pick(0, 12)), ' ');
        for (char& c : s) {
            do c = static_cast<char>(pick(1, 255));
            while (c == '\n' || c == '\r');
        }
        return s;
    }

    // Button texts may hold line breaks; the bytes 2 and 3 stand for them in the file.
    std::string text() {
        const std::size_t length = pick(0, 20) == 0 ? 3000 : static_cast<std::size_t>(pick(0, 40));
        std::string s(length, ' ');
        for (char& c : s) {
            do c = static_cast<char>(pick(1, 255));
            while (c == '\x02' || c == '\x03');
        }
        if (pick(0, 1) == 0) s += "\r\nline two";
        return s;
    }

    ButtonRecord button() {
        ButtonRecord b;
        b.key = number();
        b.name = name();
        b.pos_x = number();
        b.pos_y = number();
        b.size_x = number();
        b.size_y = number();
        b.style_status = number();
        b.save_status = number();
        for (int e = 0; e < 2; ++e) {
            b.style_form[e] = number();
            b.style_color1[e] = number();
            b.style_color2[e] = number();
            b.bitmap[e] = number();
            b.bitmap_color[e] = number();
            b.textstyle[e] = number();
            b.textcolor[e] = number();
            b.textlinedistance[e] = number();
            b.text[e] = text();
        }
        return b;
    }

    BargraphRecord bargraph() {
        return {number(), number(), number(), number(), number(), number(), number(),
                number(), number(), number(), number(), number(), name()};
    }

    std::mt19937 m_rng;
};

TEST(ProjectRoundTrip, WriteReadWriteGivesTheSameBytes) {
    RandomDesigns designs(20261224);
    for (int i = 0; i < 60; ++i) {
        auto original = designs.next();
        const std::string first = projectFileText(*original);
        auto loaded = std::make_unique<Design>();
        initDesign(*loaded);
        ASSERT_TRUE(readProjectText(*loaded, first).ok());
        const std::string second = projectFileText(*loaded);
        ASSERT_EQ(first.size(), second.size()) << "design " << i;
        ASSERT_TRUE(first == second) << "design " << i;
        EXPECT_EQ(loaded->lastbutton, original->lastbutton);
        for (int s = 1; s < original->lastbutton; ++s) {
            EXPECT_EQ(loaded->buttons[s].text, original->buttons[s].text);
            EXPECT_EQ(loaded->buttons[s].name, original->buttons[s].name);
        }
    }
}

}  // namespace
}  // namespace vun
