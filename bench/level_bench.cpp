// Levels played on the game itself, as the headless tool and the simulated player play them: start-up
// on a save in memory, the level's game screen with its real display and panels, and hinted swaps made
// through the scripted finger and resolved to rest on the fixed frame step (no drawing).
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "shell/HeadlessGame.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The best hint's swap played to rest; false when the board takes no move or has no hint.
bool playHintedSwap(sl::HeadlessGame& headless) {
    sl::BoardDriver& driver = headless.driver();
    if (!driver.WaitUntilReady(60))
        return false;
    const auto hint = headless.board().remove().stalemate().BestHint();
    if (!hint)
        return false;
    const auto moving = std::find_if(hint->begin(), hint->end(), [](const auto& entry) {
        return entry.second != sl::OrientationType::NONE;
    });
    if (moving == hint->end())
        return false;
    const auto direction = static_cast<sl::MoveType>(static_cast<int>(moving->second));
    return driver.Drag(moving->first.r(), moving->first.c(), direction) && driver.RunToRest();
}

std::unique_ptr<sl::HeadlessGame> startLevel(int level, std::uint64_t seed) {
    auto headless = std::make_unique<sl::HeadlessGame>(sl::HeadlessGame::Options{.seed = seed});
    headless->PlayLevel({.number = level});
    return headless;
}

// Start-up and a level's game screen up to its first frame that takes a move.
void StartUpToTheFirstMoveOfALevel(benchmark::State& state) {
    sl::Log::setLevel("warn");
    std::uint64_t seed = 1;
    for (auto _ : state) {
        auto headless = startLevel(static_cast<int>(state.range(0)), seed++);
        headless->driver().WaitUntilReady(60);
        benchmark::DoNotOptimize(headless.get());
    }
}
BENCHMARK(StartUpToTheFirstMoveOfALevel)->Arg(8)->Unit(benchmark::kMillisecond);

// One hinted swap of level 8 resolved to rest in the game; a level that ends is started anew off the
// clock.
void HintedMoveOnTheGame(benchmark::State& state) {
    sl::Log::setLevel("warn");
    std::uint64_t seed = 1;
    auto headless = startLevel(8, seed);
    std::int64_t moves = 0;
    for (auto _ : state) {
        if (!playHintedSwap(*headless)) {
            state.PauseTiming();
            // One game at a time: the managers' handles belong to the game alive.
            headless.reset();
            headless = startLevel(8, ++seed);
            state.ResumeTiming();
            continue;
        }
        ++moves;
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(HintedMoveOnTheGame)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
