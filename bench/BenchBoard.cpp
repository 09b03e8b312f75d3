/*
 * Sets up a board without a window for benchmarks: the constructor loads the tables and lays out
 * an open level, create makes the scene, and startPlaying or frames moves the clock on.
 */
#include "BenchBoard.h"

#include "data/OpenLevel.h"
#include "platform/Log.h"

#include <string>

namespace sl {

// Members initialise in the header's order, which must keep resources before data, and data,
// store, deviceClock and randoms before level.
BenchBoard::BenchBoard(std::uint64_t seed, int colours)
    : randoms(seed), resources(Resources::defaultDataRoot()), data(resources),
      store(SettingsStore::openInMemory()), level(data, *store, deviceClock, randoms.rules) {
    Log::setLevel("off");
    data.LocalStaticLoadData();
    clips = ClipTable::load(resources);
    OpenLevel::fill(level, {kSize, kSize});
    // For 3 colours this adds A, B and C with equal chances.
    for (int i = 0; i < colours; ++i)
        level.gemSpawnChance.push_back({std::string(1, static_cast<char>('A' + i)), 1});
}

BenchBoard::~BenchBoard() = default;

BoardScene& BenchBoard::create(const Input* fingerInput) {
    BoardScene::Services services{data, level, clock, clips, randoms.rules, sounds};
    services.input = fingerInput;
    board = std::make_unique<BoardScene>(services, world);
    return *board;
}

void BenchBoard::startPlaying() {
    level.iNowMove = 1 << 30;
    finger = std::make_unique<ScriptedFinger>(clock, input);
    create(&input).Start(false);
    // The board gets built in this frame, so marking the level started and driving it must follow.
    clock.advanceFrame();
    board->passLevel().MarkLevelStarted();
    driver = std::make_unique<BoardDriver>(*board, clock, *finger);
    driver->RunToRest();
}

void BenchBoard::frames(int count) {
    for (int i = 0; i < count; ++i)
        clock.advanceFrame();
}

} // namespace sl
