// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "files/bitmaplibrary.h"
#include "fuzzdesign.h"

namespace {

// The pixels where the rule meets its edges: the first and last rows and columns of the picture,
// the row and column on either side, the last row the store holds, and the ends of the int range.
void askEdgePixels(const vun::BitmapEntry& entry) {
    const std::int64_t h = entry.height;
    const std::int64_t w = entry.width;
    const std::int64_t store_rows =
        vun::kBitmapData / std::max<std::int64_t>(vun::bitmapRowBytes(entry.width), 1);
    const std::initializer_list<std::int64_t> rows = {
        -1, 0, 1, h - 2, h - 1, h, store_rows - 1, store_rows, INT32_MIN, INT32_MAX};
    unsigned painted = 0;
    for (const std::int64_t r : rows) {
        auto ask = [&](std::int64_t c) {
            const auto row = static_cast<int>(std::clamp<std::int64_t>(r, INT32_MIN, INT32_MAX));
            const auto column = static_cast<int>(std::clamp<std::int64_t>(c, INT32_MIN, INT32_MAX));
            painted += vun::bitmapPixelPainted(entry, column, row) ? 1u : 0u;
        };
        for (std::int64_t c = -1; c < std::min<std::int64_t>(w, 24); ++c) ask(c);
        for (std::int64_t c = w - 9; c <= w + 1; ++c) ask(c);
        ask(INT32_MIN);
        ask(INT32_MAX);
    }
    vun::fuzz::keep(painted);
}

}  // namespace

// The bitmap library reader on any bytes, then the pixel rule over every entry it filled.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vun::BitmapLibrary library;
    vun::readBitmapLibraryBytes(library, vun::fuzz::inputText(data, size));
    const int filled = library.count;
    for (int i = 0; i < filled; ++i) askEdgePixels(library.entries[static_cast<std::size_t>(i)]);
    vun::fuzz::forgetLibrary(library, filled);
    return 0;
}
