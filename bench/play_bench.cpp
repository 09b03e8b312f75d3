// Playing the board headless: a legal swap found by scanning a 9×9 six-colour board, made through the
// scripted finger and resolved to rest on the fixed frame step (falls, refill, cascades; no drawing),
// and one settle step (drop pass and match pass) on a full board at rest. Targets: at least 10 000
// moves resolved to rest per second on one core, a settle step under 5 µs.
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/ClipTable.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/headless/ScriptedFinger.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A 9×9 board of the six colours, started as the ready banner would, with moves to spare.
struct Play {
    explicit Play(std::uint64_t seed, sl::GameClock::Mode mode = sl::GameClock::Mode::FixedStep)
        : clock(mode), randoms(seed), resources(sl::Resources::defaultDataRoot()), data(resources),
          store(sl::SettingsStore::openInMemory()), level(data, *store, deviceClock, randoms.rules),
          finger(clock, input) {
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
        for (const char* key : {"A", "B", "C", "D", "E", "F"})
            level.gemSpawnChance.push_back({key, 1});
        level.iNowMove = 1 << 30;
        sl::BoardScene::Services services{data, level, clock, clips, randoms.rules, sounds};
        services.input = &input;
        board = std::make_unique<sl::BoardScene>(services, world);
        board->Start(false);
        clock.advanceFrame();
        board->passLevel().MarkLevelStarted();
        driver = std::make_unique<sl::BoardDriver>(*board, clock, finger);
        driver->RunToRest();
    }

    // Finds a legal swap by scanning and plays it to rest; false when the board has none.
    bool move() {
        auto found = board->remove().CheckStalemate(false, false, false);
        if (!found || found->size() < 2)
            return false;
        for (const auto& [cell, orientation] : *found) {
            if (orientation == sl::OrientationType::NONE)
                continue;
            const auto direction = static_cast<sl::MoveType>(static_cast<int>(orientation));
            return driver->Swap(cell.r(), cell.c(), direction) && driver->RunToRest();
        }
        return false;
    }

    sl::GameClock clock;
    sl::Randoms randoms;
    sl::SilentBoardSounds sounds;
    sl::Resources resources;
    sl::DataManager data;
    std::unique_ptr<sl::SettingsStore> store;
    sl::ManualDeviceClock deviceClock;
    sl::LevelManager level;
    sl::ClipTable clips;
    sl::Input input;
    sl::ScriptedFinger finger;
    sl::Node world;
    std::unique_ptr<sl::BoardScene> board;
    std::unique_ptr<sl::BoardDriver> driver;
};

void MoveResolvedToRest(benchmark::State& state) {
    auto play = std::make_unique<Play>(7);
    std::uint64_t seed = 7;
    std::int64_t moves = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        const double before = play->clock.time();
        if (!play->move()) {
            // A dead board: deal a new one, off the clock.
            state.PauseTiming();
            play = std::make_unique<Play>(++seed);
            state.ResumeTiming();
            continue;
        }
        gameSeconds += play->clock.time() - before;
        ++moves;
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["game s/move"] = moves > 0 ? gameSeconds / static_cast<double>(moves) : 0;
}
BENCHMARK(MoveResolvedToRest)->Unit(benchmark::kMicrosecond);

// One settle step as the heartbeat runs it, on a full board with nothing to fall or match.
void SettleStepFullBoard(benchmark::State& state) {
    Play play(7);
    sl::GameLogic& logic = play.board->logic();
    for (auto _ : state) {
        logic.SettleStep();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SettleStepFullBoard)->Unit(benchmark::kMicrosecond);

// One frame of the clock on a board at rest: the heartbeat with its idle scan and the runners.
void FrameAtRest(benchmark::State& state) {
    Play play(7);
    for (auto _ : state) {
        play.clock.advanceFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
