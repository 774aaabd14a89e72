// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "benchdesign.h"
#include "files/projectfile.h"
#include "model/buttonorder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Whole runs of vun-cli, each a process of its own, as a user starts it: the panel font cache is
// kept in a cache folder of the benchmark's, which a cold run finds without its cache file and a
// warm run finds as the run before left it.
const fs::path& workFolder() {
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / "vun-cli-bench";
        fs::remove_all(path);
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// The full page on the finest grid (the dotted grid gives it its five colours); with the buttons'
// text styles cycling through the twelve plain and bold ones, or with a key for every button, as
// the preview wants them: the labels of a page must differ.
enum class Page { Full, EveryStyle, Preview };

std::string pageFile(Page page) {
    static const int kStyles[] = {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106};
    const char* names[] = {"full.vun", "styles.vun", "preview.vun"};
    const fs::path path = workFolder() / names[static_cast<int>(page)];
    if (!fs::exists(path)) {
        vun::Design design = vun::bench::fullPage();
        design.page.grid_x = design.page.grid_y = 2;
        vun::rebuildSnapTables(design);
        int i = 0;
        for (const int slot : vun::usedButtonSlots(design)) {
            vun::ButtonRecord& b = design.buttons[static_cast<std::size_t>(slot)];
            if (page == Page::EveryStyle) b.textstyle = {kStyles[i % 12], kStyles[(i + 1) % 12]};
            if (page == Page::Preview) b.key = slot;
            ++i;
        }
        if (auto error = vun::writeProjectFile(design, path.string())) return {};
    }
    return path.string();
}

// Runs vun-cli with `args` and the cache folder `cache_home`, its output thrown away; false when it
// does not start or fails.
bool runCli(const std::vector<std::string>& args, const std::string& cache_home) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (!std::string_view(*e).starts_with("XDG_CACHE_HOME=")) env.emplace_back(*e);
    env.push_back("XDG_CACHE_HOME=" + cache_home);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{VUN_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The yardstick: the process that starts and only prints the version.
void BM_CliVersion(benchmark::State& state) {
    const std::string cache = (workFolder() / "cache-version").string();
    for (auto _ : state)
        if (!runCli({"--version"}, cache)) state.SkipWithError("vun-cli --version failed");
}
BENCHMARK(BM_CliVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

// `command` of `page` to a PNG; cold: the cache file removed before each run, so that the run
// works out its fonts and writes the file, as the first run of a new program does; warm: the file
// of the run before.
void cliRun(benchmark::State& state, const char* command, Page page, bool cold) {
    const std::string project = pageFile(page);
    const fs::path cache =
        workFolder() / ("cache-" + std::string(command) + std::to_string(static_cast<int>(page)));
    const std::vector<std::string> args{command, project, "-o", (workFolder() / "out.png").string()};
    if (project.empty() || !runCli(args, cache.string())) state.SkipWithError("vun-cli failed");
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            fs::remove_all(cache / "vun-cli");
            state.ResumeTiming();
        }
        if (!runCli(args, cache.string())) state.SkipWithError("vun-cli failed");
    }
}

void BM_CliRenderFullPageWarmCache(benchmark::State& state) {
    cliRun(state, "render", Page::Full, false);
}
BENCHMARK(BM_CliRenderFullPageWarmCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRenderFullPageColdCache(benchmark::State& state) {
    cliRun(state, "render", Page::Full, true);
}
BENCHMARK(BM_CliRenderFullPageColdCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRenderEveryStyleWarmCache(benchmark::State& state) {
    cliRun(state, "render", Page::EveryStyle, false);
}
BENCHMARK(BM_CliRenderEveryStyleWarmCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRenderEveryStyleColdCache(benchmark::State& state) {
    cliRun(state, "render", Page::EveryStyle, true);
}
BENCHMARK(BM_CliRenderEveryStyleColdCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliPreviewFullPageWarmCache(benchmark::State& state) {
    cliRun(state, "preview", Page::Preview, false);
}
BENCHMARK(BM_CliPreviewFullPageWarmCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
