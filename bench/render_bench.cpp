#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "benchdesign.h"
#include "render/imagesurface.h"
#include "render/pagepainter.h"

namespace {

using vun::Design;
using vun::ImageSurface;

std::unique_ptr<Design> typicalPage() {
    return vun::bench::makeDesign(30, 5, 320, 240);
}

std::unique_ptr<Design> fullPage() {
    auto design = vun::bench::makeDesign(299, 299, 1024, 1024);
    design->page.grid_x = 2;
    design->page.grid_y = 2;
    vun::rebuildSnapTables(*design);
    return design;
}

// One step of a mouse drag: the objects redrawn over the page as it stands.
void redrawObjects(benchmark::State& state, const Design& design) {
    const vun::CanvasSize size = vun::canvasSize(design);
    ImageSurface surface(size.width, size.height);
    vun::redrawPage(design, surface);
    for (auto _ : state) {
        vun::RedrawObjects(design, surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_RedrawObjectsTypicalPage(benchmark::State& state) {
    redrawObjects(state, *typicalPage());
}
BENCHMARK(BM_RedrawObjectsTypicalPage)->Unit(benchmark::kMicrosecond);

void BM_RedrawObjectsFullPage(benchmark::State& state) {
    redrawObjects(state, *fullPage());
}
BENCHMARK(BM_RedrawObjectsFullPage)->Unit(benchmark::kMicrosecond);

void BM_PageRedrawFullPage(benchmark::State& state) {
    const auto design = fullPage();
    const vun::CanvasSize size = vun::canvasSize(*design);
    ImageSurface surface(size.width, size.height);
    for (auto _ : state) {
        vun::redrawPage(*design, surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_PageRedrawFullPage)->Unit(benchmark::kMicrosecond);

// The yardstick for the full page: its 1024 × 1024 pixels filled once with one colour, row by row.
void BM_FillFullPageOnce(benchmark::State& state) {
    QImage image(1032, 1032, QImage::Format_RGB32);
    std::uint32_t value = 0xFF000000u;
    for (auto _ : state) {
        for (int y = 4; y < 1028; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            std::fill(row + 4, row + 1028, value);
        }
        benchmark::DoNotOptimize(image.constBits());
        ++value;
    }
}
BENCHMARK(BM_FillFullPageOnce)->Unit(benchmark::kMicrosecond);

}  // namespace

// Drawing needs a QGuiApplication; the benchmarks run without a display.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
