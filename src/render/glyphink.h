// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFont>

#include <cstdint>
#include <span>
#include <vector>

namespace vun {

// One horizontal stretch of a glyph's ink: row `dy` below the baseline (negative above it),
// columns x0 … x1 − 1 from the pixel that the pen stands in.
struct InkRun {
    std::int16_t dy;
    std::int16_t x0;
    std::int16_t x1;
};

// The pixels that each byte of a font inks, kept per sub-pixel phase of the pen (1/64 pixel) as
// Qt rasterises them, so that a line is drawn with plain stores: a glyph that Qt draws at pen
// position p inks the same pixels, moved by whole pixels, as it does at p's phase.
class GlyphInk {
public:
    // Glyphs ink no further than `reach` pixels beyond their advance and their cell.
    GlyphInk(const QFont& font, int ascent, int reach);

    // The runs of `byte` drawn with the pen at phase `phase` (0 … 63) of a whole pixel.
    std::span<const InkRun> runs(unsigned char byte, int phase) {
        Glyph& g = m_glyphs[(std::size_t{byte} << 6) | static_cast<std::size_t>(phase)];
        if (!g.known) rasterise(byte, phase);
        g.drawn = true;
        return std::span<const InkRun>(m_runs.data() + g.first, g.count);
    }

    // Takes the runs of a glyph rasterised in an earlier run of the program, unless it is known.
    void restore(unsigned char byte, int phase, std::span<const InkRun> runs);
    // Calls `glyph(byte, phase, runs)` for every glyph known so far, by byte and phase; or only
    // for those that this run of the program drew.
    template <typename Glyph>
    void forEachKnown(Glyph&& glyph, bool drawn_only = false) const {
        for (std::size_t i = 0; i < m_glyphs.size(); ++i)
            if (m_glyphs[i].known && (m_glyphs[i].drawn || !drawn_only))
                glyph(static_cast<unsigned char>(i >> 6), static_cast<int>(i & 63),
                      std::span<const InkRun>(m_runs.data() + m_glyphs[i].first, m_glyphs[i].count));
    }
    // How many glyphs are known.
    std::size_t known() const { return m_known; }

private:
    struct Glyph {
        bool known = false;
        bool drawn = false;  // by this run, not only restored
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    void rasterise(unsigned char byte, int phase);

    QFont m_font;
    int m_ascent;
    int m_reach;
    // By byte and phase, where its runs stand in m_runs.
    std::vector<Glyph> m_glyphs;
    std::vector<InkRun> m_runs;
    std::size_t m_known = 0;
};

// The ink of `font`, made once for each thread that draws (see panelFontStore): fonts are few and
// their glyphs are the same on every surface.
GlyphInk& glyphInkFor(const QFont& font, int ascent, int reach);
// Forgets the ink of every font (see forgetPanelFonts).
void forgetGlyphInk();

}  // namespace vun
