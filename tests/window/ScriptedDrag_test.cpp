/*
 * Reads scripted drags from text and plays them in a real window as mouse events. The parsing
 * tests take a drag as row, column, direction and either a time or a frame number, and check the
 * message given for each malformed text. The playing tests run a frame loop in which the player
 * queues SDL events and the input layer turns them into finger presses, positions and releases. A
 * callback supplies cell centres, so no game is needed to place the drags.
 */
#include "SdlFixture.h"
#include "platform/Input.h"
#include "platform/sdl/SdlInput.h"
#include "window/DragPlayer.h"

namespace sl::test {
namespace {

TEST(ScriptedDrag, ReadsRowColumnDirectionAndTime) {
    struct Case {
        const char* text;
        int row, col;
        ScriptedDrag::Direction direction;
        double at;
    };
    // Spaces around the parts, mixed-case directions and exponents are accepted: "1e1" reads as
    // 10.
    for (const Case& c : {Case{"4 3 up@2.5", 4, 3, ScriptedDrag::Direction::Up, 2.5},
                          Case{"0 8 Right@0", 0, 8, ScriptedDrag::Direction::Right, 0},
                          Case{"  2  1 left @ 10 ", 2, 1, ScriptedDrag::Direction::Left, 10},
                          Case{"7 7 DOWN@1e1", 7, 7, ScriptedDrag::Direction::Down, 10}}) {
        std::string error;
        const auto drag = ScriptedDrag::parse(c.text, &error);
        ASSERT_TRUE(drag) << c.text << ": " << error;
        EXPECT_EQ(drag->row, c.row) << c.text;
        EXPECT_EQ(drag->col, c.col) << c.text;
        EXPECT_EQ(drag->direction, c.direction) << c.text;
        EXPECT_DOUBLE_EQ(drag->at, c.at) << c.text;
    }
}

TEST(ScriptedDrag, ReadsAFrameOfTheGameScreenInsteadOfATime) {
    const auto drag = ScriptedDrag::parse("3 2 down@f125");
    ASSERT_TRUE(drag);
    ASSERT_TRUE(drag->frame);
    EXPECT_EQ(*drag->frame, 125u);
    EXPECT_EQ(drag->row, 3);
    EXPECT_EQ(drag->direction, ScriptedDrag::Direction::Down);
    // After the f there must be a plain whole number; nothing, a sign, a fraction or a letter is
    // refused with a message about the frame, not the time.
    for (const char* bad : {"3 2 down@f", "3 2 down@f-4", "3 2 down@f1.5", "3 2 down@fx"}) {
        std::string error;
        EXPECT_FALSE(ScriptedDrag::parse(bad, &error)) << bad;
        EXPECT_NE(error.find("frame"), std::string::npos) << bad << " -> " << error;
    }
}

TEST(ScriptedDrag, RefusesMalformedTextsSayingWhatIsWrong) {
    struct Case {
        const char* text;
        const char* complaint;
    };
    // Each complaint is a fragment looked for in the message, so the rest of the wording may
    // change. "nan" can pass as a floating-point number, yet it is refused like a negative time.
    for (const Case& c :
         {Case{"4 3 up", "no @"}, Case{"4 3 up@soon", "time"}, Case{"4 3 up@-1", "time"},
          Case{"4 3 up@nan", "time"}, Case{"4 up@1", "row, a column and a direction"},
          Case{"4 3 2 up@1", "row, a column and a direction"}, Case{"-1 3 up@1", "row"},
          Case{"4 x up@1", "column"}, Case{"4 3 sideways@1", "direction"}, Case{"", "no @"}}) {
        std::string error;
        EXPECT_FALSE(ScriptedDrag::parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.complaint), std::string::npos) << c.text << " -> " << error;
        EXPECT_NE(error.find("ROW COL DIRECTION@SECONDS"), std::string::npos) << error;
    }
}

using DragPlayerTest = SdlFixture;

TEST_F(DragPlayerTest, ADragIsPlayedAsMouseEventsThatReachTheGameAsAFingerFromTheCellCentre) {
    window->resize(1080, 960); // with bars, so the way back through the letterbox counts
    SDL_PumpEvents();
    // Drops events queued by the resize, so the frames below see the player's own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Input input;
    SdlInput events(*window, input);
    // One drag by its frame of the game screen, one by its time; they are played in the order they fall due.
    DragPlayer player(*window, {*ScriptedDrag::parse("2 5 left@f30"), *ScriptedDrag::parse("1 1 up@0.2")});
    const auto centre = [](int row, int col) -> std::optional<Vec2> {
        if (row > 8 || col > 8)
            return std::nullopt;
        // Rows count upwards while y grows downwards: row 1, column 1 gives (107, 843), and row 2,
        // column 5 gives (335, 786).
        return Vec2{50.0f + col * 57, 900.0f - row * 57};
    };

    struct Seen {
        bool pressed, held, released;
        float x, y;
    };
    std::vector<Seen> frames;
    for (int frame = 0; frame < 60; ++frame) {
        input.beginFrame();
        // The player must queue its events before the pump reads them; the other way round, each
        // press would show up a frame late.
        player.update(frame / 60.0, static_cast<std::uint64_t>(frame), centre);
        events.pump();
        frames.push_back({input.wasFingerPressed(), input.isFingerHeld(), input.wasFingerReleased(),
                          input.x(), input.y()});
    }
    EXPECT_TRUE(player.finished());
    // The earlier drag first, at 0.2 s (frame 12): up from (107, 843) by 60 pixels.
    EXPECT_FALSE(frames[11].pressed);
    // Frame 12 is the first to reach the due time, as 12 / 60 = 0.2.
    EXPECT_TRUE(frames[12].pressed);
    EXPECT_FLOAT_EQ(frames[12].x, 107);
    EXPECT_FLOAT_EQ(frames[12].y, 843);
    // One frame after the press the finger has gone 20 of its 60 pixels; by the release in frame
    // 17 it is at 843 - 60 = 783.
    EXPECT_FLOAT_EQ(frames[13].y, 823);
    EXPECT_TRUE(frames[16].held);
    EXPECT_TRUE(frames[17].released);
    EXPECT_FLOAT_EQ(frames[17].y, 783);
    // Then the one at frame 30: left from (335, 786).
    EXPECT_TRUE(frames[30].pressed);
    EXPECT_FLOAT_EQ(frames[30].x, 335);
    EXPECT_TRUE(frames[35].released);
    EXPECT_FLOAT_EQ(frames[35].x, 275);
    // A drag played twice would pass the checks above but raise this count.
    int presses = 0;
    for (const Seen& seen : frames)
        presses += seen.pressed;
    EXPECT_EQ(presses, 2);
}

TEST_F(DragPlayerTest, ADragOffTheBoardIsSkippedAndTheNextOneStillPlays) {
    Input input;
    SdlInput events(*window, input);
    // Both drags are due at once, and row 20 has no centre. Skipping it must not use up the frame,
    // since the second press is expected in the same update.
    DragPlayer player(*window, {*ScriptedDrag::parse("20 0 up@0"), *ScriptedDrag::parse("0 0 right@0")});
    const auto centre = [](int row, int col) -> std::optional<Vec2> {
        if (row > 8 || col > 8)
            return std::nullopt;
        return Vec2{100, 100};
    };
    input.beginFrame();
    player.update(0, 0, centre);
    events.pump();
    EXPECT_TRUE(input.wasFingerPressed());
    EXPECT_FLOAT_EQ(input.x(), 100);
}

} // namespace
} // namespace sl::test
