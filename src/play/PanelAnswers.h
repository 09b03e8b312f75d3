#pragma once

namespace sl {

class BasePanel;
class Button;
class GameClock;

// What a scripted player does with the panels of a level that wait for a tap: the level hint is
// closed and an unlocked booster is claimed, each once it has stood in front for a second (a player
// reads it first). The headless tool and the window's scripted runs both answer through it, so they
// meet the same panels on the same frames.
class PanelAnswers final {
  public:
    static constexpr double kReadSeconds = 1;

    explicit PanelAnswers(const GameClock& clock) : clock_(clock) {}

    // Once a frame.
    void Update();
    // No panel waits for an answer: Update has nothing to do until one opens.
    bool idle() const;
    int answered() const { return answered_; }

  private:
    const GameClock& clock_;
    const BasePanel* front_ = nullptr;
    double since_ = 0;
    int answered_ = 0;
};

} // namespace sl
