/*
 * Drives GameClock by hand and compares traces of what ran on which frame. The first tests fix the
 * order of work inside one frame, what hooks may do to the hook list while it runs, and how time
 * adds up. The later ones play one scene on a clock that runs every frame and on one that skips
 * idle frames, and demand equal results; framesRun against frameCount then shows whether frames
 * were really skipped. Sequences, tweens and clips all hang on the clock, so each test creates it
 * first and it is destroyed last.
 */
#include "platform/ClipPlayer.h"
#include "platform/ClipTable.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sl {
namespace {

using Trace = std::vector<std::string>;

Sequence waitThenRecord(Trace& trace) {
    // Even a wait of zero suspends until the next frame, so the entry is made inside the frame and
    // not during start.
    co_await Wait{0.0};
    trace.push_back("sequence");
}

Sequence endOfFrame(Trace& trace, GameClock& clock, std::string name) {
    co_await EndOfFrame{};
    trace.push_back(name + "@" + std::to_string(clock.frameCount()));
}

TEST(GameClock, OneFrameRunsInputHooksSequencesAnimationEndOfFrameThenDrawing) {
    GameClock clock;
    SequenceOwner owner(clock.sequences());
    const auto table = ClipTable::parse(R"({"removeDelay": {"default": 0.05},
        "figures": {"Spoon": {"use": {"length": 0.5, "events": [{"name": "use", "time": 0}]}}}})",
                                        "test clips");
    Trace trace;
    Node node;
    ClipPlayer player(clock.clips(), table, "Spoon");

    clock.setInput([&] { trace.push_back("input"); });
    clock.addHook([&](double) {
        trace.push_back("hook");
        // Only on frame 1, so that the second trace holds no new end-of-frame entry besides the
        // one begun while drawing.
        if (clock.frameCount() == 1)
            owner.start(endOfFrame(trace, clock, "end"));
    });
    clock.setDraw([&] {
        trace.push_back("draw");
        if (clock.frameCount() == 1)
            owner.start(endOfFrame(trace, clock, "late"));
    });
    owner.start(waitThenRecord(trace));
    // A fade of no length completes in the first frame that advances it, which puts the tween's
    // turn into the trace exactly once.
    clock.tweens().play(
        node, Tween::of(TweenStep::fade(0, 0, Ease::Linear)).onComplete([&] { trace.push_back("tween"); }));
    // The event sits at time 0, yet play does not fire it: it comes in the first frame, after the
    // tweens.
    player.play("use", ClipLoop::Once, {.onEvent = [&](const std::string&) { trace.push_back("clip"); }});

    clock.advanceFrame();
    EXPECT_EQ(trace, (Trace{"input", "hook", "sequence", "tween", "clip", "end@1", "draw"}));
    trace.clear();
    clock.advanceFrame(); // an end-of-frame wait begun while drawing belongs to the next frame
    EXPECT_EQ(trace, (Trace{"input", "hook", "late@2", "draw"}));
}

TEST(GameClock, HooksRunInOrderAndMayBeAddedOrRemovedWhileRunning) {
    GameClock clock;
    Trace trace;
    // Declared ahead of the hooks because the second one reads both ids by reference when it runs,
    // and c gets its value only after that hook has been added.
    GameClock::HookId b = 0, c = 0;
    clock.addHook([&](double) { trace.push_back("a"); });
    b = clock.addHook([&](double) {
        trace.push_back("b");
        clock.removeHook(b); // itself
        clock.removeHook(c); // a later one, before its turn
        // A hook added during a frame waits for the next one, so d is absent from the first trace
        // and follows a in the second.
        clock.addHook([&](double) { trace.push_back("d"); });
    });
    c = clock.addHook([&](double) { trace.push_back("c"); });
    clock.advanceFrame();
    EXPECT_EQ(trace, (Trace{"a", "b"}));
    clock.advanceFrame();
    EXPECT_EQ(trace, (Trace{"a", "b", "a", "d"}));
}

