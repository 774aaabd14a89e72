// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "benchdesign.h"
#include "files/atomicfile.h"
#include "files/projectfile.h"
#include "files/textparse.h"

namespace {

using vun::bench::makeDesign;

// A full design: 299 buttons and 299 bargraphs, texts in both states.
const vun::Design& fullDesign() {
    return vun::bench::fullPage();
}

std::string benchFile() {
    return vun::bench::fullPageFile("vun-files-bench.vun");
}

void setLineCounters(benchmark::State& state, const std::string& text) {
    const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    state.counters["lines"] = lines;
    state.counters["per_line"] = benchmark::Counter(
        lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ProjectText(benchmark::State& state) {
    std::string text;
    for (auto _ : state) {
        text = vun::projectFileText(fullDesign());
        benchmark::DoNotOptimize(text.data());
    }
    setLineCounters(state, text);
}
BENCHMARK(BM_ProjectText);

void BM_WriteProjectFile(benchmark::State& state) {
    const std::string path = benchFile();
    for (auto _ : state) benchmark::DoNotOptimize(vun::writeProjectFile(fullDesign(), path));
    setLineCounters(state, vun::projectFileText(fullDesign()));
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMicrosecond);

void BM_ReadProjectFile(benchmark::State& state) {
    const std::string path = benchFile();
    auto design = makeDesign(0, 0);
    for (auto _ : state) benchmark::DoNotOptimize(vun::readProjectFile(*design, path));
    setLineCounters(state, vun::projectFileText(fullDesign()));
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMicrosecond);

// The floor for the reader: the same file's bytes into memory and nothing else.
void BM_ReadFileBytesOnly(benchmark::State& state) {
    const std::string path = benchFile();
    std::string bytes;
    for (auto _ : state) benchmark::DoNotOptimize(vun::readWholeFile(path, bytes));
    setLineCounters(state, bytes);
}
BENCHMARK(BM_ReadFileBytesOnly)->Unit(benchmark::kMicrosecond);

// Splitting the same bytes into lines, the least that any line reader does.
void BM_SplitLinesOnly(benchmark::State& state) {
    std::string bytes;
    vun::readWholeFile(benchFile(), bytes);
    for (auto _ : state) {
        std::size_t count = 0;
        vun::LineReader lines(bytes);
        do {
            count += lines.line().size();
        } while (!lines.atEnd());
        benchmark::DoNotOptimize(count);
    }
    setLineCounters(state, bytes);
}
BENCHMARK(BM_SplitLinesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
