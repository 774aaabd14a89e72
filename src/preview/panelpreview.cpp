// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/panelpreview.h"

#include "codegen/buttonhandlers.h"
#include "codegen/objectlibrary.h"
#include "codegen/pageoutputs.h"
#include "codegen/scriptgenerator.h"
#include "codegen/variablefiles.h"

namespace vun {

std::string previewPageName(const std::string& project_path) {
    return project_path.empty() ? std::string("page") : pageName(project_path);
}

std::vector<ScriptFile> previewScripts(const Design& design, const std::string& page_name) {
    // Each text is moved into place: a list of them would be copied, and the page's is large.
    std::vector<ScriptFile> files;
    files.reserve(4);
    files.push_back(ScriptFile{kVariableFileName, std::string(variableFileText())});
    files.push_back(ScriptFile{page_name + "_.hok", pageDefinesText(design)});
    files.push_back(ScriptFile{kObjectLibraryName, std::string(objectLibraryText())});
    files.push_back(ScriptFile{page_name + ".hok", pageScriptText(design, page_name)});
    return files;
}

std::variant<ScriptProgram, ScriptError> readPreviewScripts(const Design& design,
                                                            const std::string& page_name) {
    // A text that the generator refuses would put lines of its own into the scripts.
    if (std::string refused = unwritableText(design); !refused.empty())
        return ScriptError{{}, 0, {}, std::move(refused)};
    return ScriptProgram::read(previewScripts(design, page_name));
}

PanelPreview::PanelPreview(const Design& design, const std::string& page_name, PanelDisplay& display)
    : PanelPreview(design, page_name, display, readPreviewScripts(design, page_name)) {}

PanelPreview::PanelPreview(const Design& design, const std::string& page_name, PanelDisplay& display,
                           std::variant<ScriptProgram, ScriptError> read)
    : m_page(page_name) {
    for (const int slot : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(slot)];
        if (savesState(b)) m_saved.insert(b.key);
    }
    if (auto* error = std::get_if<ScriptError>(&read)) {
        m_load_error = std::move(*error);
        return;
    }
    m_program.emplace(std::move(std::get<ScriptProgram>(read)));
    m_machine = std::make_unique<ScriptMachine>(*m_program, display, design.page.paneltyp);
}

std::optional<ScriptError> PanelPreview::powerCycle() {
    if (!m_machine) return m_load_error;
    m_on.clear();
    for (const std::int32_t key : m_saved) m_on[key] = m_machine->memory(stateCell(key)) > 0;
    if (auto error = m_machine->powerOn()) return error;
    return m_machine->call(m_page);
}

void PanelPreview::resetMemory() {
    if (m_machine) m_machine->clearMemory();
}

void PanelPreview::setMemory(std::int32_t cell, std::int32_t value) {
    if (m_machine) m_machine->setMemory(cell, value);
}

bool PanelPreview::isOn(std::int32_t key) const {
    const auto found = m_on.find(key);
    return found != m_on.end() && found->second;
}

TapResult PanelPreview::tap(std::int32_t x, std::int32_t y) {
    if (!m_machine) return TapResult{std::nullopt, {}, m_load_error};
    const std::optional<std::int32_t> key = m_machine->keyAt(x, y);
    if (!key) return TapResult{};
    return pressKey(*key);
}

TapResult PanelPreview::pressKey(std::int32_t key) {
    TapResult result{key, {}, std::nullopt};
    if (!m_machine) {
        result.error = m_load_error;
        return result;
    }
    const bool on = !isOn(key);
    m_on[key] = on;
    const std::string routine = m_page + (on ? "_btn_on_" : "_btn_off_") + std::to_string(key);
    if (!m_machine->program().label(routine)) return result;
    result.routine = routine;
    result.error = m_machine->call(routine);
    return result;
}

std::optional<ScriptError> PanelPreview::setValue(std::string_view name, std::int32_t value) {
    if (!m_machine) return m_load_error;
    if (!m_machine->setNumber(name, value))
        return ScriptError{{}, 0, {}, "the page has no number variable \"" + std::string(name) + "\""};
    if (!m_machine->program().label(name)) return std::nullopt;
    return m_machine->call(name);
}

}  // namespace vun
