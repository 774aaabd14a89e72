// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/previewrunner.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

#include "render/panelscreen.h"

namespace vun {

// The page as it runs: the design it was built from, its screen and its machine, and the memory
// that a build carries over to the next.
struct PreviewRunner::Session {
    std::shared_ptr<const Design> design;
    std::unique_ptr<PanelScreen> screen;
    std::unique_ptr<PanelPreview> preview;
    std::map<std::int32_t, std::int32_t> memory;

    PreviewState run(const PreviewStep& step, const Options& options, const std::atomic<bool>& stop);
    std::optional<ScriptError> build(const PreviewStep& step, const Options& options,
                                     const std::atomic<bool>& stop);
    void record(PreviewState& state) const;
};

std::optional<ScriptError> PreviewRunner::Session::build(const PreviewStep& step, const Options& options,
                                                         const std::atomic<bool>& stop) {
    if (preview && preview->machine()) memory = preview->machine()->memoryCells();
    preview.reset();
    design = step.design;
    screen = std::make_unique<PanelScreen>(*design);
    preview = std::make_unique<PanelPreview>(*design, step.page_name, *screen);
    // Only what the page's buttons save survives a change of the design, so that cells a run
    // filled do not pile up from one edit to the next.
    std::map<std::int32_t, std::int32_t> kept;
    for (const std::int32_t key : preview->savedKeys()) {
        const auto found = memory.find(stateCell(key));
        if (found != memory.end()) kept.insert(*found);
    }
    memory = std::move(kept);
    ScriptMachine* machine = preview->machine();
    if (machine == nullptr) return preview->loadError();
    machine->setBounds(options.bounds);
    machine->setStop(&stop);
    if (options.trace) machine->setTrace(options.trace);
    for (const auto& [cell, value] : memory) machine->setMemory(cell, value);
    std::optional<ScriptError> error = preview->powerCycle();
    for (const auto& [name, value] : step.values) {
        if (error) break;
        if (machine->variable(name)) error = preview->setValue(name, value);
    }
    return error;
}

PreviewState PreviewRunner::Session::run(const PreviewStep& step, const Options& options,
                                         const std::atomic<bool>& stop) {
    PreviewState state;
    state.step = step;
    state.step.design.reset();
    using Kind = PreviewStep::Kind;
    if (step.kind == Kind::Build) {
        state.error = build(step, options, stop);
    } else if (!preview) {
        // Nothing was built yet.
    } else if (step.kind == Kind::PowerCycle) {
        state.error = preview->powerCycle();
    } else if (step.kind == Kind::Reset) {
        memory.clear();
        preview->resetMemory();
        state.error = preview->powerCycle();
    } else if (step.kind == Kind::Tap) {
        state.tap = preview->tap(step.x, step.y);
        state.tapped_on = state.tap.key && preview->isOn(*state.tap.key);
        state.error = state.tap.error;
    } else if (step.kind == Kind::SetValue) {
        state.error = preview->setValue(step.name, step.value);
    } else if (step.kind == Kind::SetMemory) {
        preview->setMemory(step.cell, step.value);
    }
    record(state);
    return state;
}

void PreviewRunner::Session::record(PreviewState& state) const {
    if (!screen) return;
    state.picture = screen->picture();
    const ScriptMachine* machine = preview->machine();
    if (machine == nullptr) return;
    for (const std::int32_t key : preview->savedKeys())
        state.saved_cells[stateCell(key)] = machine->memory(stateCell(key));
    for (const int slot : usedBargraphSlots(*design)) {
        const std::string& name = design->bargraphs[static_cast<std::size_t>(slot)].name;
        const ScriptValue* v = machine->variable(name);
        if (v != nullptr && !v->is_text) state.values[name] = v->number;
    }
}

PreviewRunner::PreviewRunner(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {
    // The thread measures no font that the program's thread knows already.
    for (const auto& [wanted, stored] : panelFontStore()) m_fonts.emplace_back(wanted, stored.measure);
    m_thread = std::thread([this] { work(); });
}

PreviewRunner::~PreviewRunner() {
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        m_stop.store(true);
    }
    m_wake.notify_all();
    m_thread.join();
}

bool PreviewRunner::supersedes(const PreviewStep& newer, const PreviewStep& older) {
    using Kind = PreviewStep::Kind;
    switch (newer.kind) {
        case Kind::Build:
            return older.kind == Kind::Build || older.kind == Kind::PowerCycle;
        case Kind::PowerCycle:
        case Kind::Reset:
            return older.kind == Kind::PowerCycle;
        case Kind::SetValue:
            return older.kind == Kind::SetValue && older.name == newer.name;
        case Kind::Tap:
        case Kind::SetMemory:
            break;
    }
    return false;
}

std::uint64_t PreviewRunner::ask(PreviewStep step) {
    using Kind = PreviewStep::Kind;
    const std::lock_guard lock(m_mutex);
    const std::uint64_t serial = ++m_serial;
    std::erase_if(m_queue, [&](const Queued& waiting) { return supersedes(step, waiting.step); });
    // A step that starts the page again cuts the run short, as switching the panel off would.
    const bool restarts =
        step.kind == Kind::Build || step.kind == Kind::PowerCycle || step.kind == Kind::Reset;
    if (m_running && (restarts || supersedes(step, m_running->step))) m_stop.store(true);
    m_queue.push_back(Queued{serial, std::move(step)});
    m_wake.notify_one();
    return serial;
}

bool PreviewRunner::busy() const {
    const std::lock_guard lock(m_mutex);
    return !m_queue.empty() || m_running.has_value();
}

void PreviewRunner::finish() {
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_running; });
    }
    deliver();
}

void PreviewRunner::deliver() {
    std::optional<PreviewState> state;
    {
        const std::lock_guard lock(m_mutex);
        m_posted = false;
        state.swap(m_finished);
    }
    if (state) emit stepDone(*state);
}

void PreviewRunner::work() {
    for (const auto& [wanted, measure] : m_fonts)
        panelFontStore().try_emplace(wanted,
                                     StoredPanelFont{measure, panelFontFrom(wanted, measure), std::nullopt});
    Session session;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_quit) break;
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = Queued{next.serial, next.step};
        m_running->step.design.reset();
        m_stop.store(false);
        lock.unlock();
        PreviewState state = session.run(next.step, m_options, m_stop);
        state.serial = next.serial;
        lock.lock();
        m_running.reset();
        if (!m_stop.load()) {
            m_finished = std::move(state);
            if (!m_posted) {
                m_posted = true;
                QMetaObject::invokeMethod(this, &PreviewRunner::deliver, Qt::QueuedConnection);
            }
        }
        m_idle.notify_all();
    }
    // The session goes on this thread, after the lock and before the thread's fonts.
}

}  // namespace vun
