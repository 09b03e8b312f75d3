/*
 * Checks the easing curves and the tweens that move nodes along them as the game clock advances. A
 * tween is built from steps that run one after another or together, and is then played on a node
 * through the clock's tween runner. The tests compare node values on chosen frames, 60 to the
 * second, and record when completion callbacks arrive. They also cover how tweens end early: when
 * their node is destroyed or when they are killed.
 */
#include "platform/Easing.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sl {
namespace {

using Trace = std::vector<std::string>;

TEST(Easing, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
    struct Case {
        Ease curve;
        double atHalf;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5},    {Ease::InSine, 0.2928932},   {Ease::OutSine, 0.7071068},
        {Ease::InOutSine, 0.5}, {Ease::InQuad, 0.25},        {Ease::OutQuad, 0.75},
        {Ease::InOutQuad, 0.5}, {Ease::OutBounce, 0.765625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        // The ends are compared exactly, since a remainder here would leave a finished tween
        // slightly off its target.
        EXPECT_EQ(ease(c.curve, 0.0), 0.0);
        EXPECT_EQ(ease(c.curve, 1.0), 1.0);
        EXPECT_NEAR(ease(c.curve, 0.5), c.atHalf, 1e-6);
    }
    // A quarter of the way tells the in-out curves from a straight line, which they meet at one
    // half.
    EXPECT_NEAR(ease(Ease::InOutSine, 0.25), 0.1464466, 1e-6);
    EXPECT_NEAR(ease(Ease::InOutQuad, 0.25), 0.125, 1e-9);
    // At 0.9 the curve is on a later bounce than at one half, so another branch is checked.
    EXPECT_NEAR(ease(Ease::OutBounce, 0.9), 0.988125, 1e-6);
}

TEST(Easing, PunchSwingsAndComesBack) {
    EXPECT_NEAR(punch(0, 5, 0.7), 0, 1e-12);
    EXPECT_NEAR(punch(1, 5, 0.7), 0, 1e-12);
    // The five swings last 0.2 each, so 0.1 and 0.3 are the peaks of the first two. The size fades
    // with time: 1 - 0.1 gives 0.9, and 1 - 0.3 gives the first 0.7 in the next line.
    EXPECT_NEAR(punch(0.1, 5, 0.7), 0.9, 1e-9);        // first swing out, nearly full
    EXPECT_NEAR(punch(0.3, 5, 0.7), -0.7 * 0.7, 1e-9); // swing back, scaled by elasticity
    // Without elasticity there is no swing to the other side.
    EXPECT_NEAR(punch(0.3, 5, 0.0), 0, 1e-12);
}

struct TweenTest : ::testing::Test {
    // Declared before the node, so it is destroyed after it: a node that dies with tweens still
    // running needs the runner to exist.
    GameClock clock;
    Node node;
    Trace trace;

