// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <string>

#include "benchdesign.h"
#include "cli/statejson.h"
#include "preview/panelpreview.h"
#include "render/buttonpainter.h"
#include "render/imagesurface.h"
#include "render/pagepainter.h"
#include "render/panelscreen.h"
#include "render/pngwriter.h"

namespace {

using vun::Design;

// The full page of 299 buttons and 299 bargraphs, each button with a key of its own (labels of a
// page must differ): keys above 255 are neither drawn at build-up nor on the canvas.
std::unique_ptr<Design> fullPage() {
    auto design = vun::bench::makeDesign(299, 299, 1024, 1024);
    for (const int slot : vun::usedButtonSlots(*design))
        design->buttons[static_cast<std::size_t>(slot)].key = slot;
    return design;
}

// The canvas of the same page drawn anew, for comparison.
void BM_CanvasPageRedrawFullPage(benchmark::State& state) {
    const auto design = fullPage();
    const vun::CanvasSize size = vun::canvasSize(*design);
    vun::ImageSurface surface(size.width, size.height);
    for (auto _ : state) {
        vun::redrawPage(*design, surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_CanvasPageRedrawFullPage)->Unit(benchmark::kMicrosecond);

// What a tap is weighed against: one button erased and drawn again.
void BM_CanvasButtonRedraw(benchmark::State& state) {
    const auto design = fullPage();
    const vun::CanvasSize size = vun::canvasSize(*design);
    vun::ImageSurface surface(size.width, size.height);
    vun::redrawPage(*design, surface);
    for (auto _ : state) {
        vun::EraseButton(*design, surface, 100);
        vun::DrawButton(*design, surface, 100, true);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_CanvasButtonRedraw)->Unit(benchmark::kMicrosecond);

// A design change as the preview window takes it: the scripts made and read again.
void BM_PreviewScriptsFullPage(benchmark::State& state) {
    const auto design = fullPage();
    vun::PanelScreen screen(*design);
    for (auto _ : state) {
        vun::PanelPreview preview(*design, "start", screen);
        benchmark::DoNotOptimize(preview.machine());
    }
}
BENCHMARK(BM_PreviewScriptsFullPage)->Unit(benchmark::kMicrosecond);

// Power on: the declarations and the page build-up routine, drawing every button and bargraph.
void BM_PreviewBuildUpFullPage(benchmark::State& state) {
    const auto design = fullPage();
    vun::PanelScreen screen(*design);
    vun::PanelPreview preview(*design, "start", screen);
    for (auto _ : state) {
        if (auto error = preview.powerCycle()) state.SkipWithError(error->message().c_str());
        benchmark::DoNotOptimize(screen.surface().image().constBits());
    }
}
BENCHMARK(BM_PreviewBuildUpFullPage)->Unit(benchmark::kMicrosecond);

// The PNG of the built page as vun-cli preview writes it: two colours, one bit a pixel.
void BM_WritePngPreviewFullPage(benchmark::State& state) {
    const auto design = fullPage();
    vun::PanelScreen screen(*design);
    vun::PanelPreview preview(*design, "start", screen);
    if (auto error = preview.powerCycle()) state.SkipWithError(error->message().c_str());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string png = vun::encodePng(screen.surface().image(), screen.pictureArea());
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WritePngPreviewFullPage)->Unit(benchmark::kMicrosecond);

// One tap on the built page, switching button 100 on and off in turn.
void BM_PreviewTapFullPage(benchmark::State& state) {
    const auto design = fullPage();
    vun::PanelScreen screen(*design);
    vun::PanelPreview preview(*design, "start", screen);
    if (auto error = preview.powerCycle()) state.SkipWithError(error->message().c_str());
    for (auto _ : state) {
        if (auto error = preview.pressKey(100).error) state.SkipWithError(error->message().c_str());
        benchmark::DoNotOptimize(screen.surface().image().constBits());
    }
}
BENCHMARK(BM_PreviewTapFullPage)->Unit(benchmark::kMicrosecond);

// The state file of a run that left 100,000 memory cells written.
void BM_PreviewStateFileManyCells(benchmark::State& state) {
    const auto design = fullPage();
    vun::PanelScreen screen(*design);
    vun::PanelPreview preview(*design, "start", screen);
    for (std::int32_t cell = 0; cell < 100'000; ++cell) preview.setMemory(100'000 + cell, cell + 1);
    for (auto _ : state) benchmark::DoNotOptimize(vun::cli::stateJson(preview));
}
BENCHMARK(BM_PreviewStateFileManyCells)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
