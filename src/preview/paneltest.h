// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "preview/panelpreview.h"

namespace vun {

// One line of a panel test: a step in the words of the preview's options, or an expectation.
struct PanelTestStep {
    enum class Kind {
        Tap,             // tap X,Y
        Key,             // key N
        Set,             // set NAME=VALUE
        Memory,          // memory CELL=VALUE
        PowerCycle,      // power-cycle
        Reset,           // reset: every cell to 0, then a power cycle
        ExpectCell,      // expect cell CELL = VALUE
        ExpectVariable,  // expect variable NAME = VALUE
        ExpectPixel,     // expect pixel X,Y = #RRGGBB
        ExpectPicture,   // expect picture FILE.png
    };
    Kind kind = Kind::Tap;
    int line = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::uint32_t color = 0;  // 0xRRGGBB
    std::string name;         // the variable, or the picture's file as written
    std::string value;        // the expected value of a variable, as written

    bool isExpectation() const { return kind >= Kind::ExpectCell; }
};

// The steps of a test file, or why it cannot be read: "line 3: tap takes X,Y". A line whose first
// word starts with '#' is a comment, and so is the rest of a line from a '#' that stands alone
// after a blank; empty lines count too.
std::variant<std::vector<PanelTestStep>, std::string> readPanelTest(std::string_view text);

// What a test needs from the screen, which the core does not draw: a pixel of the page as
// 0xRRGGBB (nothing off the page), and the comparison of the page with a picture file.
class PanelTestScreen {
public:
    virtual ~PanelTestScreen() = default;
    virtual std::optional<std::uint32_t> pixel(std::int32_t x, std::int32_t y) const = 0;
    // What the screen shows instead of picture `file` ("12 pixels differ …"), nothing when it is
    // equal; with `update`, writes the picture instead and reports nothing.
    virtual std::optional<std::string> comparePicture(const std::string& file, bool update) = 0;
};

// The outcome of a test: the expectations that failed, "line 4: expected cell 540 = 1, got 0",
// notes such as a tap beside every touch area, and the step that stopped the test (a script that
// stops, a key the page has no button for) with its line.
struct PanelTestReport {
    int expectations = 0;
    std::vector<std::string> failures;
    std::vector<std::string> notes;
    std::optional<std::string> stopped;
};

// Runs the steps on a preview whose page is built, each expectation checked where it stands.
PanelTestReport runPanelTest(const Design& design, PanelPreview& preview,
                             const std::vector<PanelTestStep>& steps, PanelTestScreen& screen, bool update);

// "#RRGGBB" of a colour 0xRRGGBB.
std::string hexColor(std::uint32_t color);

}  // namespace vun
