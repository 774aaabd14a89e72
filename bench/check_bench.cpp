// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <string>

#include "benchdesign.h"
#include "check/designcheck.h"
#include "files/projectfile.h"

namespace {

using vun::bench::fullPage;
using vun::bench::fullPageFile;

// The check that the Check window runs after the changes of the design, on the full page: 299
// buttons with texts in both states, 299 bargraphs. It must stay far below a millisecond.
void BM_CheckFullPage(benchmark::State& state) {
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<vun::CheckFinding> found = vun::checkDesign(fullPage());
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckFullPage)->Unit(benchmark::kMicrosecond);

// The full page with its buttons laid out without a finding: the rules alone, no message written.
void BM_CheckCleanFullPage(benchmark::State& state) {
    static const auto clean = [] {
        auto design = vun::bench::makeDesign(vun::kSlots - 1, vun::kSlots - 1);
        for (int slot = 1; slot < design->lastbutton; ++slot) {
            vun::ButtonRecord& b = design->buttons[static_cast<std::size_t>(slot)];
            b.key = slot <= 255 ? slot : 0;
            b.pos_x = 40 + ((slot - 1) % 12) * 84;
            b.pos_y = 22 + ((slot - 1) / 12) * 40;
            b.size_x = 76;
            b.size_y = 34;
            if (b.key == 0) b.style_form[0] = 0;  // keyless and touch only: no routines to share labels
            if (b.key == 0) b.name.clear();
        }
        return design;
    }();
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<vun::CheckFinding> found = vun::checkDesign(*clean);
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckCleanFullPage)->Unit(benchmark::kMicrosecond);

// What the check is measured against: reading the same page from its project file.
void BM_ReadFullPage(benchmark::State& state) {
    const std::string path = fullPageFile("vun-check-bench.vun");
    auto design = vun::bench::makeDesign(0, 0);
    for (auto _ : state) benchmark::DoNotOptimize(vun::readProjectFile(*design, path));
}
BENCHMARK(BM_ReadFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
