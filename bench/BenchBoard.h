#pragma once

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/ClipTable.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/headless/ScriptedFinger.h"

#include <cstdint>
#include <memory>

namespace sl {

// A 9×9 board for the benchmarks and all it runs on: the shipped tables, a seeded rules source, the
// fixed-step clock and a silent board. The level starts with every cell open and empty, spawning
// the first `colours` piece colours (A, B, …); a benchmark may write cells into it before it
// builds the board in one of the two ways below.
struct BenchBoard final {
    static constexpr int kSize = 9;

    BenchBoard(std::uint64_t seed, int colours);
    ~BenchBoard();
    BenchBoard(const BenchBoard&) = delete;
    BenchBoard& operator=(const BenchBoard&) = delete;

    // The board scene on the level as laid out; nothing is built yet. Without an input it takes none.
    BoardScene& create(const Input* fingerInput = nullptr);
    // The board as the ready banner leaves it: moves to spare, built in its first frame, the level
    // started, and played to rest through the scripted finger (`driver`).
    void startPlaying();
    void frames(int count);

    GameClock clock;
    Randoms randoms;
    SilentBoardSounds sounds;
    Resources resources;
    DataManager data;
    std::unique_ptr<SettingsStore> store;
    ManualDeviceClock deviceClock;
    LevelManager level;
    ClipTable clips;
    Input input;
    // Only a played board has a finger: while it lives it is the clock's input phase.
    std::unique_ptr<ScriptedFinger> finger;
    Node world;
    std::unique_ptr<BoardScene> board;
    std::unique_ptr<BoardDriver> driver;
};

} // namespace sl
