#pragma once

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CandySpawner.h"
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
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sl::test {

// Sounds the board asked for, in order.
class RecordingBoardSounds final : public BoardSounds {
  public:
    void play(std::string_view key, int gap) override { played.emplace_back(key, gap); }
    std::size_t count(std::string_view key) const;
    std::vector<std::pair<std::string, int>> played;
};

// A board built from text, on the shipped tables, a fixed-step clock and a seeded rules source.
//
// Grids are written top row first, one token per cell separated by blanks.
//   pieces:   a GameObj key places that piece; "." a random piece; "_" starts empty (the created key
//             "G"); "x" no cell; "=K" a cell whose created key is K; "A/1" piece A as special 1;
//             any token holding "#" is taken as the cell text itself.
//   sub:      GameSub keys ("x" for "N").
//   top:      "." none; a key; "key/index" a portal end; "SZ1:0100" a fence with its side mask.
//   transfer: "." none; "key/role" (role 0 path, 1 start, 2 end).
//   barrier:  "." none; a key.
// text() reads the pieces back the same way: the key, "." for an empty cell, "x" for no cell.
class BoardFixture {
  public:
    explicit BoardFixture(std::uint64_t seed = 7);
    ~BoardFixture();

    BoardFixture& pieces(std::string_view grid);
    BoardFixture& sub(std::string_view grid);
    BoardFixture& top(std::string_view grid);
    BoardFixture& transfer(std::string_view grid);
    BoardFixture& barrier(std::string_view grid);
    BoardFixture& spawnKeys(std::vector<std::string> keys);

    // Builds the board through the game screen's start (the level already in hand) and runs the
    // frame in which it is built. A level the board refuses throws its DataError.
    BoardScene& build();
    // Only the grid, its layers and the outline, without pieces (shapes that offer no move).
    BoardScene& buildGrid();
    // The same for a level the level manager loads from its file.
    BoardScene& buildLevel(int level);
    // Every written piece exactly where it stands, ready-made lines included ("." cells still get
    // a piece that makes none), without asking for a possible move; the first frame has run and the
    // level controller is up, so the next settle steps resolve what was written.
    BoardScene& buildAsWritten();
    // Starts the level as the ready banner does when it closes, with this many moves.
    void start(int moves = 20);

    // Plays the board through the scripted finger (see BoardDriver).
    BoardDriver& driver();
    bool swap(int row, int col, MoveType direction) { return driver().Swap(row, col, direction); }

    void frames(int count);
    void seconds(double s) { clock.advanceSeconds(s); }
    // Runs until the board has stood still for a few settle steps, at most maxSeconds.
    bool settle(double maxSeconds = 10);

    std::string text() const;
    BoardScene& board() { return *board_; }
    const BoardScene& board() const { return *board_; }
    CandySpawner& candies() { return board_->candies(); }
    // The piece key at a cell, "." when empty.
    std::string at(int row, int col) const;

    GameClock clock;
    Input input;
    ScriptedFinger finger{clock, input};
    Randoms randoms;
    RecordingBoardSounds sounds;
    Resources resources;
    DataManager data;
    std::unique_ptr<SettingsStore> store;
    ManualDeviceClock deviceClock;
    LevelManager level;
    ClipTable clips;
    Node world;

  private:
    void setLayer(Grid<std::string>& layer, std::string_view grid, std::string (*cell)(const std::string&));
    std::vector<std::vector<std::string>> rowsOf(std::string_view grid) const;
    void makeBoard();

    std::unique_ptr<BoardScene> board_;
    std::unique_ptr<BoardDriver> driver_;
};

} // namespace sl::test
