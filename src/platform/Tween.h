#pragma once

#include "platform/TweenStep.h"
#include "platform/TweenSteps.h"

#include <algorithm>
#include <functional>
#include <span>

namespace sl {

// How a looping tween starts its next round: Restart puts the node back where the first round began;
// Continue starts every round from where the last one ended (a turn by −360° keeps turning, a swing
// to +15° then −15° keeps swinging).
enum class LoopMode { Restart, Continue };

// A description of a tween: one or more steps on a timeline, with a delay, loops and a completion
// callback. Build it, then hand it to TweenRunner::play with the node it moves.
//
//   Tween::of(TweenStep::moveY(-30, 0.23, Ease::OutQuad))
//       .then(TweenStep::moveY(13, 0.12, Ease::OutQuad))
//       .then(TweenStep::moveY(0, 0.11, Ease::OutQuad))
//       .delay(0.1)
//       .onComplete([&] { ... });
class Tween {
  public:
    Tween() = default;
    // The builders are defined here: a tween built and played in one place then has its steps
    // written straight into it (see TweenStep).
    static Tween of(const TweenStep& step) {
        Tween tween;
        tween.then(step);
        return tween;
    }

    // After everything added so far has ended.
    Tween& then(const TweenStep& step) { return at(length_, step); }
    // Together with the step added last.
    Tween& join(const TweenStep& step) { return at(lastStart_, step); }
    // At a given time from the start of the tween (after its delay).
    Tween& at(double time, const TweenStep& step) {
        // Copied first and set where it lies, for the same reason.
        TweenStep& placed = steps_.push_back(step);
        placed.at = std::max(0.0, time);
        placed.duration = std::max(0.0, placed.duration);
        lastStart_ = placed.at;
        length_ = std::max(length_, placed.at + placed.duration);
        return *this;
    }
    // A pause before whatever `then` adds next.
    Tween& interval(double seconds);

    Tween& delay(double seconds);
    // Rounds to play; -1 plays until killed. Loops never call onComplete early.
    Tween& loops(int count, LoopMode mode = LoopMode::Restart);
    Tween& onComplete(std::function<void()> callback);
    // Played only to be seen: nothing but drawing reads the node's values while it runs and nothing
    // else moves them, so frames that are not drawn may leave it where it is until it ends.
    Tween& forShow() {
        forShow_ = true;
        return *this;
    }

    double length() const { return length_; }
    double delaySeconds() const { return delay_; }
    int loopCount() const { return loops_; }
    LoopMode loopMode() const { return loopMode_; }
    std::span<const TweenStep> steps() const { return steps_.all(); }

  private:
    friend class TweenRunner;

    TweenSteps steps_;
    double length_ = 0;
    double lastStart_ = 0;
    double delay_ = 0;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::Restart;
    bool forShow_ = false;
    std::function<void()> onComplete_;
};

} // namespace sl
