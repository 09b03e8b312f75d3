/*
 * Polls SDL events and passes them to the game's input as one pointer, a back key, a wheel and a
 * quit request. Mouse and touch share the pointer: mouseHeld_ and finger_ exclude each other, so a
 * press from one is ignored while the other is down. Touch positions are first scaled to window
 * points, and then both kinds go through the window's mapping to screen pixels.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Input.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

namespace sl {

SdlInput::SdlInput(const SdlWindow& window, Input& input) : window_(window), input_(input) {}

void SdlInput::readFrame() {
    // Must come before pump(), or it would clear the edges of the events just read.
    input_.beginFrame();
    pump();
}

void SdlInput::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void SdlInput::down(float x, float y) {
    const Vec2 at = window_.windowToScreen({x, y});
    input_.fingerDown(at.x, at.y);
}

void SdlInput::move(float x, float y) {
    const Vec2 at = window_.windowToScreen({x, y});
    input_.fingerMove(at.x, at.y);
}

void SdlInput::up(float x, float y) {
    const Vec2 at = window_.windowToScreen({x, y});
    input_.fingerUp(at.x, at.y);
}

SDL_FPoint SdlInput::touchPoint(float x, float y) const {
    const Vec2 size = window_.windowSize();
    // A touch at (0.5, 0.25) in an 800 × 600 window becomes (400, 150).
    return {x * size.x, y * size.y};
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        input_.quitRequest();
        break;
    case SDL_WINDOWEVENT:
        // SDL can also send SDL_QUIT when the last window closes, so one closing may ask to quit
        // twice.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            quit_ = true;
            input_.quitRequest();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocus)
            onFocus(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocus)
            onFocus(false);
        break;
    case SDL_KEYDOWN:
        // Repeats are skipped, so a held key counts as one press.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_f ||
                                  event.key.keysym.sym == SDLK_AC_BACK))
            input_.backKey();
        break;
    // Mouse events a touch screen makes up from a touch are skipped: the touch itself is read.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !finger_) {
            mouseHeld_ = true;
            down(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only between a press that was passed on and its release; plain hovering is
        // not sent.
        if (mouseHeld_ && event.motion.which != SDL_TOUCH_MOUSEID)
            move(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // Flipped scrolling reports the opposite sign, so it is negated to keep one meaning for
        // the input.
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            input_.wheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                            : event.wheel.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && mouseHeld_ && event.button.which != SDL_TOUCH_MOUSEID) {
            mouseHeld_ = false;
            up(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        // Further fingers are ignored while one is tracked. Their later motions and lifts carry
        // other ids and fail the comparisons below.
        if (!finger_ && !mouseHeld_) {
            finger_ = event.tfinger.fingerId;
            const SDL_FPoint at = touchPoint(event.tfinger.x, event.tfinger.y);
            down(at.x, at.y);
        }
        break;
    case SDL_FINGERMOTION:
        // An empty finger_ equals no id, so motion of an ignored touch is dropped.
        if (finger_ == event.tfinger.fingerId) {
            const SDL_FPoint at = touchPoint(event.tfinger.x, event.tfinger.y);
            move(at.x, at.y);
        }
        break;
    case SDL_FINGERUP:
        if (finger_ == event.tfinger.fingerId) {
            // Frees the pointer for the next press. A second finger that is already down does not
            // take over; it has to lift and touch again.
            finger_.reset();
            const SDL_FPoint at = touchPoint(event.tfinger.x, event.tfinger.y);
            up(at.x, at.y);
        }
        break;
    default:
        break;
    }
}

} // namespace sl
