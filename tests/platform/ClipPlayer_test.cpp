/*
 * Plays clips on a game clock moved by hand and checks on which frame each event and completion
 * arrives. The fixture parses a small clip table, and its recording callbacks write tag, event and
 * frame number into a shared trace. Tests start a clip, advance the clock and compare the trace,
 * so a callback that comes early, late or twice shows up as a mismatch.
 */
#include "platform/ClipPlayer.h"
#include "platform/ClipTable.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sl {
namespace {

using Trace = std::vector<std::string>;

struct ClipPlayerTest : ::testing::Test {
    GameClock clock;
    // Times are in seconds and the clock makes 60 frames a second, so an event at 0.5 is due 30
    // frames after the clip starts.
    ClipTable table = ClipTable::parse(R"({"removeDelay": {"default": 0.05}, "figures": {
        "Spoon": {"use": {"length": 1.0, "events": [{"name": "use", "time": 0.5}]}},
        "Girl": {"role_girl_generate": {"length": 0.5},
                 "role_girl_dance": {"length": 0.4, "loop": true,
                                     "events": [{"name": "step", "time": 0}, {"name": "turn", "time": 0.2}]}}}})",
                                       "test clips");
    Trace trace;

    // The tag is captured by value, so the callbacks stay valid after this call returns; the trace
    // is reached through the fixture.
    ClipCallbacks recording(const std::string& tag) {
        return {
            .onEvent =
                [this, tag](const std::string& event) { trace.push_back(tag + ":" + event + "@" + frame()); },
            .onComplete = [this, tag] { trace.push_back(tag + " done@" + frame()); }};
    }
    std::string frame() const { return std::to_string(clock.frameCount()); }
};

TEST_F(ClipPlayerTest, EventsAndCompletionFireOnTheFramesThatReachThem) {
    Node spoon;
    ClipPlayer player(clock.clips(), table, "Spoon");
    player.attach(&spoon);
    EXPECT_TRUE(player.play("use", ClipLoop::AsTable, recording("spoon")));
    EXPECT_EQ(spoon.clip, "Spoon/use");
    clock.advanceSeconds(0.25);
    EXPECT_NEAR(player.progress(), 0.25, 1e-6);
    EXPECT_NEAR(spoon.clipProgress, 0.25, 1e-6);
    // The clock is now at 1.25 s, past the clip's end, yet the event and the completion keep their
    // own frames, 30 and 60, and the progress stops at 1.
    clock.advanceSeconds(1);
    EXPECT_EQ(trace, (Trace{"spoon:use@30", "spoon done@60"}));
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(spoon.clipProgress, 1.0f);
}

TEST_F(ClipPlayerTest, LoopingClipRaisesItsEventsEveryRoundAndNeverCompletes) {
    ClipPlayer girl(clock.clips(), table, "Girl");
    // The second clip starts inside the first one's completion at frame 30. Its event at time 0
    // comes on the next frame, 31, and the turn on 30 + 12 = 42. Later rounds add 24: 54, 66, 78.
    girl.play("role_girl_generate", ClipLoop::AsTable,
              {.onComplete = [&] { girl.play("role_girl_dance", ClipLoop::AsTable, recording("dance")); }});
    clock.advanceSeconds(1.4); // generate ends at frame 30; dance rounds of 24 frames from there
    EXPECT_EQ(trace,
              (Trace{"dance:step@31", "dance:turn@42", "dance:step@54", "dance:turn@66", "dance:step@78"}));
    EXPECT_TRUE(girl.playing());
    EXPECT_EQ(girl.clipName(), "Girl/role_girl_dance");

    // Once overrides the table's loop flag. Starting at frame 84, the clip ends 24 frames later,
    // at 108, and the replaced dance adds nothing more.
    girl.play("role_girl_dance", ClipLoop::Once, recording("once"));
    trace.clear();
    clock.advanceSeconds(1);
    EXPECT_EQ(trace, (Trace{"once:step@85", "once:turn@96", "once done@108"}));
}

TEST_F(ClipPlayerTest, CallbacksMayDestroyThePlayerAndADeadNodeStopsItSilently) {
    auto player = std::make_unique<ClipPlayer>(clock.clips(), table, "Spoon");
    // The event handler destroys the very player that is calling it. The clip must then leave the
    // clock's list, and its completion must not follow.
    player->play("use", ClipLoop::AsTable,
                 {.onEvent = [&](const std::string&) { player.reset(); },
                  .onComplete = [&] { trace.push_back("never"); }});
    clock.advanceSeconds(2);
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(clock.clips().playingCount(), 0u);

    auto effect = std::make_unique<Node>("effect");
    ClipPlayer onNode(clock.clips(), table, "Spoon");
    onNode.attach(effect.get());
    onNode.play("use", ClipLoop::AsTable, recording("spoon"));
    clock.advanceSeconds(0.2);
    // The node dies at 0.2 s, before the event at 0.5 s. The player drops its pointer and stops,
    // with neither the event nor a completion reported.
    effect.reset();
    EXPECT_EQ(onNode.node(), nullptr);
    EXPECT_FALSE(onNode.playing());
    clock.advanceSeconds(2);
    EXPECT_TRUE(trace.empty());

    onNode.play("use", ClipLoop::AsTable, recording("stopped"));
    clock.advanceSeconds(0.2);
    onNode.stop();
    clock.advanceSeconds(2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(ClipPlayerTest, UnknownClipIsLoggedAndEndsAtOnce) {
    LogCapture log;
    ClipPlayer player(clock.clips(), table, "Spoon");
    // play returns false, yet the completion still arrives on the next frame, even for Forever, so
    // code waiting for the end is not left hanging.
    EXPECT_FALSE(player.play("stir", ClipLoop::Forever, recording("stir")));
    EXPECT_TRUE(log.contains("Spoon/stir"));
    clock.advanceFrame();
    EXPECT_EQ(trace, (Trace{"stir done@1"}));
}

} // namespace
} // namespace sl
