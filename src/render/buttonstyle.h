// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <array>
#include <vector>

#include "render/drawsurface.h"

namespace vun {

// How one value of `style_form` frames a button: the outline pen, the insets of the rectangles
// drawn from the outside in, and the inset of the rectangle its text is centred in.
struct FrameStyle {
    enum class Outline { Dotted, FrameColor, None };
    Outline outline = Outline::FrameColor;
    ColorRef dotted_color = 0;  // for Outline::Dotted; fixed, never quantised
    int rectangles = 1;
    std::array<int, 3> insets{0, 0, 0};
    int text_inset = 0;
};

// The frame of `style_form`; values outside the table give the magenta dotted frame.
FrameStyle frameStyle(int style_form);

// The font of `textstyle`; values outside the table give the struck-out fallback.
FontDescription buttonFont(int textstyle);
// Every font that buttonFont gives, the fallback's included.
std::vector<FontDescription> everyButtonFont();

inline constexpr const char* kButtonFace = "courier new";

}  // namespace vun
