// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vun {

// How far each of the 256 bytes moves the pen in a font, when the font lays out a line as the sum
// of its bytes' advances with Qt's tab stops: then a line's width and the place of every glyph
// follow from its bytes alone, and a part of the line drawn at its place paints what the whole
// line paints there. Fonts that do not behave so are drawn line by line, whole.
struct ByteAdvances {
    bool additive = false;
    // In 1/64 pixel, the unit in which Qt places glyphs, so that sums stay exact.
    std::array<std::int64_t, 256> advance{};
};

// Qt's tab stops for a single line, in 1/64 pixel: every 80 pixels from the line's start.
inline constexpr std::int64_t kTabStop = 80 * 64;

// The width of a line in 1/64 pixel.
std::int64_t lineAdvance(const ByteAdvances& advances, std::string_view text);

// A run of bytes that draws together, at `x` (1/64 pixel from the line's start).
struct TextRun {
    std::size_t start = 0;
    std::size_t length = 0;
    std::int64_t x = 0;
};

// Calls `run` for the runs of `text` whose glyphs may reach into the columns from `from` up to
// `to` (1/64 pixel from the line's start), each as long as it can be: tabs and bytes without
// advance end a run and draw nothing themselves; `skip(index, x)` may leave out a glyph too. The
// walk stops at the first glyph past `to`, so what lies beyond the columns costs only its bytes.
template <typename Skip, typename Run>
void forEachVisibleRun(const ByteAdvances& advances, std::string_view text, std::int64_t from,
                       std::int64_t to, Skip&& skip, Run&& run) {
    TextRun current;
    auto flush = [&] {
        if (current.length > 0) run(current);
        current.length = 0;
    };
    std::int64_t pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\t') {
            flush();
            pen = (pen / kTabStop + 1) * kTabStop;
            continue;
        }
        const std::int64_t width = advances.advance[byte];
        if (pen >= to) break;
        if (width == 0 || pen + width <= from || skip(i, pen)) {
            flush();
        } else {
            if (current.length == 0) current = TextRun{i, 0, pen};
            ++current.length;
        }
        pen += width;
    }
    flush();
}

}  // namespace vun
