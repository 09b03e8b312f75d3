/*
 * Feeds made-up SDL events through the real queue and checks what the game then sees in Input.
 * Each test pushes events and calls readFrame, which drains them into one frame's state: a
 * position in 540 × 960 screen pixels, whether the finger is held, and press, release and back
 * edges. Window focus and quitting are checked through pump alone, without a frame.
 */
#include "SdlFixture.h"
#include "platform/Input.h"
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <string>

namespace sl::test {
namespace {

using InputTest = SdlFixture;

// Pushes a key-down with no matching key-up; fields other than the type and key code stay zero.
void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

TEST_F(InputTest, AMouseDragOnAWideWindowReachesTheGameInScreenPixelsThroughTheLetterbox) {
    window->resize(1080, 960); // the 540 × 960 screen sits between two 270-pixel bars
    SDL_PumpEvents();
    // Resizing can queue window events of its own; dropping them leaves the next frame with only
    // what the test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Input input;
    SdlInput events(*window, input);

    // The scale is 1 here, so window x 370 less the 270-pixel bar gives screen x 100.
    pushMouse(SDL_MOUSEBUTTONDOWN, 270 + 100, 200);
    events.readFrame();
    EXPECT_TRUE(input.wasFingerPressed());
    EXPECT_TRUE(input.isFingerHeld());
    EXPECT_FLOAT_EQ(input.x(), 100);
    EXPECT_FLOAT_EQ(input.y(), 200);

    pushMouse(SDL_MOUSEMOTION, 270 + 130, 200);
    pushMouse(SDL_MOUSEMOTION, 270 + 160, 200);
    // Both motions fall into one frame and the last one decides: 430 - 270 = 160.
    events.readFrame();
    EXPECT_FALSE(input.wasFingerPressed()); // the edge lasts one frame
    EXPECT_FLOAT_EQ(input.x(), 160);

    pushMouse(SDL_MOUSEBUTTONUP, 270 + 160, 201);
    events.readFrame();
    EXPECT_TRUE(input.wasFingerReleased());
    EXPECT_FALSE(input.isFingerHeld());
    EXPECT_FLOAT_EQ(input.y(), 201);

    // Moving with the button up is no drag.
    pushMouse(SDL_MOUSEMOTION, 270 + 300, 300);
    // Had this motion counted, x would now be 300.
    events.readFrame();
    EXPECT_FLOAT_EQ(input.x(), 160);
}

TEST_F(InputTest, AMousePushedAtTheWindowPointOfAScreenPointReachesTheGameAtThatPoint) {
    struct Case {
        int width, height;
    };
    // As opened, with side bars, with bars above and below, and scaled down by an uneven factor.
    for (const Case& c : {Case{540, 960}, Case{1080, 960}, Case{540, 1400}, Case{700, 900}}) {
        window->resize(c.width, c.height);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // A fresh Input for each size keeps presses and positions of the previous case out of this
        // one.
        Input input;
        SdlInput events(*window, input);
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        // Window points are whole: the way back is off by at most half a point.
        const float slack =
            std::max(960.0f / static_cast<float>(c.height), 540.0f / static_cast<float>(c.width));

        window->pushMouse(SdlWindow::Mouse::Press, window->screenToWindow({0, 0}));
        events.readFrame();
        EXPECT_TRUE(input.wasFingerPressed()) << size;
        // The slack is one window point in screen pixels. At 700 x 900 the scale is 0.9375, so it
        // is about 1.07, twice the half point that rounding can cost.
        EXPECT_NEAR(input.x(), 0, slack) << size;
        EXPECT_NEAR(input.y(), 0, slack) << size;

        window->pushMouse(SdlWindow::Mouse::Move, window->screenToWindow({123.4f, 876.5f}));
        events.readFrame();
        EXPECT_TRUE(input.isFingerHeld()) << size;
        EXPECT_NEAR(input.x(), 123.4f, slack) << size;
        EXPECT_NEAR(input.y(), 876.5f, slack) << size;

        window->pushMouse(SdlWindow::Mouse::Release, window->screenToWindow({539, 959}));
        events.readFrame();
        EXPECT_TRUE(input.wasFingerReleased()) << size;
        EXPECT_NEAR(input.x(), 539, slack) << size;
        EXPECT_NEAR(input.y(), 959, slack) << size;
    }
}

TEST_F(InputTest, ATouchIsTheFingerAndMouseEventsMadeUpFromItAreSkipped) {
    Input input;
    SdlInput events(*window, input);
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 7;
    // SDL gives touch positions as fractions of the window: 0.5 of 540 is 270 and 0.25 of 960 is
    // 240.
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    SDL_PushEvent(&touch);
    // SDL_TOUCH_MOUSEID marks a mouse event SDL derived from a touch; if it were taken, x would
    // read 10.
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_TOUCH_MOUSEID);
    SDL_Event other = touch; // a second finger is ignored while the first is down
    other.tfinger.fingerId = 8;
    other.tfinger.x = 0.9f;
    SDL_PushEvent(&other);
    events.readFrame();
    EXPECT_TRUE(input.wasFingerPressed());
    EXPECT_FLOAT_EQ(input.x(), 270);
    EXPECT_FLOAT_EQ(input.y(), 240);

    // Still finger 7, since only the copy was given id 8, so this release ends the touch.
    touch.type = SDL_FINGERUP;
    touch.tfinger.y = 0.5f;
    SDL_PushEvent(&touch);
    events.readFrame();
    EXPECT_TRUE(input.wasFingerReleased());
    EXPECT_FLOAT_EQ(input.y(), 480);
}

TEST_F(InputTest, EscapeFAndTheDeviceBackKeyAreTheBackKeyAndClosingTheWindowQuits) {
    Input input;
    SdlInput events(*window, input);
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_f, SDLK_AC_BACK}) {
        pushKey(key);
        events.readFrame();
        EXPECT_TRUE(input.wasBackPressed()) << SDL_GetKeyName(key);
    }
    // Also shows that the back press of the frame before does not linger.
    pushKey(SDLK_g);
    events.readFrame();
    EXPECT_FALSE(input.wasBackPressed());

    bool focused = true;
    events.onFocus = [&](bool now) { focused = now; };
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    events.pump();
    EXPECT_FALSE(focused);

    EXPECT_FALSE(events.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    events.pump();
    EXPECT_TRUE(events.quitRequested());
}

} // namespace
} // namespace sl::test
