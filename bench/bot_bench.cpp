// The simulated player's whole-level runs, as `sugarlane-cli bot` plays them: on one core, and shared
// out over as many jobs as the machine has cores. Each figure is level runs per second; the pack
// (920 levels) rated with 20 runs a level is 18 400 runs.
#include "BotRuns.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace {

// The levels rated: the first sixty's goal kinds and a late stretch, one run each.
sl::BotRuns sample(int jobs) {
    sl::BotRuns runs{.dataDir = sl::Resources::defaultDataRoot(), .runs = 1, .seed = 1, .jobs = jobs};
    for (int level = 12; level <= 31; ++level)
        runs.levels.push_back({.number = level});
    for (int level = 881; level <= 900; ++level)
        runs.levels.push_back({.number = level});
    return runs;
}

void rate(benchmark::State& state, int jobs) {
    sl::Log::setLevel("off");
    const sl::BotRuns runs = sample(jobs);
    std::int64_t played = 0;
    for (auto _ : state) {
        auto results = runs.Play();
        benchmark::DoNotOptimize(results);
        played += static_cast<std::int64_t>(runs.levels.size()) * runs.runs;
    }
    state.counters["runs_per_s"] =
        benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
    state.counters["jobs"] = jobs;
}

void BM_BotRunsOnOneCore(benchmark::State& state) {
    rate(state, 1);
}
void BM_BotRunsOnEveryCore(benchmark::State& state) {
    rate(state, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

BENCHMARK(BM_BotRunsOnOneCore)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_BotRunsOnEveryCore)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
