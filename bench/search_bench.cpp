// The move searches on a 9×9 board with no move (their worst case: every pattern of every cell is
// tried): the ordinary move search, the dead-board test a still board runs every settle step, and the
// whole hint search. Then reshuffle deals: 20 000 failed deals of 41 pieces, each judged in full, and
// a full board of 81 pieces whose first thousand deals all hold a ready-made three. Targets: a
// dead-board test under 50 µs; 20 000 deals under 100 ms.
#include "board/BoardDeal.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/StalemateCheck.h"
#include "board/TopSpawner.h"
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
#include <memory>
#include <string>

namespace {

// A 9×9 board laid from a function of the cell, on the shipped tables.
struct Board {
    template <typename KeyAt>
    explicit Board(KeyAt keyAt)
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
        board->checkLevel();
        board->grib().GribInit();
        board->tops().TopInit();
        sl::CandySpawner& candies = board->candies();
        candies.CandyObjArray = sl::OwnedGrid<sl::CandyObj>(9, 9);
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                candies.CandyInstantiate(row, col, keyAt(row, col), sl::CreateSkillType::NONE, "0");
        check = std::make_unique<sl::StalemateCheck>(*board);
        // The dead board is only found, never dealt, while it is timed.
        check->StartCheckStalemate = [] {};
        level.iNowMove = 20;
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
        b.board->passLevel().isRestChange = false;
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