TEST(GameClock, FixedStepTimeDoesNotDriftAndRealTimeIsClamped) {
    GameClock clock;
    // Half an hour at 60 frames a second: 60 * 60 * 30 = 108000 frames, or 1800 s. A clock that
    // kept adding a rounded 1/60 could drift past the tolerance below.
    for (int i = 0; i < 60 * 60 * 30; ++i)
        clock.advanceFrame();
    EXPECT_NEAR(clock.time(), 1800.0, 1e-9);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 1.0 / 60);
    EXPECT_EQ(clock.frameCount(), 108000u);

    GameClock real(GameClock::Mode::RealTime);
    real.advanceFrameBy(0.5); // a stalled window does not jump the game
    EXPECT_DOUBLE_EQ(real.deltaTime(), GameClock::kMaxStep);
    real.advanceFrameBy(-1);
    EXPECT_DOUBLE_EQ(real.deltaTime(), 0);
    real.advanceFrameBy(std::nan(""));
    // The half second was cut to 0.1 and the negative and not-a-number steps added nothing. A NaN
    // let through would have spoilt the time for good, as every later sum would be NaN too.
    EXPECT_DOUBLE_EQ(real.time(), 0.1);
    // The length of this step depends on real time passing, so only its bounds can be checked.
    real.advanceFrame();
    EXPECT_GE(real.deltaTime(), 0);
    EXPECT_LE(real.deltaTime(), GameClock::kMaxStep);
}

} // namespace
} // namespace sl

namespace sl {
namespace {

// From frame 0 the first wait takes 6 frames and the second 21 more, so the entries belong to
// frames 6 and 27.
Sequence waitsTwice(Trace& trace, GameClock& clock) {
    co_await Wait{0.1};
    trace.push_back("wait@" + std::to_string(clock.frameCount()));
    co_await Wait{0.35};
    trace.push_back("wait@" + std::to_string(clock.frameCount()));
}

// A wait, a tween with a delay and a second step that starts from where another moved the node,
// a looping tween, a clip event and a hook that has work at frame 40 only, played to 1.5 s.
Trace playIdleScene(GameClock& clock, bool hookSaysWhen) {
    SequenceOwner owner(clock.sequences());
    const auto table = ClipTable::parse(R"({"removeDelay": {"default": 0.05},
        "figures": {"Spoon": {"use": {"length": 0.5, "events": [{"name": "use", "time": 0.2}]}}}})",
                                        "test clips");
    Trace trace;
    Node node, pulse;
    ClipPlayer player(clock.clips(), table, "Spoon");
    player.attach(&node);
    // Each entry carries the moved values as well as the frame. A skipping clock must therefore
    // have brought both nodes up to date by the time a callback looks at them, not merely have
    // called it on the right frame.
    auto note = [&](const std::string& what) {
        trace.push_back(what + "@" + std::to_string(clock.frameCount()) +
                        " x=" + std::to_string(node.position.x) + " a=" + std::to_string(node.alpha) +
                        " p=" + std::to_string(pulse.scale.x));
    };
    // Tells the clock when the hook next has work: no earlier than frame 40 while the count is
    // below it, and never once 40 is reached. Too late an answer would let the clock skip the one
    // frame on which the hook acts.
    const GameClock::Wake wake = [&clock](const DueFrames& due) {
        return clock.frameCount() < 40 ? std::max<std::uint64_t>(40, due.next()) : DueFrames::kNever;
    };
    clock.addHook(
        [&](double) {
            if (clock.frameCount() == 40) {
                note("hook");
                node.position.x = 100; // the second step of the tween below starts from here
            }
        },
        hookSaysWhen ? wake : GameClock::Wake{});
    owner.start(waitsTwice(trace, clock));
    clock.tweens().play(node, Tween::of(TweenStep::moveX(10, 0.3, Ease::OutQuad))
                                  .then(TweenStep::moveX(-5, 0.4, Ease::Linear))
                                  .delay(0.4)
                                  .onComplete([&] { note("tween"); }));
    // This loop has no end, so something is in motion throughout the scene. The skipping clock
    // must still pass over frames, and work out the pulse's scale when a note reads it.
    clock.tweens().play(pulse, Tween::of(TweenStep::scaleTo(2.0f, 0.25, Ease::InOutSine)).loops(-1));
    player.play(
        "use", ClipLoop::Once,
        {.onEvent = [&](const std::string&) { note("clip"); }, .onComplete = [&] { note("clip end"); }});
    clock.advanceSeconds(1.5);
    note("end");
    return trace;
}

