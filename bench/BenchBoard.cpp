#include "BenchBoard.h"

#include "platform/Log.h"

#include <string>

namespace sl {

BenchBoard::BenchBoard(std::uint64_t seed, int colours)
    : randoms(seed), resources(Resources::defaultDataRoot()), data(resources),
      store(SettingsStore::openInMemory()), level(data, *store, deviceClock, randoms.rules) {
    Log::setLevel("off");
    data.LocalStaticLoadData();
    clips = ClipTable::load(resources);
    level.GribVisibleSize = {kSize, kSize};
    level.sub = Grid<std::string>(kSize, kSize, "X#@#0#@#");
    level.obj = Grid<std::string>(kSize, kSize, "@#@#0#@#");
    level.top = Grid<std::string>(kSize, kSize, "@#0#0#");
    level.ice = Grid<std::string>(kSize, kSize, "X#0#N#");
    level.transfer = Grid<std::string>(kSize, kSize, "N#0#");
    level.barrier = Grid<std::string>(kSize, kSize, "N#0#");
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
