// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/bitmaplibrary.h"

#include <algorithm>
#include <cstdint>

#include "files/textparse.h"

namespace vun {

namespace {

// The library as a text-mode read on the system that wrote it sees it: every CR LF pair one LF,
// data bytes included, since that system's text-mode writes turned each data byte 10 into CR LF.
std::string textModeBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        out.push_back(bytes[i]);
    }
    return out;
}

}  // namespace

void readBitmapLibraryBytes(BitmapLibrary& library, std::string_view raw) {
    // Every read hands out a number that no read before it did.
    static std::uint64_t revisions = 0;
    library.revision = ++revisions;
    const std::string bytes = textModeBytes(raw);
    LineReader in(bytes);
    const int count = parseNumber(in.line(kBitmapNumberLine));
    // Records beyond the store are not read; the count says how many entries the store holds.
    library.count = std::clamp(count, 0, kBitmapEntries);
    if (library.entries.size() < static_cast<std::size_t>(kBitmapEntries))
        library.entries.resize(kBitmapEntries);
    for (int i = 0; i < library.count; ++i) {
        BitmapEntry& entry = library.entries[static_cast<std::size_t>(i)];
        entry.name = in.line(kBitmapNameLine);
        entry.height = parseNumber(in.line(kBitmapNumberLine));
        entry.width = parseNumber(in.line(kBitmapNumberLine));
        entry.length = parseNumber(in.line(kBitmapNumberLine));
        const std::int64_t bytes_in_record = std::int64_t{entry.length} + 1;
        const std::int64_t stored = std::clamp<std::int64_t>(bytes_in_record, 0, kBitmapData);
        entry.data.hold(static_cast<std::size_t>(stored));
        for (std::int64_t j = 0; j < stored; ++j) entry.data.set(static_cast<std::size_t>(j), in.byte());
        in.skip(bytes_in_record - stored);
        in.line(kBitmapNumberLine);
    }
}

std::optional<FileError> readBitmapLibrary(BitmapLibrary& library, const std::string& path) {
    std::string bytes;
    if (auto error = readWholeFile(path, bytes, kLargestBitmapLibraryFile)) return error;
    readBitmapLibraryBytes(library, bytes);
    return std::nullopt;
}

int bitmapRowBytes(int width) {
    return static_cast<int>((std::int64_t{width} - 1) / 8 + 1);
}

bool bitmapPixelPainted(const BitmapEntry& entry, int x, int row) {
    if (x < 0 || row < 0) return false;
    const std::int64_t index = 1 + std::int64_t{row} * bitmapRowBytes(entry.width) + x / 8;
    if (index < 0 || index >= kBitmapData) return false;
    const int value = entry.data[static_cast<std::size_t>(index)];
    if (value < 0) return false;
    return (value & (1 << (7 - x % 8))) == 0;
}

}  // namespace vun
