// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/panelpalette.h"

#include <array>

namespace vun {

namespace {

constexpr std::array<ColorRef, 3> kLcdShades = {0x000000, 0xFFFFFF, 0xC8C8C8};
// The value drawn for each of the four colour levels of a TFT channel.
constexpr std::array<ColorRef, 4> kLevelValues = {0, 150, 200, 255};

}  // namespace

int panelColorCount(int paneltyp) {
    return paneltyp == kPanelTypeLcd ? static_cast<int>(kLcdShades.size()) : 64;
}

ColorRef panelNumberColor(int number, int paneltyp) {
    if (number < 0 || number >= panelColorCount(paneltyp)) return 0;
    if (paneltyp == kPanelTypeLcd) return kLcdShades[static_cast<std::size_t>(number)];
    const auto level = [&](int shift) {
        return kLevelValues[static_cast<std::size_t>((number >> shift) & 3)];
    };
    return level(0) | (level(2) << 8) | (level(4) << 16);
}

}  // namespace vun
