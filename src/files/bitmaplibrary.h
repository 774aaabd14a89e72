// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/atomicfile.h"
#include "model/design.h"

namespace vun {

// The longest lines of a library: a number and a bitmap's name; a longer one continues as the next.
inline constexpr std::size_t kBitmapNumberLine = 49;
inline constexpr std::size_t kBitmapNameLine = 299;
// The largest library the store can take: the count line, then for every entry its four lines, its
// data bytes and the rest of the line after them.
inline constexpr std::size_t kLargestBitmapLibrary =
    (kBitmapNumberLine + 1) + kBitmapEntries * ((kBitmapNameLine + 1) + 3 * (kBitmapNumberLine + 1) +
                                                kBitmapData + (kBitmapNumberLine + 1));
// A library written in text mode holds each line feed as CR LF, data bytes included: at most twice
// the bytes of the largest library. A larger file is refused unread.
inline constexpr std::size_t kLargestBitmapLibraryFile = 2 * kLargestBitmapLibrary;

// Reads a bitmap library file into `library`. Entries and data bytes that the file does not reach
// keep what an earlier library left there. A file that cannot be opened leaves the library as it was.
std::optional<FileError> readBitmapLibrary(BitmapLibrary& library, const std::string& path);

// Reads the bytes of a bitmap library file into `library`.
void readBitmapLibraryBytes(BitmapLibrary& library, std::string_view bytes);

// Bytes per stored row of a bitmap `width` pixels wide.
int bitmapRowBytes(int width);

// True when pixel `x` of stored row `row` (0 = bottom row) is painted: its bit is 0. Pixels whose
// byte lies outside the entry's store, or past the end of the file it came from, are not painted.
bool bitmapPixelPainted(const BitmapEntry& entry, int x, int row);

}  // namespace vun
