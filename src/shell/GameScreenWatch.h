#pragma once

#include <cstdint>
#include <optional>

namespace sl {

class Game;
class GameScene;

// Follows the first game screen of a run, which scripted swaps and drags are timed from: the frame
// number and game time of its first frame, and the screen itself while it is up. Both the window and
// the headless game read it in the input phase of every frame, so "frame N of the game screen" is
// the same frame in both.
class GameScreenWatch final {
  public:
    explicit GameScreenWatch(Game& game) : game_(game) {}

    // Once a frame, in the input phase.
    void update();
    // update() would change nothing until the scenes change.
    bool idle() const;

    // The first game screen while it is up (nullptr once it is being left).
    const GameScene* screen() const { return screen_; }
    std::optional<std::uint64_t> startFrame() const { return startFrame_; }
    std::optional<double> startTime() const { return startTime_; }
    // Frames since the game screen's first frame (0 in that frame); nothing before it.
    std::optional<std::uint64_t> framesSinceStart() const;
    std::optional<double> secondsSinceStart() const;

  private:
    Game& game_;
    const GameScene* screen_ = nullptr;
    std::optional<std::uint64_t> startFrame_;
    std::optional<double> startTime_;
};

} // namespace sl
