// One drop pass (DropAndSpawn) of the board engine: on a full, settled 9×9 board (the pass every
// settle step pays when nothing falls) and on a board whose middle column is empty (nine new pieces
// created and started falling). Target: a pass under 3 µs.
#include "BenchBoard.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// A settled board of four colours.
struct Board {
    Board() : bench(7, 4) {
        bench.create().Start(false);
        bench.clock.advanceFrame();
        // No level controller: the heartbeat leaves the settle steps to the benchmark.
        bench.board->passLevel().present = false;
        bench.frames(120);
    }

    sl::BenchBoard bench;
};

void DropPassFullBoard(benchmark::State& state) {
    Board b;
    sl::DropController& drop = b.bench.board->drop();
    for (auto _ : state) {
        drop.DropAndSpawn();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DropPassFullBoard)->Unit(benchmark::kMicrosecond);

// Emptying the column between passes is not timed: each pass is clocked on its own.
void DropPassEmptyColumn(benchmark::State& state) {
    Board b;
    sl::DropController& drop = b.bench.board->drop();
    sl::CandySpawner& candies = b.bench.board->candies();
    for (auto _ : state) {
        for (int row = 0; row < 9; ++row)
            candies.DestroyCandy(row, 4);
        // Lets the runners drop the tweens of the pieces just destroyed.
        b.bench.clock.advanceFrame();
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
