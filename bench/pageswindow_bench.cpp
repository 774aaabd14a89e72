// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <filesystem>
#include <string>

#include "benchdesign.h"
#include "document/folderpages.h"

namespace {

constexpr int kPages = 50;

// A folder of 50 full pages, made once in the temporary folder; its path.
const std::string& fullFolder() {
    static const std::string folder = vun::bench::fullPageFolder("vun-pages-window-bench", kPages);
    return folder;
}

// Runs the event loop until `pages` has listed the folder and drawn every thumbnail it lacked.
void settle(vun::FolderPages& pages) {
    while (!pages.listed() || pages.thumbnail(fullFolder() + "/page50.vun").isNull())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

// The Pages window's folder from nothing: the listing in the worker, then 50 thumbnails of full
// pages drawn one a turn of the event loop.
void BM_PagesOf50FullPagesFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        vun::FolderPages pages;
        pages.setFolder(fullFolder());
        settle(pages);
    }
}
BENCHMARK(BM_PagesOf50FullPagesFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime();

// The folder listed again, as after a change on disk, with every thumbnail kept: nothing drawn.
void BM_PagesOf50FullPagesFromKeptThumbnails(benchmark::State& state) {
    vun::FolderPages pages;
    pages.setFolder(fullFolder());
    settle(pages);
    for (auto _ : state) {
        bool done = false;
        const auto connection =
            QObject::connect(&pages, &vun::FolderPages::listingChanged, [&] { done = true; });
        pages.refresh();
        while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QObject::disconnect(connection);
    }
}
BENCHMARK(BM_PagesOf50FullPagesFromKeptThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

// One thumbnail of a full page, the longest turn of the event loop that the drawing takes.
void BM_ThumbnailOfAFullPage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vun::pageThumbnail(vun::bench::fullPage()).constBits());
}
BENCHMARK(BM_ThumbnailOfAFullPage)->Unit(benchmark::kMillisecond);

}  // namespace
