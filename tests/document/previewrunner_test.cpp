// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/previewrunner.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "project/projectload.h"
#include "render/panelscreen.h"
#include "support/testfiles.h"

namespace vun {
namespace {

// Holds the runner's thread at the first line it runs until the test lets it go, and counts the
// lines that run after that.
class Gate {
public:
    void atLine() {
        std::unique_lock lock(m_mutex);
        if (!m_entered) {
            m_entered = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_open; });
            return;
        }
        ++m_lines_after;
    }
    void waitUntilEntered() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_entered; });
    }
    void open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int linesAfter() {
        const std::lock_guard lock(m_mutex);
        return m_lines_after;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
    int m_lines_after = 0;
};

// The example page: the pump (key 40) saves its state in cell 540.
std::shared_ptr<const Design> examplePage(const std::function<void(Design&)>& change = {}) {
    auto design = std::make_shared<Design>();
    initDesign(*design);
    EXPECT_TRUE(loadProject(*design, test::dataPath("../../examples/start.vun")).ok());
    if (change) change(*design);
    return design;
}

PreviewStep build(std::shared_ptr<const Design> design) {
    PreviewStep step;
    step.design = std::move(design);
    step.page_name = "start";
    return step;
}

PreviewStep tap(int x, int y) {
    PreviewStep step;
    step.kind = PreviewStep::Kind::Tap;
    step.x = x;
    step.y = y;
    return step;
}

// The states that a runner hands over, in order.
struct Handed {
    explicit Handed(PreviewRunner& runner) {
        QObject::connect(&runner, &PreviewRunner::stepDone,
                         [this](const PreviewState& s) { states.push_back(s); });
    }
    std::vector<PreviewState> states;
};

// The picture and the lines of a build made here, on the test's own thread.
struct Built {
    QImage picture;
    int lines = 0;
};
Built builtHere(const Design& design) {
    PanelScreen screen(design);
    PanelPreview preview(design, "start", screen);
    Built built;
    preview.machine()->setTrace([&](const ScriptLine&) { ++built.lines; });
    EXPECT_EQ(preview.powerCycle(), std::nullopt);
    built.picture = screen.picture();
    return built;
}

TEST(PreviewRunner, AsksAtOnceAndANewerBuildStopsTheOlderOne) {
    Gate gate;
    PreviewRunner runner(PreviewRunner::Options{{}, [&](const ScriptLine&) { gate.atLine(); }}, nullptr);
    Handed done(runner);
    const auto older = examplePage();
    const auto newer = examplePage([](Design& d) { d.buttons[1].pos_x += 40; });

    // The first build stands at its first line while the asking thread goes on.
    const std::uint64_t first = runner.ask(build(older));
    gate.waitUntilEntered();
    EXPECT_TRUE(runner.busy());
    const std::uint64_t second = runner.ask(build(newer));
    gate.open();
    runner.finish();

    ASSERT_EQ(done.states.size(), 1u);
    const PreviewState& state = done.states[0];
    EXPECT_EQ(state.serial, second);
    EXPECT_NE(state.serial, first);
    EXPECT_EQ(state.error, std::nullopt);
    // The older run stopped at the line it stood at: every line after that is the newer build's.
    const Built expected = builtHere(*newer);
    EXPECT_EQ(gate.linesAfter(), expected.lines);
    // Drawn on the runner's thread with fonts of its own, the page is the same to the pixel.
    EXPECT_EQ(state.picture, expected.picture);
    EXPECT_NE(state.picture, builtHere(*older).picture);
}

TEST(PreviewRunner, TapsWaitTheirTurnAndABuildKeepsOnlyTheCellsThatThePageSaves) {
    PreviewRunner runner;
    Handed done(runner);
    const auto page = examplePage();
    runner.ask(build(page));
    runner.ask(tap(59, 39));
    PreviewStep stray;
    stray.kind = PreviewStep::Kind::SetMemory;
    stray.cell = 9999;
    stray.value = 7;
    runner.ask(stray);
    runner.finish();
    EXPECT_EQ(done.states.back().step.kind, PreviewStep::Kind::SetMemory);
    EXPECT_EQ(done.states.back().saved_cells, (std::map<std::int32_t, std::int32_t>{{540, 1}}));

    // The same page again keeps the pump's cell; a page whose pump saves nothing drops it, so
    // that the page after that starts from 0.
    runner.ask(build(page));
    runner.finish();
    EXPECT_EQ(done.states.back().saved_cells.at(540), 1);
    runner.ask(build(examplePage([](Design& d) { d.buttons[1].key = 43; })));
    runner.finish();
    runner.ask(build(page));
    runner.finish();
    EXPECT_EQ(done.states.back().saved_cells.at(540), 0);
    EXPECT_EQ(done.states.back().error, std::nullopt);
}

}  // namespace
}  // namespace vun
