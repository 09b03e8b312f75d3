// Start-up and level-start costs of the data room: all 32 tables with the key index, and one level.
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <benchmark/benchmark.h>

namespace {

sl::Resources shippedData() {
    sl::Log::setLevel("off"); // the "" rows are reported at every start
    return sl::Resources(sl::Resources::defaultDataRoot());
}

void LoadAllTables(benchmark::State& state) {
    sl::Resources resources = shippedData();
    for (auto _ : state) {
        sl::DataManager data(resources);
        data.LocalStaticLoadData();
        benchmark::DoNotOptimize(data.htDataCache.size());
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

// Level 101 is the largest shipped level: nine by nine with every layer in use.
void LoadOneLevel(benchmark::State& state) {
    sl::Resources resources = shippedData();
    sl::DataManager data(resources);
    data.LocalStaticLoadData();
    auto store = sl::SettingsStore::openInMemory();
    sl::ManualDeviceClock clock;
    sl::Random random(1);
    sl::LevelManager levels(data, *store, clock, random);
    data.iSelectNowLv = static_cast<int>(state.range(0));
    for (auto _ : state) {
        levels.LoadLevelData();
        benchmark::DoNotOptimize(levels.obj.rows());
    }
}
BENCHMARK(LoadOneLevel)->Arg(1)->Arg(101)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
