// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>

#include "diff/designdiff.h"

namespace vun {

// The gap between the two pages of a diff picture, and the outline of a changed object.
inline constexpr int kDiffGap = 16;
inline constexpr int kDiffOutline = 2;
inline constexpr ColorRef kDiffOldColor = 0x0000FF;  // red
inline constexpr ColorRef kDiffNewColor = 0x00C000;  // green

// The pages of `a` and `b` as the canvas draws them, side by side; each changed or removed object
// outlined in red on the left, each changed or added one in green on the right, just outside its
// rectangle and over everything; the page settings that changed written underneath.
QImage diffPicture(const Design& a, const Design& b, const DesignDiff& diff);

}  // namespace vun
