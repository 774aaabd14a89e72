// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "benchdesign.h"
#include "codegen/definesfile.h"
#include "codegen/objectlibrary.h"
#include "codegen/scriptgenerator.h"
#include "codegen/variablefiles.h"

namespace {

using vun::bench::makeDesign;

// The folder every benchmark writes into, emptied once at start.
const std::filesystem::path& benchFolder() {
    static const std::filesystem::path folder = [] {
        const auto p = std::filesystem::temp_directory_path() / "vun-codegen-bench";
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

std::string projectPath() {
    return (benchFolder() / "start.vun").string();
}

// A full design named like a saved project, so that the defines file holds its own triples.
std::unique_ptr<vun::Design> fullDesign(int objects = vun::kSlots - 1) {
    auto design = makeDesign(objects, objects);
    design->project_title = "start.vun";
    design->project_path = projectPath();
    return design;
}

// The five texts a generation writes, built in memory only.
std::array<std::string, 5> scriptTexts(const vun::Design& design) {
    return {std::string(vun::variableFileText()), vun::pageDefinesText(design),
            std::string(vun::objectLibraryText()), vun::definesFileText(design, design.foreign),
            vun::pageScriptText(design, "start")};
}

std::size_t totalBytes(const std::array<std::string, 5>& texts) {
    std::size_t bytes = 0;
    for (const std::string& t : texts) bytes += t.size();
    return bytes;
}

void BM_ScriptTexts(benchmark::State& state) {
    const auto design = fullDesign(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto texts = scriptTexts(*design);
        bytes = totalBytes(texts);
        benchmark::DoNotOptimize(texts.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ScriptTexts)->Arg(37)->Arg(75)->Arg(150)->Arg(299)->Unit(benchmark::kMicrosecond);

void BM_GenerateScripts(benchmark::State& state) {
    const auto design = fullDesign();
    const std::string path = projectPath();
    for (auto _ : state) {
        if (auto error = vun::generateScripts(*design, path)) state.SkipWithError(error->message().c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes(scriptTexts(*design))));
}
BENCHMARK(BM_GenerateScripts)->Unit(benchmark::kMillisecond);

// A save after an edit that renames a button: the page defines, the defines file and the page
// script change on every save, the folder's two shared files never do.
void BM_GenerateScriptsChangedPage(benchmark::State& state) {
    const auto design = fullDesign();
    const std::string path = projectPath();
    const std::string name = design->buttons[1].name;
    bool renamed = false;
    for (auto _ : state) {
        renamed = !renamed;
        design->buttons[1].name = renamed ? name + "x" : name;
        if (auto error = vun::generateScripts(*design, path)) state.SkipWithError(error->message().c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes(scriptTexts(*design))));
}
BENCHMARK(BM_GenerateScriptsChangedPage)->Unit(benchmark::kMillisecond);

// Plain writes of the same five sizes to the same folder: open, write, close, no flush to disk.
void writePlain(const std::string& path, const std::string& bytes, bool sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (::write(fd, bytes.data(), bytes.size()) < 0) std::perror(path.c_str());
    if (sync) ::fsync(fd);
    ::close(fd);
}

void plainWrites(benchmark::State& state, bool sync) {
    const auto design = fullDesign();
    const auto texts = scriptTexts(*design);
    std::array<std::string, 5> paths;
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = (benchFolder() / ("plain" + std::to_string(i) + ".hok")).string();
    for (auto _ : state) {
        for (std::size_t i = 0; i < paths.size(); ++i) writePlain(paths[i], texts[i], sync);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes(texts)));
}

void BM_PlainWrites(benchmark::State& state) {
    plainWrites(state, false);
}
BENCHMARK(BM_PlainWrites)->Unit(benchmark::kMillisecond);

// The same with a flush to disk per file, as the generator's safe replacement does.
void BM_PlainWritesSynced(benchmark::State& state) {
    plainWrites(state, true);
}
BENCHMARK(BM_PlainWritesSynced)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
