// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/design.h"

namespace vun::fuzz {

// The bytes of one fuzz input as text.
inline std::string_view inputText(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Keeps a result alive so that the work that made it is not optimised away.
inline void keep(std::size_t value) {
    asm volatile("" : : "r"(value));
}

// A design as the designer starts, for one input. The bitmap store is left out so that starting
// again costs little; the targets that draw lend it a library of their own.
inline Design& freshDesign() {
    static const Design pristine = [] {
        Design d;
        initDesign(d);
        d.bitmaps.entries.clear();
        return d;
    }();
    static Design design;
    design = pristine;
    return design;
}

// Empties the library entries that the last input filled, so that every input starts alike.
inline void forgetLibrary(BitmapLibrary& library, int filled) {
    for (int i = 0; i < filled && i < kBitmapEntries; ++i) library.entries[static_cast<std::size_t>(i)] = {};
    library.count = 0;
}

}  // namespace vun::fuzz