    // Takes an absolute frame number, not a number of frames to run; a frame already reached
    // changes nothing.
    void framesUntil(std::uint64_t frame) {
        while (clock.frameCount() < frame)
            clock.advanceFrame();
    }
};

TEST_F(TweenTest, MoveEndsExactlyOnTheFrameThatReachesItsDuration) {
    bool done = false;
    std::uint64_t doneOn = 0;
    auto handle =
        clock.tweens().play(node, Tween::of(TweenStep::moveY(10, 0.5, Ease::Linear)).onComplete([&] {
            done = true;
            doneOn = clock.frameCount();
        }));
    // Half of the 30 frames that 0.5 s takes, so y is half of 10.
    framesUntil(15);
    EXPECT_NEAR(node.position.y, 5, 1e-4);
    EXPECT_TRUE(node.tweening());
    framesUntil(29);
    EXPECT_FALSE(done);
    framesUntil(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(doneOn, 30u);
    // Compared exactly: the last frame sets the target itself, without a rounding remainder.
    EXPECT_EQ(node.position.y, 10.0f);
    EXPECT_EQ(node.position.x, 0.0f); // only the named axis moves
    EXPECT_FALSE(handle.active());
    EXPECT_FALSE(node.tweening());
}

TEST_F(TweenTest, StepsFollowEachOtherJoinedStepsRunTogether) {
    // A panel drops in: after 0.1 s to −30, 13, then 0, fading in alongside the first move.
    node.position.y = 1000;
    // The delay holds back all the steps. The joined fade starts with the first move and does not
    // lengthen it, so the whole takes 0.1 + 0.25 + 0.1 + 0.1 = 0.55 s, which is 33 frames.
    node.alpha = 0;
    clock.tweens().play(
        node, Tween::of(TweenStep::moveY(-30, 0.25, Ease::OutQuad))
                  .join(TweenStep::fade(1, 0.1, Ease::Linear))
                  .then(TweenStep::moveY(12, 0.1, Ease::OutQuad))
                  .then(TweenStep::moveY(0, 0.1, Ease::OutQuad))
                  .delay(0.1)
                  .onComplete([&] { trace.push_back("landed@" + std::to_string(clock.frameCount())); }));
    framesUntil(6); // 0.1 s: the delay is over, nothing has moved yet
    EXPECT_EQ(node.position.y, 1000.0f);
    EXPECT_EQ(node.alpha, 0.0f);
    framesUntil(9); // 0.05 s into the steps: the fade is half way
    EXPECT_NEAR(node.alpha, 0.5, 1e-4);
    framesUntil(21); // 0.1 + 0.25 s
    EXPECT_NEAR(node.position.y, -30, 1e-3);
    EXPECT_EQ(node.alpha, 1.0f);
    framesUntil(24); // half of the rise to 12, out-quad: −30 + 42 × 0.75
    EXPECT_NEAR(node.position.y, 1.5, 1e-3);
    framesUntil(32);
    EXPECT_TRUE(trace.empty());
    framesUntil(33);
    EXPECT_EQ(trace, (Trace{"landed@33"}));
    EXPECT_EQ(node.position.y, 0.0f);
}

TEST_F(TweenTest, CompletionCallbacksComeInOrderOfEnding) {
    Node other;
    clock.tweens().play(
        node, Tween::of(TweenStep::moveX(1, 0.2, Ease::Linear)).onComplete([&] { trace.push_back("a"); }));
    clock.tweens().play(
        other, Tween::of(TweenStep::fade(0, 0.1, Ease::Linear)).onComplete([&] { trace.push_back("b"); }));
    clock.tweens().play(other, Tween::of(TweenStep::moveX(1, 0.2, Ease::Linear)).onComplete([&] {
        trace.push_back("c");
        // a tween played from a callback starts moving next frame
        clock.tweens().play(other, Tween::of(TweenStep::moveX(0, 0.0, Ease::Linear)).onComplete([&] {
            trace.push_back("d@" + std::to_string(clock.frameCount()));
        }));
    }));
    // b ends on frame 6. a and c both end on frame 12 and report in the order they were played. d
    // has no duration, but still needs the next frame, 13.
    clock.advanceSeconds(0.3);
    EXPECT_EQ(trace, (Trace{"b", "a", "c", "d@13"}));
}

TEST_F(TweenTest, TweensDieWithTheirNodeWithoutCallbacks) {
    auto board = std::make_unique<Node>("board");
    Node& piece = board->createChild("piece");
    Node& other = board->createChild("other");
    clock.tweens().play(piece, Tween::of(TweenStep::moveY(-5, 0.5, Ease::Linear)).onComplete([&] {
        trace.push_back("piece");
    }));
    // A negative count repeats without end, so only the death of the node can stop this tween.
    clock.tweens().play(piece, Tween::of(TweenStep::scaleTo(2, 0.5, Ease::Linear)).loops(-1));
    // Another tween's callback removes a node whose own tween is still running.
    clock.tweens().play(node, Tween::of(TweenStep::fade(0, 0.1, Ease::Linear)).onComplete([&] {
        // This runs while the runner is advancing its tweens, so the removal of other's tween must
        // not disturb that pass.
        board->destroyChild(other);
    }));
    clock.tweens().play(other, Tween::of(TweenStep::fade(0, 0.4, Ease::Linear)).onComplete([&] {
        trace.push_back("other");
    }));
    clock.advanceSeconds(0.2);
    EXPECT_EQ(board->children().size(), 1u);
    // The two tweens of the piece remain; node's has finished, and other's went with its node
    // without calling back.
    EXPECT_EQ(clock.tweens().activeCount(), 2u);
    board.reset(); // the subtree goes, its tweens with it
    EXPECT_EQ(clock.tweens().activeCount(), 0u);
    clock.advanceSeconds(1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, KillingCanCompleteOrDrop) {
    Node other;
    clock.tweens().play(node, Tween::of(TweenStep::moveX(8, 1, Ease::Linear))
                                  .then(TweenStep::rotate(90, 1, Ease::Linear))
                                  .onComplete([&] { trace.push_back("node"); }));
    const auto dropped = clock.tweens().play(
        other, Tween::of(TweenStep::moveX(8, 1, Ease::Linear)).onComplete([&] { trace.push_back("other"); }));
    clock.advanceSeconds(0.5);
    clock.tweens().kill(node, true);
    // Completing a tween applies the end of each step, including the rotation that had not begun
    // yet, and then calls back.
    EXPECT_EQ(node.position.x, 8.0f);
    EXPECT_EQ(node.rotation, 90.0f);
    EXPECT_EQ(trace, (Trace{"node"}));
    dropped.kill();
    // Dropped half way through the second, it stays at 4 of 8 and reports nothing.
    EXPECT_NEAR(other.position.x, 4, 1e-4);
    clock.advanceSeconds(1);
    EXPECT_EQ(trace, (Trace{"node"}));
    EXPECT_NEAR(other.position.x, 4, 1e-4);
}

TEST_F(TweenTest, LoopsRestartOrContinue) {
    Node wheel;
    int turns = 0;
    clock.tweens().play(
        wheel,
        Tween::of(TweenStep::rotateBy(-360, 1.6, Ease::Linear)).loops(2, LoopMode::Continue).onComplete([&] {
            ++turns;
        }));
    clock.tweens().play(node, Tween::of(TweenStep::moveX(1, 1, Ease::Linear)).loops(3, LoopMode::Restart));
    clock.advanceSeconds(1.5);
    EXPECT_NEAR(node.position.x, 0.5, 1e-4); // second round, started again from 0
    // One turn in 1.6 s is 225 degrees a second: 337.5 after 1.5 s, and 562.5 after 2.5 s.
    EXPECT_NEAR(wheel.rotation, -337.5, 1e-3);
    clock.advanceSeconds(1.0);
    EXPECT_NEAR(wheel.rotation, -562.5, 1e-3); // the second turn goes on from −360
    clock.advanceSeconds(1.0);
    EXPECT_EQ(wheel.rotation, -720.0f);
    // The callback comes once, after the last round, and not once for each round.
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(node.position.x, 1.0f);
    EXPECT_FALSE(node.tweening());
}

TEST_F(TweenTest, AStepStartsFromWhereTheNodeIsWhenItBegins) {
    clock.tweens().play(node, Tween::of(TweenStep::moveX(10, 1, Ease::Linear)).delay(0.5));
    framesUntil(10);
    node.position.x = 4; // moved by something else during the delay
    framesUntil(60);     // half way through the move
    // Half way from 4 to 10. A start value taken when the tween was played would give 5.
    EXPECT_NEAR(node.position.x, 7, 1e-4);
}

TEST_F(TweenTest, PunchScaleOvershootsAndReturns) {
    node.scale = {1, 1};
    clock.tweens().play(node, Tween::of(TweenStep::punchScale({0.2f, 0.2f}, 1, 5, 0.7f)));
    float largest = 1, smallest = 1;
    while (node.tweening()) {
        clock.advanceFrame();
        largest = std::max(largest, node.scale.x);
        smallest = std::min(smallest, node.scale.x);
    }
    // The first peak adds 0.2 × 0.9 to the scale, and the swing back takes away 0.2 × 0.7 × 0.7 =
    // 0.098. Both peaks fall on whole frames, 6 and 18 of 60.
    EXPECT_NEAR(largest, 1.18, 0.01);
    EXPECT_NEAR(smallest, 0.902, 0.01); // the swing back, shortened by elasticity
    // The punch is relative to the scale at its start, so it must end there exactly or repeated
    // punches would add up.
    EXPECT_EQ(node.scale.x, 1.0f);
    EXPECT_EQ(node.scale.y, 1.0f);
}

} // namespace
} // namespace sl
