// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <span>

#include "dialogs/dialoglayout.h"

namespace vun {

// The ids of the button window's controls.
enum ButtonWindowId : int {
    kWidthPlus = 32772,
    kHeightMinus = 32773,
    kHeightPlus = 32774,
    kWidthMinus = 32775,
    kSizeX = 1073,
    kSizeY = 1074,
    kInsertButton = 1067,
    kDeleteButton = 32786,
    kKeyField = 1075,
    kKeyLabel = 1006,
    kNameLabel = 1007,
    kNameField = 1076,
    kStyle0 = 32782,
    kStyle1 = 32780,
    kStyle2 = 32781,
    kStyle3 = 32783,
    kStateButton = 32784,
    kStyle4 = 32787,
    kStyle5 = 32788,
    kBitmapField = 1079,
    kStyleLabel = 1008,
    kTextField = 1077,
    kTextStyle1 = 32789,
    kTextStyle2 = 32790,
    kTextStyle3 = 32791,
    kTextStyle4 = 32792,
    kTextStyle5 = 32793,
    kTextStyle6 = 32794,
    kLineDistance = 1082,
    kBold = 32795,
    kNormal = 32796,
    kStyle6 = 32797,
    kOnEqualsOff = 32798,
    kSaveOn = 32800,
    kSaveOff = 32801,
    kColorText = 32802,
    kColorFrame = 32803,
    kColorFill = 32804,
    kColorBitmap = 32805,
    kGetStyle = 32806,
    kApplySize = 32807,
    kApplyStyle = 32808,
    kStyleBitmap = 32799,
    kPositionX = 1100,
    kPositionY = 1101,
};

// The button window's template in tab order: client area 102 × 330 dialog units, the position row
// below the controls of old.
std::span<const ControlSpec> buttonWindowControls();
// What each of its controls does, in the context "vun::ButtonWindow".
std::span<const ControlTip> buttonWindowTips();

}  // namespace vun
