/*
 * Pins down when sequences resume, in which order, and what ends them. Small coroutines leave
 * marks in a trace or a counter; the tests start them through a SequenceOwner, move a GameClock by
 * hand and compare the marks with exact frame numbers. A sequence runs up to its first wait inside
 * start, so many traces have entries from before any frame. Except in the real-time test a frame
 * is 1/60 s, which makes 0.1 s six frames. Stopping a sequence, destroying its owner and throwing
 * inside it are each shown to leave other sequences running.
 */
#include "SequenceErrors.h"
#include "platform/GameClock.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sl {
namespace {

using Trace = std::vector<std::string>;

Sequence recordAfter(GameClock& clock, double seconds, std::vector<std::uint64_t>& endedOn) {
    co_await Wait{seconds};
    endedOn.push_back(clock.frameCount());
}

Sequence steps(std::string name, int count, double wait, Trace& trace) {
    for (int i = 1; i <= count; ++i) {
        trace.push_back(name + std::to_string(i));
        // The wait also follows the last entry, so a sequence stays alive for one wait after it
        // has recorded everything.
        co_await Wait{wait};
    }
}

// Counts once inside start and then once a frame, so ticks is one more than the frames run since.
Sequence ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

struct Probe {
    int& destroyed;
    // Runs when the coroutine's frame is destroyed, whether or not the body got to its end.
    ~Probe() { ++destroyed; }
};

// The probe lives in the coroutine's frame. If the sequence is dropped during its wait, destroyed
// goes up while resumed stays as it was.
Sequence guarded(int& resumed, int& destroyed) {
    Probe probe{destroyed};
    co_await Wait{0.1};
    ++resumed;
}

TEST(Sequence, WaitEndsOnTheFirstFrameThatReachesItsEnd) {
    struct Case {
        double seconds;
        std::uint64_t startFrame;
        std::uint64_t framesLater;
    };
    // Waits round up to whole frames: 0.11 s is 6.6 frames and takes 7. Zero and negative waits
    // still take one. The late starts show that the length does not depend on the frame a wait
    // begins on, even at 100000, where rounding in the time is larger.
    const Case cases[] = {
        {0.1, 0, 6},   {0.1, 7, 6}, {1.0 / 60, 0, 1}, {0.05, 3, 3}, {0.25, 0, 15},
        {1.0, 11, 60}, {0.0, 0, 1}, {-2.0, 4, 1},     {0.11, 0, 7}, {0.3, 100000, 18},
    };
    for (const auto& c : cases) {
        GameClock clock;
        SequenceOwner owner(clock.sequences());
        for (std::uint64_t i = 0; i < c.startFrame; ++i)
            clock.advanceFrame();
        std::vector<std::uint64_t> endedOn;
        owner.start(recordAfter(clock, c.seconds, endedOn));
        // The bound makes a wait that never ends fail the test and not hang it; the longest case
        // needs 60 frames.
        for (int i = 0; i < 100 && endedOn.empty(); ++i)
            clock.advanceFrame();
        ASSERT_EQ(endedOn.size(), 1u) << "wait " << c.seconds;
        EXPECT_EQ(endedOn[0], c.startFrame + c.framesLater)
            << "wait " << c.seconds << " from frame " << c.startFrame;
    }
}

TEST(Sequence, RealTimeWaitEndsWhenTheClockReachesIt) {
    GameClock clock(GameClock::Mode::RealTime);
    SequenceOwner owner(clock.sequences());
    std::vector<std::uint64_t> endedOn;
    owner.start(recordAfter(clock, 0.1, endedOn));
    // These add up to 0.099 s, just short of the wait. The 0.001 s after the loop reaches 0.1 on
    // the fifth frame.
    for (double step : {0.03, 0.03, 0.03, 0.009}) {
        clock.advanceFrameBy(step);
        EXPECT_TRUE(endedOn.empty()) << "at " << clock.time();
    }
    clock.advanceFrameBy(0.001);
    EXPECT_EQ(endedOn, std::vector<std::uint64_t>{5});
}

TEST(Sequence, StartsAtOnceAndSequencesOfOneFrameInterleaveInStartOrder) {
    GameClock clock;
    SequenceOwner owner(clock.sequences());
    Trace trace;
    owner.start(steps("a", 3, 0.1, trace));
    owner.start(steps("b", 3, 0.1, trace));
    owner.start(steps("c", 2, 0.1, trace));
    EXPECT_EQ(trace, (Trace{"a1", "b1", "c1"})); // before any frame
    clock.advanceSeconds(0.1);
    EXPECT_EQ(trace, (Trace{"a1", "b1", "c1", "a2", "b2", "c2"}));
    clock.advanceSeconds(0.1);
    EXPECT_EQ(trace, (Trace{"a1", "b1", "c1", "a2", "b2", "c2", "a3", "b3"}));
    // a and b are still in the wait after their third entry, which ends at 0.3 s.
    clock.advanceSeconds(0.2);
    EXPECT_EQ(owner.runningCount(), 0u);
}

TEST(Sequence, OwnersDeathDestroysItsSequencesUnresumed) {
    GameClock clock;
    // Held by pointer so that the owner can die in mid-test while the clock and the other owner
    // live on.
    auto owner = std::make_unique<SequenceOwner>(clock.sequences());
    SequenceOwner other(clock.sequences());
    int resumed = 0, destroyed = 0, otherTicks = 0;
    const auto handle = owner->start(guarded(resumed, destroyed));
    other.start(ticker(otherTicks));
    clock.advanceFrame();
    clock.advanceFrame();
    owner.reset();
    EXPECT_EQ(destroyed, 1); // the frame (and its locals) go with the owner, not later
    // A handle may outlive both its sequence and the owner, and then reports that nothing runs.
    EXPECT_FALSE(handle.running());
    clock.advanceSeconds(1);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(clock.sequences().liveCount(), 1u);
    // One tick at the start, two frames before the reset and 60 after it make 63, so the other
    // owner's sequence never paused.
    EXPECT_GT(otherTicks, 60);
}

struct Panel {
    explicit Panel(SequenceRunner& runner) : sequences(runner) {}
    SequenceOwner sequences;
};

// The reference is to the test's own pointer, which outlives the panel, so the coroutine can empty
// it from within.
Sequence closesItsOwnPanel(std::unique_ptr<Panel>& panel, int& steps) {
    co_await Wait{0.1};
    panel.reset(); // the panel closes from its own sequence
    ++steps;       // runs on to the next wait, touching nothing of the panel
    co_await Wait{0.1};
    ++steps;
}

TEST(Sequence, SequenceDestroyingItsOwnerEndsAtItsNextWait) {
    GameClock clock;
    auto panel = std::make_unique<Panel>(clock.sequences());
    int stepsTaken = 0;
    panel->sequences.start(closesItsOwnPanel(panel, stepsTaken));
    clock.advanceSeconds(1);
    EXPECT_EQ(panel, nullptr);
    // The second step is never counted: with the owner gone, the sequence is not resumed from its
    // next wait.
    EXPECT_EQ(stepsTaken, 1);
    EXPECT_EQ(clock.sequences().liveCount(), 0u);
}

Sequence stopsItself(SequenceHandle& self, int& ticks) {
    for (;;) {
        // stop does not cut the body short. It runs on to the co_await below and is not resumed
        // from there, so ticks stays at 3.
        if (++ticks == 3)
            self.stop();
        co_await NextFrame{};
    }
}

TEST(Sequence, StopByHandleFromOutsideOrFromItself) {
    GameClock clock;
    SequenceOwner owner(clock.sequences());
    int outside = 0;
    const auto handle = owner.start(ticker(outside));
    clock.advanceFrame();
    clock.advanceFrame();
    handle.stop();
    clock.advanceSeconds(0.5);
    // One tick at the start and one for each of the two frames; the half second after stop adds
    // none.
    EXPECT_EQ(outside, 3);
    EXPECT_FALSE(handle.running());

    int inside = 0;
    // Must exist before start, because the coroutine keeps a reference to it and makes its first
    // tick inside that call. It uses the handle on the third tick only, long after the assignment.
    SequenceHandle self;
    self = owner.start(stopsItself(self, inside));
    clock.advanceSeconds(0.5);
    EXPECT_EQ(inside, 3);
    EXPECT_FALSE(self.running());
    EXPECT_EQ(owner.runningCount(), 0u);
}

Sequence pollThen(bool& flag, int& checks, Trace& trace, GameClock& clock) {
    trace.push_back("poll@" + std::to_string(clock.frameCount()));
    co_await PollUntil{0.1, [&flag, &checks] {
                           ++checks;
                           return flag;
                       }};
    trace.push_back("go@" + std::to_string(clock.frameCount()));
}

TEST(Sequence, PollUntilGoesOnAtOnceWhenTrueElseChecksEveryInterval) {
    GameClock clock;
    SequenceOwner owner(clock.sequences());
    bool ready = true;
    int checks = 0;
    Trace trace;
    owner.start(pollThen(ready, checks, trace, clock));
    EXPECT_EQ(trace, (Trace{"poll@0", "go@0"}));
    EXPECT_EQ(checks, 1);

    ready = false;
    checks = 0;
    trace.clear();
    owner.start(pollThen(ready, checks, trace, clock));
    // Checks fall on frames 0, 6 and 12. The flag turns true after frame 8, so frame 12 is the
    // first to see it.
    for (int frame = 1; frame <= 8; ++frame)
        clock.advanceFrame();
    ready = true; // becomes true between two checks
    clock.advanceSeconds(0.2);
    EXPECT_EQ(trace, (Trace{"poll@0", "go@12"}));
    EXPECT_EQ(checks, 3); // at the start, at 0.1 s and at 0.2 s, not every frame
}

Sequence child(GameClock& clock, Trace& trace) {
    co_await Wait{0.1};
    trace.push_back("child done@" + std::to_string(clock.frameCount()));
}

Sequence parentOf(GameClock& clock, Trace& trace) {
    co_await child(clock, trace);
    trace.push_back("parent on@" + std::to_string(clock.frameCount()));
}

// The handle is taken by value and so lives in the coroutine's frame. A reference would dangle for
// the temporary passed in the last case of the test below.
Sequence awaitHandle(SequenceHandle other, GameClock& clock, Trace& trace) {
    co_await other;
    trace.push_back("waiter on@" + std::to_string(clock.frameCount()));
}

TEST(Sequence, AwaitingAnotherSequenceContinuesWhenItEnds) {
    GameClock clock;
    SequenceOwner owner(clock.sequences());
    Trace trace;
    owner.start(parentOf(clock, trace));
    // An awaited child counts as a live sequence of its own beside its parent.
    EXPECT_EQ(clock.sequences().liveCount(), 2u);
    clock.advanceSeconds(0.2);
    EXPECT_EQ(trace, (Trace{"child done@6", "parent on@6"})); // the same frame

    trace.clear();
    int ticks = 0;
    const auto stopped = owner.start(ticker(ticks));
    owner.start(awaitHandle(stopped, clock, trace));
    clock.advanceSeconds(0.05); // frame 15
    stopped.stop();             // between frames: the waiter goes on in the next frame
    clock.advanceFrame();
    EXPECT_EQ(trace, (Trace{"waiter on@16"}));

    trace.clear();
    // An empty handle does not suspend at all: the entry is there before another frame has run.
    owner.start(awaitHandle(SequenceHandle{}, clock, trace)); // nothing to wait for
    EXPECT_EQ(trace, (Trace{"waiter on@16"}));
}

Sequence failsAfter(double seconds, bool fail, int& reached) {
    co_await Wait{seconds};
    if (fail)
        throw std::runtime_error("sugar spilled");
    ++reached;
}

// The child's error is not passed on to its parent, which resumes as if the child had ended
// normally.
Sequence awaitsFailing(int& reached, Trace& trace) {
    co_await failsAfter(0.05, true, reached);
    trace.push_back("parent on");
}

Sequence pollsFailing(int& reached) {
    // The first check runs inside the sequence itself; the second in the runner's poll.
    int checks = 0;
    co_await PollUntil{0.1, [&checks]() -> bool {
                           if (++checks > 1)
                               throw std::runtime_error("syrup too thick");
                           return false;
                       }};
    ++reached;
}

TEST(Sequence, AnErrorIsLoggedWithItsSequenceAndEndsOnlyThatSequence) {
    // Without this an error in a sequence fails the test. It comes first so that it is in place
    // before any sequence starts and outlives them all.
    ExpectSequenceErrors expected;
    GameClock clock;
    SequenceOwner owner(clock.sequences());
    int reached = 0, ticks = 0;
    Trace trace;
    owner.start(awaitsFailing(reached, trace));
    owner.start(ticker(ticks));
    owner.start(pollsFailing(reached));
    clock.advanceSeconds(0.5);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(trace, (Trace{"parent on"}));
    // One tick at the start and one for each of the 30 frames in 0.5 s: the errors cost this
    // sequence nothing.
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(owner.runningCount(), 1u);

    // One line each, naming the message and the coroutine that threw.
    const std::vector<std::string> lines = expected.lines();
    // Numbers follow the order of creation: awaitsFailing is 1, its child failsAfter 2, the ticker
    // 3 and pollsFailing 4. The child throws at 0.05 s and the poll at its second check, at 0.1 s,
    // which gives the order of the lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("sequence threw: sugar spilled [timed sequence 2")) << lines[0];
    EXPECT_NE(lines[0].find("failsAfter"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Sequence_test.cpp:"), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("sequence threw in its poll: syrup too thick [timed sequence 4"))
        << lines[1];
    EXPECT_NE(lines[1].find("pollsFailing"), std::string::npos) << lines[1];
}

} // namespace
} // namespace sl
