// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/design.h"
#include "preview/panelpreview.h"
#include "render/panelfont.h"

namespace vun {

// What the panel preview asks of the page that runs on the panel.
struct PreviewStep {
    enum class Kind {
        Build,       // the scripts of `design` read and the page built up, with `values` set after
        PowerCycle,  // the page built up again with the memory kept
        Reset,       // every memory cell to 0, then the page built up again
        Tap,         // a tap at page point (x, y)
        SetValue,    // bargraph variable `name` to `value`, running its routine
        SetMemory,   // memory cell `cell` to `value`
    };
    Kind kind = Kind::Build;
    std::shared_ptr<const Design> design;
    std::string page_name;
    std::map<std::string, int> values;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string name;
    std::int32_t value = 0;
    std::int32_t cell = 0;
};

// The page as a step left it: everything the preview window shows, handed over whole.
struct PreviewState {
    std::uint64_t serial = 0;  // of the step, counted from 1 in the order asked
    PreviewStep step;          // without its design
    QImage picture;
    std::optional<ScriptError> error;
    TapResult tap;
    bool tapped_on = false;
    // The memory cells of the buttons that save their state, and the bargraph variables that hold
    // a number.
    std::map<std::int32_t, std::int32_t> saved_cells;
    std::map<std::string, std::int32_t> values;
};

// Runs the page for the panel preview on a thread of its own, so that no script holds up the
// windows: each step is asked for at once and answered later, on the asking thread, with the
// page as it left it. A step that starts the page again (a build, a power cycle, a reset) stops
// the run in progress and takes the place of the waiting steps it makes pointless; a value set
// again does the same for that value; taps wait their turn. The thread owns the design copies,
// the machine and the screen; only the steps and the states pass between the threads.
class PreviewRunner : public QObject {
    Q_OBJECT

public:
    // What tests change: the bounds of each run, and a call before each line (on the thread).
    struct Options {
        RunBounds bounds;
        std::function<void(const ScriptLine&)> trace;
    };

    explicit PreviewRunner(QObject* parent = nullptr) : PreviewRunner(Options{}, parent) {}
    PreviewRunner(Options options, QObject* parent);
    ~PreviewRunner() override;

    // Queues `step`; returns its serial at once.
    std::uint64_t ask(PreviewStep step);
    // True while a step waits or runs.
    bool busy() const;
    // Waits until every step asked for has run or given way, and hands over the last state now.
    void finish();

signals:
    // The state of the newest step that ran to its end; older finished states are not handed over.
    void stepDone(const vun::PreviewState& state);

private:
    struct Queued {
        std::uint64_t serial;
        PreviewStep step;
    };
    // What the thread alone touches.
    struct Session;

    void work();
    void deliver();
    // Whether `newer` makes `older`, waiting or running, pointless.
    static bool supersedes(const PreviewStep& newer, const PreviewStep& older);

    const Options m_options;
    // The fonts of the program's thread as measured so far, taken over by the runner's thread.
    std::vector<std::pair<FontDescription, PanelFontMeasure>> m_fonts;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Queued> m_queue;
    std::optional<Queued> m_running;  // the step that runs, without its design
    std::optional<PreviewState> m_finished;
    std::uint64_t m_serial = 0;
    bool m_quit = false;
    bool m_posted = false;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

}  // namespace vun
