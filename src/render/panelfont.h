// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

// What working out a panel font finds: enough to make the same font again without measuring.
struct PanelFontMeasure {
    int pixel_size = 1;
    int stretch = 100;
    int ascent = 0;
    int descent = 0;
    ByteAdvances advances;
};

// Works out the font for `wanted`: the pixel size whose cell (ascent + descent) is the largest that
// fits the height, stretched until the average character width matches, without antialiasing.
PanelFontMeasure measurePanelFont(const FontDescription& wanted);
// The font for `wanted` as `measure` found it.
PanelFont panelFontFrom(const FontDescription& wanted, const PanelFontMeasure& measure);
// Works out and makes the font for `wanted`.
PanelFont makePanelFont(const FontDescription& wanted);

// Measures the bytes of `font` and checks that they add up and that the bytes without advance
// leave no ink.
ByteAdvances measureByteAdvances(const PanelFont& font);

// The file that a font is drawn from, as it stood when the font was measured.
struct FontFileStamp {
    std::string path;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const FontFileStamp&) const = default;
};

struct ListedFontFile;
// Has the font files that the system's font configuration chooses for the fonts `drawn` listed,
// one for each face and weight, each checked at the sizes that working out the fonts tries, once
// the run sets up the configuration (listFontFilesOnceConfigured).
void listPanelFontFiles(const std::vector<FontDescription>& drawn);
// The files listed so, each checked against the face that Qt drew from; waits for them. Nothing
// where the run did not set up the configuration or a face has no file.
std::vector<ListedFontFile> listedPanelFontFiles();

// One font of the process: its measure, the font made from it and the file it came from, when
// that is known.
struct StoredPanelFont {
    PanelFontMeasure measure;
    PanelFont font;
    std::optional<FontFileStamp> file;
};

// The panel fonts of the thread that draws with them, each worked out once there, or taken over
// from an earlier run (see PanelFontCacheFile); their addresses stay for the thread's life. Qt's
// fonts must not be shared between threads, so a thread that draws beside the program's own (the
// panel preview's) has fonts of its own.
std::map<FontDescription, StoredPanelFont>& panelFontStore();
// The stored font for `wanted`, worked out now when it is new.
const PanelFont& panelFontFor(const FontDescription& wanted);
// Forgets every font that this thread worked out, its measure and its glyphs, as a new run of the
// program starts, for tests and benchmarks; no surface may draw across it with a font it had.
void forgetPanelFonts();

// The fonts that a surface draws with: its thread's.
class FontCache {
public:
    const PanelFont& font(const FontDescription& wanted) { return panelFontFor(wanted); }
};

}  // namespace vun
