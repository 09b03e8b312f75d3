#pragma once

#include "platform/ClipRunner.h"
#include "platform/DueFrames.h"
#include "platform/FrameTime.h"
#include "platform/SequenceRunner.h"
#include "platform/TweenRunner.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace sl {

// The game's frame loop. One frame, always in this order:
//   1. input     the input callback (backends read the finger and the back key)
//   2. hooks     every per-frame hook, in the order they were added (board heartbeat, panels' OnUpdate)
//   3. sequences timed sequences whose wait has run out, in start order
//   4. animation tweens, then clips
//   5. end       sequences waiting for EndOfFrame
//   6. draw      the draw callback
// Fixed-step mode advances 1/60 s per frame, so a run is repeatable; real-time mode advances by the
// elapsed wall time, at most kMaxStep per frame. Nothing here uses threads.
// Headless, where nothing is drawn, the clock may skip idle frames (setSkipIdleFrames): advanceToDue
// counts the frames in which nothing is due as passed and runs only the next one that has work - a
// sequence waking, a tween or clip reaching a step, its end or an event, or a hook or the input phase
// that says it has work then. A hook or input phase that cannot say so has work every frame, so
// nothing is ever skipped while it runs. Skipped frames leave the game exactly as running them would:
// the frame counter and time count them, and the animation is brought to the frame just before the
// next one that runs.
// An error in a sequence is logged and ends that sequence only. An error thrown by input, a hook, a
// tween or clip callback or drawing leaves the frame early and reaches the caller; the clock stays
// usable. The input callback is where a backend clears last frame's edges (Input::beginFrame) and
// feeds this frame's events.
// Lifetime: the clock outlives every owner, node and player that uses it.
class GameClock final {
  public:
    enum class Mode { FixedStep, RealTime };
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr double kMaxStep = 0.1;

    using Hook = std::function<void(double deltaTime)>;
    using HookId = std::uint64_t;
    // The first coming frame at which a hook (or the input phase) could change anything, judged
    // between frames from the game as it stands: DueFrames::next() when it has work every frame,
    // DueFrames::kNever while it waits for something else to change the game first.
    using Wake = std::function<std::uint64_t(const DueFrames& due)>;

    explicit GameClock(Mode mode = Mode::FixedStep);
    ~GameClock();
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // One frame: 1/60 s in fixed-step mode, the wall time since the last frame in real-time mode.
    void advanceFrame();
    // One frame of the given length (clamped to 0 … kMaxStep), whatever the mode.
    void advanceFrameBy(double elapsedSeconds);
    // Fixed-step frames until the game time has advanced by at least `seconds`.
    void advanceSeconds(double seconds);
    // With idle frames skipped: the frames up to the next one at which anything is due, or up to the
    // first whose time reaches `until` when that comes first; the last of them runs, the others only
    // pass. Otherwise (and in real-time mode, or with a draw callback) one frame, as advanceFrame.
    void advanceToDue(double until = std::numeric_limits<double>::infinity());
    void setSkipIdleFrames(bool skip) { skipIdle_ = skip; }
    bool skipsIdleFrames() const { return skipIdle_; }
    // Frames the clock ran (the others were skipped).
    std::uint64_t framesRun() const { return framesRun_; }

    // A hook added while hooks run first runs next frame; one removed while they run (itself
    // included) runs no more from that moment.
    HookId addHook(Hook hook, Wake wake = {});
    void removeHook(HookId id);
    void setInput(std::function<void()> input, Wake wake = {}) {
        input_ = std::move(input);
        inputWake_ = std::move(wake);
    }
    void setDraw(std::function<void()> draw) { draw_ = std::move(draw); }

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    std::uint64_t frameCount() const { return now_.frame; }
    double time() const { return now_.time; }
    double deltaTime() const { return now_.delta; }
    FramePhase phase() const { return now_.phase; }
    const FrameTime& frameTime() const { return now_; }

    SequenceRunner& sequences() { return sequences_; }
    TweenRunner& tweens() { return tweens_; }
    ClipRunner& clips() { return clips_; }

  private:
    struct HookEntry {
        HookId id;
        Hook hook;
        Wake wake;
        bool removed = false;
    };

    void runFrame(double delta, bool fixedStep);
    void runHooks();
    bool canSkip() const;
    DueFrames dueFrames() const;
    std::uint64_t nextDueFrame(const DueFrames& due) const;
    // Counts the frames up to `frame` as passed and brings the animation to it.
    void passTo(std::uint64_t frame);

    FrameTime now_;
    Mode mode_;
    // Fixed-step time is base + frames × step rather than a running sum, so it never drifts.
    double fixedBase_ = 0;
    std::uint64_t fixedFrames_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastWallTime_;

    std::vector<HookEntry> hooks_;
    std::vector<HookEntry> addedWhileRunning_;
    bool hooksRunning_ = false;
    HookId nextHook_ = 1;
    std::function<void()> input_;
    Wake inputWake_;
    std::function<void()> draw_;
    bool skipIdle_ = false;
    std::uint64_t framesRun_ = 0;

    TweenRunner tweens_{now_};
    ClipRunner clips_{now_};
    // Declared last so it goes first: sequences' frames may own nodes whose tweens and clips must
    // still find their runners when they die.
    SequenceRunner sequences_{now_};
};

} // namespace sl
