// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <memory>

#include "benchdesign.h"
#include "diff/difftext.h"

namespace {

// Two full pages (299 buttons, 299 bargraphs) whose second lost a button in the middle and moved
// every tenth object: the matching, the list of changes and its lines, as `vun-cli diff` runs them.
void BM_DiffFullPages(benchmark::State& state) {
    static const auto changed = [] {
        auto design = std::make_unique<vun::Design>(vun::bench::fullPage());
        vun::deleteButton(*design, 150);
        for (int slot = 1; slot < design->lastbutton; slot += 10) design->buttons[slot].pos_x += 1;
        for (int slot = 1; slot < design->lastbargraph; slot += 10) design->bargraphs[slot].pos_y += 1;
        return design;
    }();
    std::size_t lines = 0;
    for (auto _ : state) {
        const vun::DesignDiff diff = vun::diffDesigns(vun::bench::fullPage(), *changed);
        const std::vector<vun::DiffLine> text = vun::diffLines(diff, vun::bench::fullPage(), *changed);
        lines = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_DiffFullPages)->Unit(benchmark::kMicrosecond);

// The text that git compares for a full page.
void BM_DesignTextFullPage(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = vun::designText(vun::bench::fullPage());
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_DesignTextFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
