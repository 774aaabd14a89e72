// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <cstdio>
#include <cstdlib>

#include "files/projectfile.h"
#include "fuzzdesign.h"

// Whatever the reader makes of the bytes is written, read back and written again: the two texts
// must be the same, or a save and a load of it would change the design.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vun::Design& design = vun::fuzz::freshDesign();
    if (!vun::readProjectText(design, vun::fuzz::inputText(data, size)).ok()) return 0;
    const std::string first = vun::projectFileText(design);
    vun::Design& again = vun::fuzz::freshDesign();
    if (!vun::readProjectText(again, first).ok()) {
        std::fprintf(stderr, "the written project file is refused\n");
        std::abort();
    }
    if (vun::projectFileText(again) != first) {
        std::fprintf(stderr, "a second save writes another text\n");
        std::abort();
    }
    return 0;
}
