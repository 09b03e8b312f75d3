#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <functional>
#include <optional>
#include <string>

namespace sl {

class LivesClock;
class SequenceRunner;
class UserManager;

// What the world map shows of lives, and the two once-a-second loops that keep it current: the normal
// loop (count, next-life countdown or the "full" label) and the infinite loop (the infinite-lives
// countdown). Exactly one runs at a time; each hands over to the other when infinite lives start or end.
class LivesDisplay final {
  public:
    enum class Loop { Normal, Infinite };

    struct View {
        std::string lives;           // the count, as a decimal number
        bool countdownShown = false; // next-life countdown
        std::string countdown;       // "mm:ss"
        bool fullShown = false;      // the label in the countdown's place when lives are full
        bool infiniteShown = false;  // infinite-lives countdown
        std::string infinite;        // "HH:mm:ss"
    };

    LivesDisplay(LivesClock& lives, UserManager& user);
    LivesDisplay(const LivesDisplay&) = delete;
    LivesDisplay& operator=(const LivesDisplay&) = delete;

    // The map opens: picks the loop and fills the view.
    void open();
    // One second of whichever loop runs.
    void tick();

    // The screen showing lives starts the loops when it opens: open() at once, then tick() once a
    // second. They are sequences of this display, so they end with it (or with Stop); starting
    // again starts over.
    void Start(SequenceRunner& runner);
    void Stop();
    bool running() const { return loops_ && loops_->runningCount() > 0; }
    // Told the view after open() and after every tick, so the screen can show it.
    std::function<void(const View&)> shown;

    Loop loop() const { return loop_; }
    const View& view() const { return view_; }

  private:
    // One sequence carries both loops: tick() runs whichever is current, and a hand-over takes
    // effect at once, so exactly one of them runs each second.
    Sequence everySecond();
    void show() const;
    void normalStep();
    void infiniteStep();
    void LoadLove();
    void LoadTime();
    void LoadLoveInfiniteTime(int secondsLeft);

    LivesClock& lives_;
    UserManager& user_;
    Loop loop_ = Loop::Normal;
    View view_;
    // Last, so the loops end before the members they read.
    std::optional<SequenceOwner> loops_;
};

} // namespace sl
