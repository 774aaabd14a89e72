// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "model/panelcolor.h"

#include <gtest/gtest.h>

namespace vun {
namespace {

struct ColorCase {
    ColorRef in;
    int paneltyp;
    ColorRef drawn;
    int index;
};

// Channel bounds, the worked colours and the high byte on both panel types and beyond.
const ColorCase kCases[] = {
    {0x00000063, 1, 0x000000, 0},  // red 99 is level 0
    {0x00000064, 1, 0x000096, 1},  // red 100 is level 1
    {0x00000096, 1, 0x000096, 1},  // red 150
    {0x00000097, 1, 0x0000C8, 2},  // red 151
    {0x000000C8, 1, 0x0000C8, 2},  // red 200
    {0x000000C9, 1, 0x0000FF, 3},  // red 201
    {0x00808080, 1, 0x00969696, 21},
    {0x000000FF, 1, 0x0000FF, 3},
    {0x0000FF00, 1, 0x00FF00, 12},
    {0x00FF0000, 1, 0xFF0000, 48},
    {0x00FFFFFF, 1, 0xFFFFFF, 63},
    {0x00000000, 1, 0x000000, 0},
    {0x00C86400, 1, 0xC89600, 4 * 1 + 16 * 2},
    {static_cast<ColorRef>(0xFF0000FF), 1, 0x0000FF, 3},
    {-1, 1, 0xFFFFFF, 63},
    {0x000000FF, 0, 0xC8C8C8, 2},
    {0x00FF0000, 0, 0xC8C8C8, 2},
    {0x00FEFEFE, 0, 0xC8C8C8, 2},
    {0x00000000, 0, 0x000000, 0},
    {0x00FFFFFF, 0, 0xFFFFFF, 1},
    {static_cast<ColorRef>(0x7F000000), 0, 0x000000, 0},
    {static_cast<ColorRef>(0x12FFFFFF), 0, 0xFFFFFF, 1},
    {static_cast<ColorRef>(0x12345678), 2, static_cast<ColorRef>(0x12345678), 0},
    {0x00808080, -1, 0x00808080, 0},
};

TEST(PanelColor, QuantisesEachPanelType) {
    for (const ColorCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "colour 0x" << c.in << " paneltyp " << c.paneltyp);
        EXPECT_EQ(PanelColor(c.in, c.paneltyp), c.drawn);
        EXPECT_EQ(PanelColorIndex(c.in, c.paneltyp), c.index);
    }
}

// The drawn colour of any colour is the panel colour whose number the scripts carry for it.
TEST(PanelColor, DrawnColourHasTheSameNumber) {
    for (int paneltyp : {0, 1}) {
        for (int v = 0; v < 256; v += 3) {
            const ColorRef c = v | ((255 - v) << 8) | ((v * 7 % 256) << 16);
            EXPECT_EQ(PanelColorIndex(PanelColor(c, paneltyp), paneltyp), PanelColorIndex(c, paneltyp)) << c;
            EXPECT_EQ(PanelColor(PanelColor(c, paneltyp), paneltyp), PanelColor(c, paneltyp)) << c;
        }
    }
}

}  // namespace
}  // namespace vun
