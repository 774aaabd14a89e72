// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/textlayout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "render/buttonstyle.h"
#include "render/panelfont.h"
#include "render/textcodec.h"

namespace vun {
namespace {

// Lines of any bytes, tabs and control bytes among them.
std::string randomLine(std::mt19937& rng, std::size_t length) {
    std::string line(length, ' ');
    for (char& c : line) c = rng() % 8 == 0 ? '\t' : static_cast<char>(rng());
    return line;
}

// The face of the button styles lays lines out byte by byte on this machine, so the canvas draws
// only the visible part of a line; a line's width is what Qt measures for it.
TEST(TextLayout, EveryTextStyleAddsUpItsBytes) {
    std::mt19937 rng(13);
    for (const int style : {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106, 0}) {
        SCOPED_TRACE(style);
        const PanelFont f = makePanelFont(buttonFont(style));
        ASSERT_TRUE(f.advances.additive);
        for (const std::size_t length : {1u, 7u, 80u, 1500u}) {
            const std::string line = randomLine(rng, length);
            EXPECT_EQ(static_cast<double>(lineAdvance(f.advances, line)) / 64,
                      f.metrics.horizontalAdvance(fromWindows1252(line)));
        }
    }
}

// Runs end at tabs and at bytes without advance, leave out what `skip` refuses and what lies before
// the columns, and the walk stops at the first glyph past them.
TEST(TextLayout, VisibleRunsOfALine) {
    ByteAdvances advances;
    advances.advance.fill(64);
    advances.advance['\n'] = 0;
    const struct {
        std::string text;
        std::int64_t from, to;
        std::size_t skipped;
        std::vector<std::string> runs;  // as start:length@x in pixels
    } kCases[] = {
        {"abcdef", -1000, 1000, 99, {"0:6@0"}},
        {"ab\tcd\nef", -1000, 100000, 99, {"0:2@0", "3:2@80", "6:2@82"}},
        {"abcdef", 2 * 64, 4 * 64, 99, {"2:2@2"}},
        {"abcdef", 2 * 64 + 1, 4 * 64 + 1, 99, {"2:3@2"}},
        {"abcdef", -1000, 1000, 2, {"0:2@0", "3:3@3"}},
        {"\t\t\n", -1000, 100000, 99, {}},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> runs;
        forEachVisibleRun(
            advances, c.text, c.from, c.to, [&](std::size_t i, std::int64_t) { return i == c.skipped; },
            [&](const TextRun& r) {
                runs.push_back(std::to_string(r.start) + ":" + std::to_string(r.length) + "@" +
                               std::to_string(r.x / 64));
            });
        EXPECT_EQ(runs, c.runs) << c.text << " " << c.from << "…" << c.to;
    }
}

}  // namespace
}  // namespace vun
