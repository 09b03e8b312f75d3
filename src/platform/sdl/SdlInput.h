#pragma once

#include <SDL_events.h>
#include <functional>
#include <optional>

namespace sl {

class Input;
class SdlWindow;

// The window's events as the game reads them: the left mouse button and a touch (the first finger
// down, until it lifts) are the finger, in reference screen pixels through the window's letterbox;
// Esc, F and the device back key are the back key; closing the window asks to quit.
class SdlInput final {
  public:
    SdlInput(const SdlWindow& window, Input& input);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The clock's input phase: clears last frame's edges, then reads every waiting event.
    void readFrame();
    // Reads every waiting event.
    void pump();
    void handle(const SDL_Event& event);

    bool quitRequested() const { return quit_; }
    // The window gained (true) or lost (false) the keyboard focus: the game pauses and resumes.
    std::function<void(bool focused)> onFocus;

  private:
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    // A touch position (0..1 across the window) in window points.
    SDL_FPoint touchPoint(float x, float y) const;

    const SdlWindow& window_;
    Input& input_;
    bool mouseHeld_ = false;
    std::optional<SDL_FingerID> finger_;
    bool quit_ = false;
};

} // namespace sl
