// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "check/designcheck.h"
#include "files/projectfile.h"
#include "fuzzdesign.h"
#include "preview/panelpreview.h"
#include "render/panelscreen.h"

namespace {

// Small bounds, so that every input runs in a moment however large its page.
constexpr vun::RunBounds kBounds{50'000, 4'000'000};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// The generator and the panel's machine together on any design the reader makes: a page that the
// check passes must be read by the panel's reader, and its build-up and every button run within
// the bounds or stop at one of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vun::Design& design = vun::fuzz::freshDesign();
    if (!vun::readProjectText(design, vun::fuzz::inputText(data, size)).ok()) return 0;
    design.project_path = "/panel/start.vun";
    design.project_title = "start.vun";
    for (const vun::CheckFinding& finding : vun::checkDesign(design)) {
        if (finding.severity == vun::CheckSeverity::Error) return 0;
    }
    vun::PanelScreen screen(design);
    vun::PanelPreview preview(design, "start", screen);
    if (const auto& error = preview.loadError()) {
        std::fprintf(stderr, "a page that the check passes does not build: %s\n", error->message().c_str());
        std::abort();
    }
    preview.machine()->setBounds(kBounds);
    if (auto error = preview.powerCycle()) vun::fuzz::keep(error->message().size());
    for (const int slot : vun::usedButtonSlots(design)) {
        const vun::TapResult tap = preview.pressKey(design.buttons[static_cast<std::size_t>(slot)].key);
        if (tap.error) vun::fuzz::keep(tap.error->message().size());
    }
    return 0;
}
