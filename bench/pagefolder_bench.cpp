// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchdesign.h"
#include "project/foldergenerate.h"
#include "project/pagefolder.h"

namespace {

constexpr int kPages = 50;

// A folder of 50 full pages, made once in the temporary folder; its path.
const std::string& fullFolder() {
    static const std::string folder = vun::bench::fullPageFolder("vun-folder-bench", kPages);
    return folder;
}

void removeScripts(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() != ".vun") std::filesystem::remove(entry.path());
}

// The listing of the Pages window and of `vun-cli pages`: every page read, checked against the
// others and its scripts compared with what it generates.
void BM_ListFolderOf50FullPages(benchmark::State& state) {
    std::size_t findings = 0;
    for (auto _ : state) {
        vun::PageFolder folder;
        vun::readPageFolder(fullFolder(), folder);
        findings = 0;
        for (const vun::FolderPage& p : folder.pages) findings += p.findings.size();
        benchmark::DoNotOptimize(folder.pages.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_ListFolderOf50FullPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// `vun-cli check FOLDER`: the listing and the folder's own rules.
void BM_CheckFolderOf50FullPages(benchmark::State& state) {
    for (auto _ : state) {
        vun::PageFolder folder;
        vun::readPageFolder(fullFolder(), folder);
        benchmark::DoNotOptimize(vun::folderFindings(folder).size());
    }
}
BENCHMARK(BM_CheckFolderOf50FullPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// `vun-cli generate FOLDER` into a folder without scripts (every file written and synced), and
// again over scripts that are already right (nothing written).
void BM_GenerateFolderOf50FullPages(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    vun::FolderGenerateReport report;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            removeScripts(fullFolder());
            state.ResumeTiming();
        }
        vun::generateFolder(fullFolder(), false, report);
    }
    state.counters["pages"] = static_cast<double>(report.generated.size());
    state.SetLabel(fresh ? "fresh" : "unchanged");
}
BENCHMARK(BM_GenerateFolderOf50FullPages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
