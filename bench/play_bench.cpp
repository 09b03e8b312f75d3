// Playing the board headless: a legal swap found by scanning a 9×9 six-colour board, made through the
// scripted finger and resolved to rest on the fixed frame step (falls, refill, cascades; no drawing),
// and one settle step (drop pass and match pass) on a full board at rest. Targets: at least 10 000
// moves resolved to rest per second on one core, a settle step under 5 µs.
#include "BenchBoard.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A board of the six colours, started as the ready banner would, with moves to spare.
struct Play {
    explicit Play(std::uint64_t seed, bool skipIdle = false) : bench(seed, 6) {
        bench.clock.setSkipIdleFrames(skipIdle);
        bench.startPlaying();
    }

    // Finds a legal swap by scanning and plays it to rest; false when the board has none.
    bool move() {
        auto found = bench.board->remove().CheckStalemate(false, false, false);
        if (!found || found->size() < 2)
            return false;
        for (const auto& [cell, orientation] : *found) {
            if (orientation == sl::OrientationType::NONE)
                continue;
            const auto direction = static_cast<sl::MoveType>(static_cast<int>(orientation));
            return bench.driver->Swap(cell.r(), cell.c(), direction) && bench.driver->RunToRest();
        }
        return false;
    }

    sl::BenchBoard bench;
};

// Argument 1: the clock skips the frames in which nothing is due, as the headless game runs it.
void MoveResolvedToRest(benchmark::State& state) {
    const bool skipIdle = state.range(0) != 0;
    auto deal = [skipIdle](std::uint64_t seed) { return std::make_unique<Play>(seed, skipIdle); };
    auto play = deal(7);
    std::uint64_t seed = 7;
    std::int64_t moves = 0;
    double gameSeconds = 0;
    std::uint64_t framesRun = 0;
    for (auto _ : state) {
        const double before = play->bench.clock.time();
        const std::uint64_t runBefore = play->bench.clock.framesRun();
        if (!play->move()) {
            // A dead board: deal a new one, off the clock.
            state.PauseTiming();
            play = deal(++seed);
            state.ResumeTiming();
            continue;
        }
        gameSeconds += play->bench.clock.time() - before;
        framesRun += play->bench.clock.framesRun() - runBefore;
        ++moves;
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["game s/move"] = moves > 0 ? gameSeconds / static_cast<double>(moves) : 0;
    state.counters["frames run/move"] =
        moves > 0 ? static_cast<double>(framesRun) / static_cast<double>(moves) : 0;
}
// A fixed number of moves, so the game-time counters of two builds can be compared to the digit.
BENCHMARK(MoveResolvedToRest)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// One settle step as the heartbeat runs it, on a full board with nothing to fall or match.
void SettleStepFullBoard(benchmark::State& state) {
    Play play(7);
    sl::GameLogic& logic = play.bench.board->logic();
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
        play.bench.clock.advanceFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
