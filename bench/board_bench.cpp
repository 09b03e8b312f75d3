// One drop pass (DropAndSpawn) of the board engine: on a full, settled 9×9 board (the pass every
// settle step pays when nothing falls) and on a board whose middle column is empty (nine new pieces
// created and started falling). Target: a pass under 3 µs.
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/ClipTable.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// A settled 9×9 board of four colours on the shipped tables.
struct Board {
    Board()
        : resources(sl::Resources::defaultDataRoot()), data(resources),
          store(sl::SettingsStore::openInMemory()), level(data, *store, deviceClock, randoms.rules) {
        sl::Log::setLevel("off");
        data.LocalStaticLoadData();
        clips = sl::ClipTable::load(resources);
        level.GribVisibleSize = {9, 9};
        level.sub = sl::Grid<std::string>(9, 9, "X#@#0#@#");
        level.obj = sl::Grid<std::string>(9, 9, "@#@#0#@#");
        level.top = sl::Grid<std::string>(9, 9, "@#0#0#");
        level.ice = sl::Grid<std::string>(9, 9, "X#0#N#");
        level.transfer = sl::Grid<std::string>(9, 9, "N#0#");
        level.barrier = sl::Grid<std::string>(9, 9, "N#0#");
        for (const char* key : {"A", "B", "C", "D"})
            level.gemSpawnChance.push_back({key, 1});
        board = std::make_unique<sl::BoardScene>(
            sl::BoardScene::Services{data, level, clock, clips, randoms.rules, sounds}, world);
        board->Start(false);
        clock.advanceFrame();
        // No level controller: the heartbeat leaves the settle steps to the benchmark.
        board->passLevel().present = false;
        settle();
    }

    void settle() {
        for (int i = 0; i < 120; ++i)
            clock.advanceFrame();
    }

    sl::GameClock clock;
    sl::Randoms randoms{7};
    sl::SilentBoardSounds sounds;
    sl::Resources resources;
    sl::DataManager data;
    std::unique_ptr<sl::SettingsStore> store;
    sl::ManualDeviceClock deviceClock;
    sl::LevelManager level;
    sl::ClipTable clips;
    sl::Node world;
    std::unique_ptr<sl::BoardScene> board;
};

void DropPassFullBoard(benchmark::State& state) {
    Board b;
    sl::DropController& drop = b.board->drop();
    for (auto _ : state) {
        drop.DropAndSpawn();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DropPassFullBoard)->Unit(benchmark::kMicrosecond);

// Emptying the column between passes is not timed: each pass is clocked on its own.
void DropPassEmptyColumn(benchmark::State& state) {
    Board b;
    sl::DropController& drop = b.board->drop();
    sl::CandySpawner& candies = b.board->candies();
    for (auto _ : state) {
        for (int row = 0; row < 9; ++row)
            candies.DestroyCandy(row, 4);
        // Lets the runners drop the tweens of the pieces just destroyed.
        b.clock.advanceFrame();
        const auto start = std::chrono::steady_clock::now();
        drop.DropAndSpawn();
        const auto end = std::chrono::steady_clock::now();
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(DropPassEmptyColumn)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
