// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/projectfile.h"
#include "fuzzdesign.h"

// The project file reader on any bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vun::Design& design = vun::fuzz::freshDesign();
    vun::readProjectText(design, vun::fuzz::inputText(data, size));
    return 0;
}
