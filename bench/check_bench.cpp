#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchdesign.h"
#include "check/designcheck.h"
#include "files/projectfile.h"

namespace {

using vun::bench::makeDesign;

// A full page: 299 buttons with texts in both states and 299 bargraphs.
const vun::Design& fullDesign() {
    static const auto design = makeDesign(vun::kSlots - 1, vun::kSlots - 1);
    return *design;
}

std::string benchFile() {
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() / "vun-check-bench.vun";
        vun::writeProjectFile(fullDesign(), p.string());
        return p.string();
    }();
    return path;
}

// The check that the Check window runs after every change of the design; it must stay far below
// what the canvas may spend on one drag step.
void BM_CheckFullPage(benchmark::State& state) {
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<vun::CheckFinding> found = vun::checkDesign(fullDesign());
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckFullPage)->Unit(benchmark::kMicrosecond);

// The same page without a finding: the rules alone, no message written.
void BM_CheckCleanFullPage(benchmark::State& state) {
    static const auto clean = [] {
        auto design = makeDesign(vun::kSlots - 1, 0, 1024, 1024);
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
    const std::string path = benchFile();
    auto design = makeDesign(0, 0);
    for (auto _ : state) benchmark::DoNotOptimize(vun::readProjectFile(*design, path));
}
BENCHMARK(BM_ReadFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
