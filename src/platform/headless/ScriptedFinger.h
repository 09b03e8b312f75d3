#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <deque>

namespace sl {

class GameClock;
class Input;

// A finger for tests and the headless tool: presses, moves and releases in screen pixels (origin top
// left) fed to the game's Input exactly as the window's mouse would, one event per frame. While it
// lives it is the clock's input phase: each frame it clears the last frame's edges and applies the
// next queued event, so a drag is seen by the game frame by frame as a player's is.
//
//   ScriptedFinger finger(clock, input);
//   finger.drag({270, 480}, {270, 420});   // press, move up 60 px in steps, hold, release
//   while (!finger.idle()) clock.advanceFrame();
class ScriptedFinger final {
  public:
    ScriptedFinger(GameClock& clock, Input& input);
    // A finger that someone else's input phase feeds: call feedFrame once per frame after the
    // input's edges are cleared (a game's input feed).
    explicit ScriptedFinger(Input& input);
    ~ScriptedFinger();
    ScriptedFinger(const ScriptedFinger&) = delete;
    ScriptedFinger& operator=(const ScriptedFinger&) = delete;

    // Each call queues one frame's event after those already queued.
    void press(Vec2 at);
    void move(Vec2 to);
    void release();
    // Frames in which the finger stays as it is.
    void hold(int frames);
    // Press at from, move to `to` in `steps` equal steps (one per frame), hold for holdFrames, release.
    void drag(Vec2 from, Vec2 to, int steps = 3, int holdFrames = 1);

    // Applies the next queued event to the input.
    void feedFrame();

    // Nothing left to play.
    bool idle() const { return events_.empty(); }
    std::size_t queued() const { return events_.size(); }
    // Where the finger is (or was last).
    Vec2 position() const { return at_; }
    // Presses applied to the input so far.
    std::size_t presses() const { return presses_; }

  private:
    enum class Kind { Press, Move, Release, Hold };
    struct Event {
        Kind kind;
        Vec2 at;
    };

    void onInputPhase();

    GameClock* clock_;
    Input& input_;
    std::deque<Event> events_;
    Vec2 at_;
    std::size_t presses_ = 0;
};

} // namespace sl
