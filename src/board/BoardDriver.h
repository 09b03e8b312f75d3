#pragma once

#include "board/MoveType.h"
#include "platform/Geometry.h"

namespace sl {

class BoardScene;
class GameClock;
class ScriptedFinger;

// Plays a board without a window, as a player would: it waits until the board takes input, drags a
// piece with the scripted finger in screen pixels (so every swap goes through the same input handler
// as a real finger) and runs the fixed-step clock until the board is still. The headless tool, the
// benchmarks and the board tests drive levels through it.
class BoardDriver final {
  public:
    BoardDriver(BoardScene& board, GameClock& clock, ScriptedFinger& finger);

    // Where the centre of a cell is on the screen, in pixels.
    Vec2 CellCentre(int row, int col) const;

    // Every input gate is open, nothing on the board is busy and no after-move work is left to
    // run: a drag starting now would be read.
    bool Ready() const;
    // Steps frames until Ready (true), or until maxSeconds of game time have passed (false).
    bool WaitUntilReady(double maxSeconds);
    // Drags from the centre of (row, col) `pixels` toward the direction, holds and releases, and
    // steps until the finger is up. True when the drag was taken as a move (one move charged), or as
    // the free-swap mode's exchange.
    bool Drag(int row, int col, MoveType direction, float pixels = kSwapPixels);
    // WaitUntilReady, then Drag; false when the board was not ready in time.
    bool Swap(int row, int col, MoveType direction, double maxWaitSeconds = kSwapWait);

    // Nothing moving or removing, no swap being resolved and the player's move fully settled (its
    // after-move actions and conveyors done).
    bool AtRest() const;
    // Steps frames until the board is AtRest and a settle step has run since without finding
    // anything more to do (true), at most maxSeconds of game time (false).
    bool RunToRest(double maxSeconds = kRestWait);

    static constexpr float kSwapPixels = 60;
    static constexpr double kSwapWait = 60;
    static constexpr double kRestWait = 600;

  private:
    bool still() const;

    BoardScene& board_;
    GameClock& clock_;
    ScriptedFinger& finger_;
};

} // namespace sl
