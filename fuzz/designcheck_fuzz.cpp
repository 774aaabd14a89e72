// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "check/designcheck.h"
#include "files/projectfile.h"
#include "fuzzdesign.h"

// The design check on any design the reader makes, as the Check window and vun-cli check run it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vun::Design& design = vun::fuzz::freshDesign();
    if (!vun::readProjectText(design, vun::fuzz::inputText(data, size)).ok()) return 0;
    design.project_path = "/panel/start.vun";
    design.project_title = "start.vun";
    std::size_t bytes = 0;
    for (const vun::CheckFinding& f : vun::checkDesign(design)) bytes += f.message.size();
    vun::fuzz::keep(bytes);
    return 0;
}
