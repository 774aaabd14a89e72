// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "model/design.h"

namespace vun {

// The panel colour numbers a panel type shows: 3 on the black-and-white LCD (`paneltyp` 0), 64 on
// the colour TFT (every other type).
int panelColorCount(int paneltyp);

// The colour that panel colour `number` shows: on the LCD 0 black, 1 white, 2 grey; on the TFT the
// levels of red, green and blue in bits 0-1, 2-3 and 4-5. Black for a number the panel lacks.
ColorRef panelNumberColor(int number, int paneltyp);

}  // namespace vun
