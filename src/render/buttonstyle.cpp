// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/buttonstyle.h"

#include <algorithm>
#include <iterator>

namespace vun {

namespace {

using Outline = FrameStyle::Outline;

struct FrameRow {
    int style_form;
    FrameStyle frame;
};

const FrameRow kFrames[] = {
    {0, {Outline::Dotted, 0xFFFF00, 1, {0, 0, 0}, 0}},
    {1, {Outline::Dotted, 0xFF0000, 1, {0, 0, 0}, 0}},
    {2, {Outline::FrameColor, 0, 1, {0, 0, 0}, 0}},
    {3, {Outline::FrameColor, 0, 2, {0, 1, 0}, 1}},
    {4, {Outline::FrameColor, 0, 3, {0, 1, 2}, 2}},
    {5, {Outline::FrameColor, 0, 2, {0, 2, 0}, 2}},
    {6, {Outline::FrameColor, 0, 3, {0, 2, 3}, 3}},
    {kBitmapOnlyStyle, {Outline::None, 0, 0, {0, 0, 0}, 0}},
};
const FrameStyle kOtherFrame{Outline::Dotted, 0xFF00FF, 1, {0, 0, 0}, 0};

struct FontRow {
    int textstyle;
    int height;
    int width;
    int weight;
};

// The six sizes, and the same sizes in bold as the styles plus 100.
const FontRow kFonts[] = {
    {1, 15, 6, kNormalWeight},  {2, 15, 7, kNormalWeight}, {3, 19, 9, kNormalWeight},
    {4, 20, 10, kNormalWeight}, {5, 24, 8, kNormalWeight}, {6, 37, 10, kNormalWeight},
    {101, 15, 6, kBoldWeight},  {102, 15, 7, kBoldWeight}, {103, 19, 9, kBoldWeight},
    {104, 20, 10, kBoldWeight}, {105, 24, 8, kBoldWeight}, {106, 37, 10, kBoldWeight},
};
const FontRow kOtherFont{0, 15, 8, kNormalWeight};

}  // namespace

FrameStyle frameStyle(int style_form) {
    const auto* row = std::find_if(std::begin(kFrames), std::end(kFrames),
                                   [&](const FrameRow& r) { return r.style_form == style_form; });
    return row == std::end(kFrames) ? kOtherFrame : row->frame;
}

FontDescription buttonFont(int textstyle) {
    const auto* row = std::find_if(std::begin(kFonts), std::end(kFonts),
                                   [&](const FontRow& r) { return r.textstyle == textstyle; });
    const bool known = row != std::end(kFonts);
    const FontRow& f = known ? *row : kOtherFont;
    return FontDescription{kButtonFace, f.height, f.width, f.weight, !known};
}

std::vector<FontDescription> everyButtonFont() {
    std::vector<FontDescription> fonts;
    for (const FontRow& row : kFonts) fonts.push_back(buttonFont(row.textstyle));
    fonts.push_back(
        FontDescription{kButtonFace, kOtherFont.height, kOtherFont.width, kOtherFont.weight, true});
    return fonts;
}

}  // namespace vun
