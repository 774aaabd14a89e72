// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFont>

#include <array>
#include <cstdint>
#include <memory>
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
        Glyph& g = glyph(byte, phase);
        if (!g.known) rasterise(byte, phase);
        g.drawn = true;
        return std::span<const InkRun>(m_runs.data() + g.first, g.count);
    }

    // Takes the runs of a glyph rasterised in an earlier run of the program, unless it is known.
    void restore(unsigned char byte, int phase, std::span<const InkRun> runs);
    // Calls `glyph(byte, phase, runs)` for every glyph known so far, by byte and phase; or only
    // for those that this run of the program drew.
    template <typename Visit>
    void forEachKnown(Visit&& visit, bool drawn_only = false) const {
        for (std::size_t byte = 0; byte < m_glyphs.size(); ++byte) {
            if (!m_glyphs[byte]) continue;
            for (std::size_t phase = 0; phase < kPhases; ++phase) {
                const Glyph& g = (*m_glyphs[byte])[phase];
                if (g.known && (g.drawn || !drawn_only))
                    visit(static_cast<unsigned char>(byte), static_cast<int>(phase),
                          std::span<const InkRun>(m_runs.data() + g.first, g.count));
            }
        }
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
    static constexpr std::size_t kPhases = 64;
    // The glyph of `byte` at `phase`; the phases of a byte are made when it is first asked for, as
    // a page's texts use few of the 256.
    Glyph& glyph(unsigned char byte, int phase) {
        std::unique_ptr<std::array<Glyph, kPhases>>& row = m_glyphs[byte];
        if (!row) row = std::make_unique<std::array<Glyph, kPhases>>();
        return (*row)[static_cast<std::size_t>(phase)];
    }
    void rasterise(unsigned char byte, int phase);

    QFont m_font;
    int m_ascent;
    int m_reach;
    // By byte and phase, where its runs stand in m_runs.
    std::array<std::unique_ptr<std::array<Glyph, kPhases>>, 256> m_glyphs;
    std::vector<InkRun> m_runs;
    std::size_t m_known = 0;
};

// The ink of `font`, made once for each thread that draws (see panelFontStore): fonts are few and
// their glyphs are the same on every surface.
GlyphInk& glyphInkFor(const QFont& font, int ascent, int reach);
// Forgets the ink of every font (see forgetPanelFonts).
void forgetGlyphInk();

}  // namespace vun