TEST(GameClock, SkippedIdleFramesLeaveEveryEventOnItsFrame) {
    GameClock everyFrame, skipping;
    skipping.setSkipIdleFrames(true);
    const Trace expected = playIdleScene(everyFrame, true);
    EXPECT_EQ(playIdleScene(skipping, true), expected);
    EXPECT_EQ(skipping.frameCount(), everyFrame.frameCount());
    EXPECT_EQ(everyFrame.framesRun(), everyFrame.frameCount());
    // 1.5 s is 90 frames, so the skipping clock may run 44 of them at most.
    EXPECT_LT(skipping.framesRun() * 2, skipping.frameCount());

    // A hook that cannot say when it has work runs every frame.
    GameClock unsure;
    unsure.setSkipIdleFrames(true);
    EXPECT_EQ(playIdleScene(unsure, false), expected);
    EXPECT_EQ(unsure.framesRun(), unsure.frameCount());
}

// A tween played for show in two steps, the second starting where the first left the node: where it
// stands after `first` seconds and one more frame, the frame its callback ran and where it ended.
struct ShowTrace {
    float midway = 0;
    std::uint64_t endFrame = 0;
    float end = 0;
    // Floats are compared exactly: the skipping clock has to arrive at the same values, not at
    // close ones.
    bool operator==(const ShowTrace&) const = default;
};

// The tween takes 0.1 s of delay, then 0.4 s and 0.3 s, so it ends at 0.8 s. The caller's values
// for first stop it in the delay (0.05), in the first step (0.3) and in the second (0.6).
ShowTrace playShowTween(GameClock& clock, double first, float* beforeTheFrame = nullptr) {
    Node node;
    ShowTrace trace;
    clock.tweens().play(node, Tween::of(TweenStep::moveBy({10, 0, 0}, 0.4, Ease::OutQuad))
                                  .then(TweenStep::moveBy({0, -3, 0}, 0.3, Ease::InQuad))
                                  .at(0, TweenStep::fade(0, 0.7, Ease::Linear))
                                  .delay(0.1)
                                  .forShow()
                                  .onComplete([&] {
                                      trace.endFrame = clock.frameCount();
                                      trace.end = node.position.x + node.position.y + node.alpha;
                                  }));
    clock.advanceSeconds(first);
    if (beforeTheFrame)
        *beforeTheFrame = node.position.x;
    clock.advanceFrame();
    trace.midway = node.position.x + node.position.y + node.alpha;
    // One more second passes the end at 0.8 s for whichever first was given, so the callback has
    // filled in endFrame and end.
    clock.advanceSeconds(1);
    return trace;
}

TEST(GameClock, TweensForShowStandStillInFramesNotDrawnAndStillEndOnTheirFrame) {
    for (const double first : {0.05, 0.3, 0.6}) {
        GameClock everyFrame, skipping;
        skipping.setSkipIdleFrames(true);
        const ShowTrace expected = playShowTween(everyFrame, first);
        float before = -1;
        EXPECT_EQ(playShowTween(skipping, first, &before), expected) << first;
        // Skipped frames left the node where it started; the next drawn frame puts it where it belongs.
        EXPECT_EQ(before, 0) << first;
        // Keeps the comparison above from passing on two traces that were never filled in.
        EXPECT_NE(expected.midway, 0) << first;
        // Even the shortest case covers 3 + 1 + 60 = 64 frames, of which fewer than five may run.
        EXPECT_LT(skipping.framesRun(), 5u) << first;
    }
}

} // namespace
} // namespace sl
