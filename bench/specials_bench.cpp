// Boards dense in specials resolved to rest on the fixed frame step (no drawing): two colour bombs
// swapped together (the 3.4 s effect, then the wave over the whole 9×9 board, refill and cascades),
// and a chain of ten line specials set off by the first. Each resolution is timed on its own; the
// board is dealt off the clock.
#include "BenchBoard.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kSize = sl::BenchBoard::kSize;

// A written special: row, column and its cell text.
struct Placed {
    int row;
    int col;
    const char* text;
};

// A six-colour board dealt by the first fill around the written specials, started as the ready
// banner would.
struct Dense {
    Dense(std::uint64_t seed, const std::vector<Placed>& specials) : bench(seed, 6) {
        for (const Placed& special : specials)
            bench.level.obj.at(special.row, special.col) = special.text;
        bench.startPlaying();
        bench.board->logic().addRemoveObjListener([this](const sl::GameLogic::RemovedObject& removed) {
            removedPieces += removed.kind == sl::GameLogic::kPiece;
        });
    }

    // Frames until nothing has moved or been removed for a few settle steps.
    void settle() {
        for (int still = 0, frames = 0; still < 15 && frames < 60 * 120; ++frames) {
            bench.clock.advanceFrame();
            still = bench.board->isCanUseSkill(true) ? still + 1 : 0;
        }
    }

    sl::BenchBoard bench;
    // Pieces that reached the goals since the board was dealt.
    std::int64_t removedPieces = 0;
};

template <typename Resolve>
void timed(benchmark::State& state, const std::vector<Placed>& specials, Resolve resolve) {
    std::uint64_t seed = 7;
    double gameSeconds = 0;
    std::int64_t resolutions = 0;
    std::int64_t removed = 0;
    for (auto _ : state) {
        auto dense = std::make_unique<Dense>(seed++, specials);
        const double before = dense->bench.clock.time();
        const auto start = std::chrono::steady_clock::now();
        resolve(*dense);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        gameSeconds += dense->bench.clock.time() - before;
        removed += dense->removedPieces;
        ++resolutions;
    }
    const double n = resolutions > 0 ? static_cast<double>(resolutions) : 1;
    state.counters["game s/resolution"] = gameSeconds / n;
    state.counters["pieces/resolution"] = static_cast<double>(removed) / n;
}

void ColourBombPairToRest(benchmark::State& state) {
    timed(state, {{4, 4, "A#7#0#@#"}, {4, 5, "A#7#0#@#"}}, [](Dense& dense) {
        dense.bench.driver->Swap(4, 4, sl::MoveType::RIGHT);
        dense.bench.driver->RunToRest();
    });
}
// Fixed numbers of runs, so the game-time and piece counters of two builds can be compared to the digit.
BENCHMARK(ColourBombPairToRest)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// A horizontal special on the bottom row, eight vertical ones beside it (each clears its column) and
// a horizontal one in the second column's fifth row: ten line specials, one setting off the next.
std::vector<Placed> tenLines() {
    static const char* kVertical[] = {"B#2#0#@#", "C#2#0#@#", "D#2#0#@#", "E#2#0#@#"};
    std::vector<Placed> specials{{0, 0, "A#1#0#@#"}, {5, 1, "F#1#0#@#"}};
    for (int col = 1; col < kSize; ++col)
        specials.push_back({0, col, kVertical[(col - 1) % 4]});
    return specials;
}

void TenLineSpecialsToRest(benchmark::State& state) {
    timed(state, tenLines(), [](Dense& dense) {
        dense.bench.board->candies().CandyAt(0, 0)->Destroy();
        dense.settle();
    });
}
BENCHMARK(TenLineSpecialsToRest)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
