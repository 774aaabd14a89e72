// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "model/design.h"

namespace vun {

// The colour that the canvas draws for design colour `c` on a panel of type `paneltyp`
// (0 LCD, 1 TFT, anything else: unchanged).
ColorRef PanelColor(ColorRef c, int paneltyp);

// The panel colour number that the scripts carry for design colour `c`.
int PanelColorIndex(ColorRef c, int paneltyp);

// The colour level 0 … 3 of one channel value 0 … 255 on the TFT.
int colorLevel(int channel);

}  // namespace vun
