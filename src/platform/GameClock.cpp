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
    const double until = now_.time + seconds - kTimeEpsilon;
    while (now_.time < until) {
        if (canSkip())
            advanceToDue(until);
        else
            runFrame(kFixedStep, true);
    }
}

bool GameClock::canSkip() const {
    return skipIdle_ && mode_ == Mode::FixedStep && !draw_ && now_.phase == FramePhase::Between;
}

void GameClock::advanceToDue(double until) {
    if (!canSkip()) {
        advanceFrame();
        return;
    }
    // These frames are not drawn: what tweens move only to be seen waits for its end.
    tweens_.setUndrawn(true);
    struct Drawn {
        TweenRunner& tweens;
        ~Drawn() { tweens.setUndrawn(false); }
    } drawnAgain{tweens_};
    const DueFrames due = dueFrames();
    std::uint64_t target = nextDueFrame(due);
    if (target > due.next() && until < std::numeric_limits<double>::infinity())
        target = std::min(target, due.first(until, [until](double time) { return time >= until; }));
    if (target == DueFrames::kNever)
        target = due.next(); // nothing is due at all: time goes on a frame at a time
    if (target > due.next())
        passTo(target - 1);
    runFrame(kFixedStep, true);
}

DueFrames GameClock::dueFrames() const {
    return DueFrames(now_.frame, fixedBase_, fixedFrames_, kFixedStep);
}

std::uint64_t GameClock::nextDueFrame(const DueFrames& due) const {
    const std::uint64_t next = due.next();
    std::uint64_t soonest = DueFrames::kNever;
    auto take = [&](std::uint64_t frame) { soonest = std::min(soonest, std::max(frame, next)); };
    if (input_) {
        if (!inputWake_)
            return next;
        take(inputWake_(due));
    }
    for (const HookEntry& entry : hooks_) {
        if (soonest == next)
            return next;
        if (entry.removed)
            continue;
        if (!entry.wake)
            return next;
        take(entry.wake(due));
    }
    if (soonest == next)
        return next;
    take(sequences_.nextDueFrame(due));
    if (soonest == next)
        return next;
    take(tweens_.nextDueFrame(due));
    if (soonest == next)
        return next;
    take(clips_.nextDueFrame(due));
    return soonest;
}

void GameClock::passTo(std::uint64_t frame) {
    if (frame <= now_.frame)
        return;
    PhaseReset reset{now_.phase};
    fixedFrames_ += frame - now_.frame;
    now_.frame = frame;
    now_.time = fixedBase_ + static_cast<double>(fixedFrames_) * kFixedStep;
    now_.delta = kFixedStep;
    // Nothing reaches a step or an end in the frames passed, but what is half-way moves on as though
    // each had run, so the next frame reads the nodes as it would have.
    now_.phase = FramePhase::Animation;
    tweens_.update();
    clips_.update();
}

void GameClock::setMode(Mode mode) {
    mode_ = mode;
    // Forgotten so that time spent in another mode is not charged to the next real-time frame.
    lastWallTime_.reset();
}

GameClock::HookId GameClock::addHook(Hook hook, Wake wake) {
    const HookId id = nextHook_++;
    (hooksRunning_ ? addedWhileRunning_ : hooks_).push_back(HookEntry{id, std::move(hook), std::move(wake)});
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
    ++framesRun_;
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
