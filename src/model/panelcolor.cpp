// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "model/panelcolor.h"

#include <cstdint>

namespace vun {

namespace {

constexpr int kLevelValue[4] = {0, 150, 200, 255};

struct Channels {
    int red;
    int green;
    int blue;
};

Channels channelsOf(ColorRef c) {
    const auto u = static_cast<std::uint32_t>(c);
    return {static_cast<int>(u & 0xFFu), static_cast<int>((u >> 8) & 0xFFu),
            static_cast<int>((u >> 16) & 0xFFu)};
}

// The LCD shows black and white only for exact black and white; every other colour is grey.
int lcdShade(const Channels& ch) {
    if (ch.red == 0 && ch.green == 0 && ch.blue == 0) return 0;
    if (ch.red == 255 && ch.green == 255 && ch.blue == 255) return 1;
    return 2;
}

}  // namespace

int colorLevel(int channel) {
    if (channel <= 99) return 0;
    if (channel <= 150) return 1;
    if (channel <= 200) return 2;
    return 3;
}

ColorRef PanelColor(ColorRef c, int paneltyp) {
    const Channels ch = channelsOf(c);
    if (paneltyp == kPanelTypeLcd) {
        constexpr ColorRef kShades[3] = {0x000000, 0xFFFFFF, 0xC8C8C8};
        return kShades[lcdShade(ch)];
    }
    if (paneltyp == kPanelTypeTft) {
        return kLevelValue[colorLevel(ch.red)] | (kLevelValue[colorLevel(ch.green)] << 8) |
               (kLevelValue[colorLevel(ch.blue)] << 16);
    }
    return c;
}

int PanelColorIndex(ColorRef c, int paneltyp) {
    const Channels ch = channelsOf(c);
    if (paneltyp == kPanelTypeLcd) return lcdShade(ch);
    if (paneltyp == kPanelTypeTft)
        return colorLevel(ch.red) + 4 * colorLevel(ch.green) + 16 * colorLevel(ch.blue);
    return 0;
}

}  // namespace vun
