// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/design.h"
#include "preview/scriptmachine.h"
#include "preview/scriptprogram.h"

namespace vun {

// The page's name in its labels for a project at `project_path`; "page" for a design not yet saved.
std::string previewPageName(const std::string& project_path);

// The script files that a save of the design writes and the panel reads, made in memory: the
// standard variable file, the page's defines, the object library and the page script.
std::vector<ScriptFile> previewScripts(const Design& design, const std::string& page_name);

// The scripts of `design` made and read as the preview runs them, or why they cannot be: plain
// work on the design alone, so that it may be done on a thread of its own.
std::variant<ScriptProgram, ScriptError> readPreviewScripts(const Design& design,
                                                            const std::string& page_name);

// What a tap or a key press did: the key that was found, the routine it ran, and the error that
// stopped the run.
struct TapResult {
    std::optional<std::int32_t> key;
    std::string routine;  // empty when the key has no routine for the state it switches to
    std::optional<ScriptError> error;
};

// A design's scripts running on a panel: page build-up, taps that switch latching buttons, bargraph
// values and power cycles. The latch is the host program's: the first tap of a key runs its on
// routine, the next its off routine, and so on; a key whose button saves its state starts from its
// memory cell.
class PanelPreview {
public:
    PanelPreview(const Design& design, const std::string& page_name, PanelDisplay& display);
    // The preview of the scripts `read` as readPreviewScripts read them for the same design.
    PanelPreview(const Design& design, const std::string& page_name, PanelDisplay& display,
                 std::variant<ScriptProgram, ScriptError> read);
    PanelPreview(const PanelPreview&) = delete;
    PanelPreview& operator=(const PanelPreview&) = delete;

    // The error of reading the scripts; nothing runs then.
    const std::optional<ScriptError>& loadError() const { return m_load_error; }
    // Power off and on: the variables as declared, then the build-up routine; the memory stays.
    std::optional<ScriptError> powerCycle();
    // Every memory cell to 0.
    void resetMemory();
    void setMemory(std::int32_t cell, std::int32_t value);

    TapResult tap(std::int32_t x, std::int32_t y);
    TapResult pressKey(std::int32_t key);
    // Sets bargraph variable `name` and runs its routine, if it has one.
    std::optional<ScriptError> setValue(std::string_view name, std::int32_t value);

    bool isOn(std::int32_t key) const;
    // The keys whose buttons keep their state in memory, and the cell of each.
    const std::set<std::int32_t>& savedKeys() const { return m_saved; }
    const std::string& pageName() const { return m_page; }
    // The machine, once the scripts were read.
    ScriptMachine* machine() { return m_machine.get(); }
    const ScriptMachine* machine() const { return m_machine.get(); }

private:
    std::string m_page;
    std::optional<ScriptProgram> m_program;
    std::optional<ScriptError> m_load_error;
    std::unique_ptr<ScriptMachine> m_machine;
    std::set<std::int32_t> m_saved;
    std::map<std::int32_t, bool> m_on;
};

}  // namespace vun
