// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QGuiApplication>

#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzdesign.h"
#include "preview/scriptmachine.h"
#include "render/panelscreen.h"

namespace {

// An input is four script files, each after the first behind this line.
constexpr std::string_view kFileMark = "\n--- next file ---\n";
// The names of the files as a page's save writes them, in the panel's order.
const char* const kFileNames[] = {"vun__std__variable.hok", "start_.hok", "vun__std__object.hok",
                                  "start.hok"};
// Small bounds, so that every input runs in a moment however it loops.
constexpr vun::RunBounds kBounds{20'000, 400'000};
// The routines that one input may run, from its first labels.
constexpr int kMostCalls = 6;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// The panel's script reader and machine on four arbitrary files, drawing on the panel screen of a
// small page: power on, then the first labels' routines, each within the bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vun::PanelScreen pristine = [] {
        vun::Design& design = vun::fuzz::freshDesign();
        design.page.res_x = 96;
        design.page.res_y = 64;
        return vun::PanelScreen(design);
    }();
    std::string_view input = vun::fuzz::inputText(data, size);
    std::vector<vun::ScriptFile> files;
    for (const char* name : kFileNames) {
        const std::size_t mark = input.find(kFileMark);
        files.push_back({name, std::string(input.substr(0, mark))});
        input = mark == std::string_view::npos ? std::string_view() : input.substr(mark + kFileMark.size());
    }
    auto read = vun::ScriptProgram::read(std::move(files));
    auto* program = std::get_if<vun::ScriptProgram>(&read);
    if (program == nullptr) {
        vun::fuzz::keep(std::get<vun::ScriptError>(read).message().size());
        return 0;
    }
    vun::PanelScreen screen = pristine;
    vun::ScriptMachine machine(*program, screen, 1);
    machine.setBounds(kBounds);
    if (auto error = machine.powerOn()) {
        vun::fuzz::keep(error->message().size());
        return 0;
    }
    int calls = 0;
    for (const vun::ScriptLine& line : program->lines()) {
        if (line.op != vun::ScriptOp::Label || ++calls > kMostCalls) continue;
        if (auto error = machine.call(line.name)) vun::fuzz::keep(error->message().size());
        vun::fuzz::keep(machine.memoryCells().size() + machine.touchAreas().size());
    }
    return 0;
}
