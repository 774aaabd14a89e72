// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/definesfile.h"
#include "codegen/scriptgenerator.h"
#include "codegen/variablefiles.h"
#include "files/projectfile.h"
#include "fuzzdesign.h"

// The script generator on any design the reader makes: every text a save would write, built in
// memory only.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vun::Design& design = vun::fuzz::freshDesign();
    if (!vun::readProjectText(design, vun::fuzz::inputText(data, size)).ok()) return 0;
    design.project_path = "/panel/start.vun";
    design.project_title = "start.vun";
    vun::fuzz::keep(vun::pageDefinesText(design).size() +
                    vun::definesFileText(design, design.foreign).size() +
                    vun::pageScriptText(design, vun::pageName(design.project_path)).size());
    return 0;
}
