#pragma once

#include <string>

namespace sl {

class LivesClock;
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
        bool fullShown = false;      // the label in the countdown's place when no life is on its way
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

    Loop loop() const { return loop_; }
    const View& view() const { return view_; }

    // pending: run tick() once a second as a sequence owned by the map screen (co_await Wait{1.0}),
    // started by open(), once the scene runtime's GameClock and Sequence are in.

  private:
    void normalStep();
    void infiniteStep();
    void LoadLove();
    void LoadTime();
    void LoadLoveInfiniteTime(int secondsLeft);

    LivesClock& lives_;
    UserManager& user_;
    Loop loop_ = Loop::Normal;
    View view_;
};

} // namespace sl
