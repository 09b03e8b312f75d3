// The move searches on a 9×9 board with no move (their worst case: every pattern of every cell is
// tried): the ordinary move search, the dead-board test a still board runs every settle step, and the
// whole hint search. Then reshuffle deals: 20 000 failed deals of 41 pieces, each judged in full, and
// a full board of 81 pieces whose first thousand deals all hold a ready-made three. Targets: a
// dead-board test under 50 µs; 20 000 deals under 100 ms.
#include "BenchBoard.h"
#include "board/BoardDeal.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/StalemateCheck.h"
#include "board/TopSpawner.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// A board of four colours laid from a function of the cell.
struct Board {
    template <typename KeyAt>
    explicit Board(KeyAt keyAt) : bench(7, 4) {
        sl::BoardScene& board = bench.create();
        board.checkLevel();
        board.grib().GribInit();
        board.tops().TopInit();
        sl::CandySpawner& candies = board.candies();
        candies.CandyObjArray = sl::OwnedGrid<sl::CandyObj>(sl::BenchBoard::kSize, sl::BenchBoard::kSize);
        for (int row = 0; row < sl::BenchBoard::kSize; ++row)
            for (int col = 0; col < sl::BenchBoard::kSize; ++col)
                candies.CandyInstantiate(row, col, keyAt(row, col), sl::CreateSkillType::NONE, "0");
        check = std::make_unique<sl::StalemateCheck>(board);
        // The dead board is only found, never dealt, while it is timed.
        check->StartCheckStalemate = [] {};
        bench.level.iNowMove = 20;
    }

    sl::BenchBoard bench;
    std::unique_ptr<sl::StalemateCheck> check;
};

// Four colours and no move: rows repeat "A B C D", every other row shifted by two.
std::string deadKey(int row, int col) {
    static const char* kColours[] = {"A", "B", "C", "D"};
    return kColours[(col + (row % 2) * 2) % 4];
}

void CheckStalemateNoMove(benchmark::State& state) {
    Board b(deadKey);
    for (auto _ : state) {
        auto move = b.check->CheckStalemate(false, false, false);
        benchmark::DoNotOptimize(move);
    }
    if (b.check->CheckStalemate(false, false, false))
        state.SkipWithError("the board has a move");
}
BENCHMARK(CheckStalemateNoMove)->Unit(benchmark::kMicrosecond);

void DeadBoardTestNoMove(benchmark::State& state) {
    Board b(deadKey);
    for (auto _ : state) {
        b.check->CheckStalemateGoIEnumerator(true);
        b.bench.board->passLevel().isRestChange = false;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DeadBoardTestNoMove)->Unit(benchmark::kMicrosecond);

void FullHintSearchNoMove(benchmark::State& state) {
    Board b(deadKey);
    for (auto _ : state) {
        auto hint = b.check->BestHint();
        benchmark::DoNotOptimize(hint);
    }
}
BENCHMARK(FullHintSearchNoMove)->Unit(benchmark::kMicrosecond);

// Colours on one colour of a checkerboard, crates on the other: no deal can ever make a line, so all
// 20 000 deals are tried and each is judged in full.
void TwentyThousandFailedDeals(benchmark::State& state) {
    Board b([](int row, int col) { return (row + col) % 2 == 0 ? deadKey(row, col) : std::string("A_L"); });
    sl::BoardDeal& deal = b.check->deal();
    for (auto _ : state) {
        const sl::BoardDeal::Deal dealt = deal.Reshuffle();
        if (dealt.attempts != sl::BoardDeal::kMaxDeals)
            state.SkipWithError("a deal was accepted");
        benchmark::DoNotOptimize(dealt.attempts);
    }
}
BENCHMARK(TwentyThousandFailedDeals)->Unit(benchmark::kMillisecond);

// Every deal of 81 pieces of four colours holds a ready-made three (or an L), so the first thousand
// are rejected and the next one with a move is taken.
void FullBoardDeal(benchmark::State& state) {
    Board b(deadKey);
    sl::BoardDeal& deal = b.check->deal();
    int attempts = 0;
    for (auto _ : state) {
        const sl::BoardDeal::Deal dealt = deal.Reshuffle();
        attempts = dealt.attempts;
        benchmark::DoNotOptimize(attempts);
    }
    state.counters["attempts"] = attempts;
}
BENCHMARK(FullBoardDeal)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
