// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <malloc.h>

#include <cstdlib>
#include <memory>

#include "app/canvaswidget.h"
#include "app/canvaswindow.h"
#include "benchdesign.h"
#include "model/geometry.h"

namespace {

using vun::Design;
using vun::DesignDocument;

// The full page: 299 buttons with texts and 299 bargraphs on 1024 × 1024 with grid 2.
std::unique_ptr<Design> fullPage() {
    auto design = vun::bench::makeDesign(299, 299, 1024, 1024);
    design->page.grid_x = 2;
    design->page.grid_y = 2;
    return design;
}

// The bytes the heap holds now.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// One drag of button `slot` by a few grid steps, press to release.
void drag(vun::CanvasTool& tool, const DesignDocument& document, int slot, int dx) {
    const vun::ButtonRecord& b = document.design().buttons[static_cast<std::size_t>(slot)];
    const int x = b.pos_x + vun::kPageOffset;
    const int y = b.pos_y + vun::kPageOffset;
    tool.pressLeft(x, y);
    tool.moveMouse(x + dx, y);
    tool.moveMouse(x + 2 * dx, y);
    tool.releaseLeft();
}

// 10 000 steps on the full page, drags and field edits by turns: what the stack holds.
void BM_UndoStackMemory10000Steps(benchmark::State& state) {
    for (auto _ : state) {
        DesignDocument document;
        vun::CanvasTool tool(document);
        document.adopt(fullPage());
        const std::size_t before = heapInUse();
        for (int i = 0; i < 10000; ++i) {
            const int slot = 1 + i % 299;
            if (i % 2 == 0) {
                drag(tool, document, slot, i % 4 == 0 ? 20 : -20);
            } else {
                vun::ButtonRecord b = document.design().buttons[static_cast<std::size_t>(slot)];
                b.text[0] = "Step " + std::to_string(i);
                document.changeButton(slot, b, QStringLiteral("Text"));
            }
        }
        const std::size_t after = heapInUse();
        state.counters["steps"] = document.undoStack().count();
        state.counters["stack_bytes"] = static_cast<double>(after - before);
        state.counters["bytes_per_step"] = static_cast<double>(after - before) / document.undoStack().count();
    }
}
BENCHMARK(BM_UndoStackMemory10000Steps)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every button of the full page deleted one by one, from the first slot (each delete moves all the
// later ones) or from the last.
void BM_UndoStackMemoryDeleteAllButtons(benchmark::State& state) {
    const bool from_first = state.range(0) == 0;
    for (auto _ : state) {
        DesignDocument document;
        vun::CanvasTool tool(document);
        document.adopt(fullPage());
        const std::size_t before = heapInUse();
        while (document.design().lastbutton > 1) {
            const int slot = from_first ? 1 : document.design().lastbutton - 1;
            document.changeEditingState([slot](vun::EditingState& s) { s.cur_button = slot; });
            tool.pressKey(vun::EditKey::Delete, false);
        }
        const std::size_t after = heapInUse();
        state.counters["steps"] = document.undoStack().count();
        state.counters["stack_bytes"] = static_cast<double>(after - before);
    }
    state.SetLabel(from_first ? "from the first slot" : "from the last slot");
}
BENCHMARK(BM_UndoStackMemoryDeleteAllButtons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// One undo or redo of a drag on the full page, to the finished canvas.
void undoRedoDrag(benchmark::State& state, bool redo) {
    vun::QtPrompts prompts;
    DesignDocument document;
    QSettings settings(QDir::temp().filePath(QStringLiteral("vun-bench-settings.ini")), QSettings::IniFormat);
    vun::CanvasWindow window(document, prompts, settings);
    window.start(std::nullopt);
    document.adopt(fullPage());
    drag(window.tool(), document, 150, 6);
    vun::CanvasWidget* canvas = window.canvas();
    benchmark::DoNotOptimize(canvas->picture().constBits());
    for (auto _ : state) {
        if (redo) {
            state.PauseTiming();
            document.undo();
            benchmark::DoNotOptimize(canvas->picture().constBits());
            state.ResumeTiming();
            document.redo();
        } else {
            document.undo();
        }
        benchmark::DoNotOptimize(canvas->picture().constBits());
        if (!redo) {
            state.PauseTiming();
            document.redo();
            benchmark::DoNotOptimize(canvas->picture().constBits());
            state.ResumeTiming();
        }
    }
}

void BM_UndoDragFullPage(benchmark::State& state) {
    undoRedoDrag(state, false);
}
BENCHMARK(BM_UndoDragFullPage)->Unit(benchmark::kMillisecond);

void BM_RedoDragFullPage(benchmark::State& state) {
    undoRedoDrag(state, true);
}
BENCHMARK(BM_RedoDragFullPage)->Unit(benchmark::kMillisecond);

}  // namespace
