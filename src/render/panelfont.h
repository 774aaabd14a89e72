// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <map>

#include "render/drawsurface.h"
#include "render/textlayout.h"

namespace vun {

class GlyphInk;

// A Qt font made to the cell height and average character width of a panel font, with the
// metrics that centring a line needs.
struct PanelFont {
    QFont font;
    QFontMetricsF metrics;
    int ascent = 0;
    int descent = 0;
    ByteAdvances advances;
    // The glyphs' ink, for fonts whose lines add up from their glyphs; null for the others.
    GlyphInk* ink = nullptr;
};

// Makes the font for `wanted`: the pixel size whose cell (ascent + descent) is the largest that
// fits the height, stretched until the average character width matches, without antialiasing.
PanelFont makePanelFont(const FontDescription& wanted);

// Measures the bytes of `font` and checks that they add up and that the bytes without advance
// leave no ink.
ByteAdvances measureByteAdvances(const PanelFont& font);

// Keeps the fonts made so far; making one measures the face several times, drawing with it does not.
class FontCache {
public:
    const PanelFont& font(const FontDescription& wanted);

private:
    std::map<FontDescription, PanelFont> m_fonts;
};

}  // namespace vun
