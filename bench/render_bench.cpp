// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchdesign.h"
#include "render/imagesurface.h"
#include "render/pagepainter.h"
#include "render/pngwriter.h"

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

// The yardstick for the full page redraw: the runs of pixels that it writes, recorded once and
// written again as plain stores.
void BM_ReplayWritesFullPage(benchmark::State& state) {
    const auto design = fullPage();
    const vun::CanvasSize size = vun::canvasSize(*design);
    ImageSurface surface(size.width, size.height);
    vun::redrawPage(*design, surface);
    std::vector<vun::PixelSpan> writes;
    surface.logWrites(&writes);
    vun::redrawPage(*design, surface);
    surface.logWrites(nullptr);
    std::int64_t pixels = 0;
    for (const vun::PixelSpan& w : writes) pixels += w.x1 - w.x0;

    // Each run as the place of its first pixel, its length and its value, in 12 bytes.
    struct Store {
        std::uint32_t at;
        std::uint32_t length;
        std::uint32_t value;
    };
    QImage image(size.width, size.height, QImage::Format_RGB32);
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const auto stride = static_cast<std::int64_t>(image.bytesPerLine() / 4);
    std::vector<Store> stores;
    for (const vun::PixelSpan& w : writes)
        stores.push_back(Store{static_cast<std::uint32_t>(w.y * stride + w.x0),
                               static_cast<std::uint32_t>(w.x1 - w.x0), w.value});
    for (auto _ : state) {
        for (const Store& w : stores) {
            if (w.length == 1) {
                bits[w.at] = w.value;
            } else {
                std::fill_n(bits + w.at, w.length, w.value);
            }
        }
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(pixels);
    state.counters["runs"] = static_cast<double>(writes.size());
}
BENCHMARK(BM_ReplayWritesFullPage)->Unit(benchmark::kMicrosecond);

// A page drawn anew from scratch, as a load or a render does it.
void pageRedraw(benchmark::State& state, const Design& design) {
    const vun::CanvasSize size = vun::canvasSize(design);
    for (auto _ : state) {
        ImageSurface surface(size.width, size.height);
        vun::redrawPage(design, surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

// 299 buttons whose texts hold 10 000 lines each at line distance 0, all drawn at one place: an
// 18 MB project file.
void BM_PageRedrawTenThousandLinesAtOnePlace(benchmark::State& state) {
    auto design = vun::bench::makeDesign(299, 0, 320, 240);
    for (int slot = 1; slot < design->lastbutton; ++slot) {
        vun::ButtonRecord& b = design->buttons[static_cast<std::size_t>(slot)];
        std::string text;
        for (int line = 0; line < 10000; ++line)
            text += (line ? "\r\n" : "") + std::to_string(1000 + (line * 7 + slot) % 9000);
        b.text = {text, text};
        b.textlinedistance = {0, 0};
    }
    pageRedraw(state, *design);
}
BENCHMARK(BM_PageRedrawTenThousandLinesAtOnePlace)->Unit(benchmark::kMillisecond);

// One button whose text is a single line of ten million characters.
void BM_PageRedrawOneLineOfTenMillion(benchmark::State& state) {
    auto design = vun::bench::makeDesign(1, 0, 320, 240);
    std::string line(10'000'000, ' ');
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('A' + (i * 7919) % 26);
    design->buttons[1].text = {line, line};
    pageRedraw(state, *design);
}
BENCHMARK(BM_PageRedrawOneLineOfTenMillion)->Unit(benchmark::kMillisecond);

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

// The PNG of the full page's picture as vun-cli writes it; its size in bytes.
void BM_WritePngFullPage(benchmark::State& state) {
    const auto design = fullPage();
    const QImage picture = vun::canvasPicture(*design, vun::kFixedWindowColor);
    const QRect area = vun::pageArea(*design, picture);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string png = vun::encodePng(picture, area);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WritePngFullPage)->Unit(benchmark::kMillisecond);

// The yardstick: the same picture indexed, then written by Qt's own PNG writer at zlib's fastest level.
void BM_QtPngFullPage(benchmark::State& state) {
    const auto design = fullPage();
    const QImage picture = vun::canvasPicture(*design, vun::kFixedWindowColor);
    const QRect area = vun::pageArea(*design, picture);
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "PNG");
        writer.setCompression(11);
        writer.write(*vun::indexedPicture(picture, area));
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_QtPngFullPage)->Unit(benchmark::kMillisecond);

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
