#pragma once

namespace sl {

class Button;
class GameClock;

// What a scripted player does with what waits for a tap during a level: the level hint is closed, an
// unlocked booster is claimed, and a tutorial step's next button (or, with skipTutorial, its skip
// button) and the panda icon its panda step waits for are tapped, each once it has stood for a second
// (a player reads it first). The headless tool and the window's scripted runs both answer through it,
// so they meet the same panels and steps on the same frames.
class PanelAnswers final {
  public:
    static constexpr double kReadSeconds = 1;
    // pandaTaps without a limit.
    static constexpr int kEveryPandaStep = -1;

    explicit PanelAnswers(const GameClock& clock) : clock_(clock) {}

    // Once a frame.
    void Update();
    // No panel waits for an answer: Update has nothing to do until one opens.
    bool idle() const;
    int answered() const { return answered_; }

    // Tutorial steps are skipped rather than followed.
    bool skipTutorial = false;
    // How many panda steps are answered with a tap on the icon (kEveryPandaStep: all of them).
    int pandaTaps = kEveryPandaStep;
    // A tutorial step waits for a tap on the panda icon that will not be given.
    bool pandaUnanswered() const;

  private:
    // A tutorial step is shown that Update would answer.
    bool tutorialWaits() const;

    const GameClock& clock_;
    // What stands in front waiting for a tap: a panel, or a tutorial step (by its number).
    const void* front_ = nullptr;
    int frontStep_ = 0;
    double since_ = 0;
    int answered_ = 0;
};

} // namespace sl
