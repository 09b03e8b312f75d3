/*
 * Turns a fixed step or measured wall time into frames and runs the phases of a frame over one
 * shared FrameTime, now_, which the sequence, tween and clip runners are built on. The public
 * advance calls pick a delta and end in runFrame, which moves the time before the first callback,
 * so the whole frame sees one time and delta. While hooks run, the hook list keeps its size:
 * additions are queued and removals marked until runHooks ends.
 */
#include "platform/GameClock.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace sl {

namespace {

// Puts the clock back between frames even when a callback throws out of the frame.
struct PhaseReset {
    FramePhase& phase;
    ~PhaseReset() { phase = FramePhase::Between; }
};

} // namespace

GameClock::GameClock(Mode mode) : mode_(mode) {}

GameClock::~GameClock() = default;

void GameClock::advanceFrame() {
    if (mode_ == Mode::FixedStep) {
        runFrame(kFixedStep, true);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // With no earlier reading to subtract, the first real-time frame counts as one fixed step.
    const double elapsed =
        lastWallTime_ ? std::chrono::duration<double>(now - *lastWallTime_).count() : kFixedStep;
    lastWallTime_ = now;
    advanceFrameBy(elapsed);
}

void GameClock::advanceFrameBy(double elapsedSeconds) {
    // A stall of 0.25 s becomes 0.1 and a negative time 0. NaN is caught first because clamp would
    // let it through, and it would then stay in now_.time for good.
    const double delta = std::isfinite(elapsedSeconds) ? std::clamp(elapsedSeconds, 0.0, kMaxStep) : 0.0;
    runFrame(delta, false);
}

void GameClock::advanceSeconds(double seconds) {
    // The epsilon absorbs rounding: 0.5 s takes 30 steps even if the sum lands a hair below 0.5.
    const double until = now_.time + seconds - kTimeEpsilon;
    while (now_.time < until)
        runFrame(kFixedStep, true);
}

void GameClock::setMode(Mode mode) {
    mode_ = mode;
    // Forgotten so that time spent in another mode is not charged to the next real-time frame.
    lastWallTime_.reset();
}

GameClock::HookId GameClock::addHook(Hook hook) {
    const HookId id = nextHook_++;
    (hooksRunning_ ? addedWhileRunning_ : hooks_).push_back(HookEntry{id, std::move(hook)});
    return id;
}

void GameClock::removeHook(HookId id) {
    auto matches = [id](const HookEntry& entry) { return entry.id == id; };
    // A hook added and removed within the same hook phase is dropped here and never runs.
    std::erase_if(addedWhileRunning_, matches);
    if (hooksRunning_) {
        // Marked only: the hook may be the one running, and the list must not move under the loop.
        auto found = std::find_if(hooks_.begin(), hooks_.end(), matches);
        if (found != hooks_.end())
            found->removed = true;
        return;
    }
    std::erase_if(hooks_, matches);
}

void GameClock::runFrame(double delta, bool fixedStep) {
    if (now_.phase != FramePhase::Between) {
        Log::get().error("a frame was advanced from inside frame {}; ignored", now_.frame);
        return;
    }
    PhaseReset reset{now_.phase};
    ++now_.frame;
    // A fixed frame computes its time from the count: base 2.0 and 30 frames give 2.5. Another
    // kind of frame moves the base to the new time and restarts the count, so the two can be mixed
    // without a jump.
    if (fixedStep) {
        ++fixedFrames_;
        now_.time = fixedBase_ + static_cast<double>(fixedFrames_) * kFixedStep;
    } else {
        now_.time += delta;
        fixedBase_ = now_.time;
        fixedFrames_ = 0;
    }
    now_.delta = delta;

    now_.phase = FramePhase::Input;
    if (input_)
        input_();
    now_.phase = FramePhase::Hooks;
    runHooks();
    now_.phase = FramePhase::Sequences;
    sequences_.runDue();
    now_.phase = FramePhase::Animation;
    tweens_.update();
    clips_.update();
    now_.phase = FramePhase::EndOfFrame;
    sequences_.runEndOfFrame();
    now_.phase = FramePhase::Draw;
    if (draw_)
        draw_();
}

void GameClock::runHooks() {
    if (hooks_.empty())
        return;
    // Removals and additions made by the hooks take effect once the phase is over, even if a hook
    // throws out of it.
    struct PhaseEnd {
        GameClock& clock;
        ~PhaseEnd() {
            clock.hooksRunning_ = false;
            std::erase_if(clock.hooks_, [](const HookEntry& entry) { return entry.removed; });
            for (auto& added : clock.addedWhileRunning_)
                clock.hooks_.push_back(std::move(added));
            clock.addedWhileRunning_.clear();
        }
    };
    hooksRunning_ = true;
    PhaseEnd end{*this};
    for (auto& entry : hooks_) {
        if (!entry.removed)
            entry.hook(now_.delta);
    }
}

} // namespace sl
