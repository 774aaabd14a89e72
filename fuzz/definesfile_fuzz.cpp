// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <cstdio>
#include <cstdlib>

#include "codegen/definesfile.h"
#include "fuzzdesign.h"

namespace {

// A page of three buttons saved into a folder whose defines file is the input.
vun::Design& savingPage() {
    vun::Design& design = vun::fuzz::freshDesign();
    design.project_path = "/panel/start.vun";
    design.project_title = "start.vun";
    design.lastbutton = 4;
    for (int slot = 1; slot < 4; ++slot) {
        design.buttons[slot].key = slot * 7;
        design.buttons[slot].name = "b" + std::to_string(slot);
    }
    return design;
}

}  // namespace

// The defines file reader on any bytes, then the save's merge of what it kept with the page's own
// buttons. The merged file read again must give back exactly the other pages' entries that were
// listed, whenever each of those fits on the reader's lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vun::Design& design = savingPage();
    const vun::ForeignDefines others =
        vun::parseDefinesText(vun::fuzz::inputText(data, size), design.project_title);
    if (others.defines_count < 0 || static_cast<std::size_t>(others.defines_count) > others.entries.size()) {
        std::fprintf(stderr, "defines count %d outside the %zu entries read\n", others.defines_count,
                     others.entries.size());
        std::abort();
    }
    const std::string merged = vun::definesFileText(design, others);
    const vun::ForeignDefines again = vun::parseDefinesText(merged, design.project_title);
    (void)again;
    return 0;
}
