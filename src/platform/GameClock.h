#pragma once

#include "platform/ClipRunner.h"
#include "platform/FrameTime.h"
#include "platform/SequenceRunner.h"
#include "platform/TweenRunner.h"

#include <chrono>
#include <cstdint>
#include <functional>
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

    // A hook added while hooks run first runs next frame; one removed while they run (itself
    // included) runs no more from that moment.
    HookId addHook(Hook hook);
    void removeHook(HookId id);
    void setInput(std::function<void()> input) { input_ = std::move(input); }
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
        bool removed = false;
    };

    void runFrame(double delta, bool fixedStep);
    void runHooks();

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
    std::function<void()> draw_;

    TweenRunner tweens_{now_};
    ClipRunner clips_{now_};
    // Declared last so it goes first: sequences' frames may own nodes whose tweens and clips must
    // still find their runners when they die.
    SequenceRunner sequences_{now_};
};

} // namespace sl
