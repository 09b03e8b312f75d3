#pragma once

namespace sl {

// The finger and the back key as the game reads them each frame. Backends (the window's mouse and
// touch, the headless scripted finger) feed events; the game clock calls beginFrame() before input is
// read, which clears the edges of the previous frame.
class Input final {
  public:
    void beginFrame();

    // Events from a backend, in screen pixels (origin top left).
    void fingerDown(float x, float y);
    void fingerMove(float x, float y);
    void fingerUp(float x, float y);
    void backKey() { backPressed_ = true; }
    // The mouse wheel turned by this many notches, positive away from the player.
    void wheel(float notches) { wheel_ += notches; }
    // The platform asks the app to end (the window's close button): the game decides what follows.
    void quitRequest() { quitAsked_ = true; }

    bool isFingerHeld() const { return held_; }
    bool wasFingerPressed() const { return pressed_; }
    bool wasFingerReleased() const { return released_; }
    bool wasBackPressed() const { return backPressed_; }
    float wheelNotches() const { return wheel_; }
    bool wasQuitRequested() const { return quitAsked_; }
    float x() const { return x_; }
    float y() const { return y_; }

  private:
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool backPressed_ = false;
    float wheel_ = 0;
    bool quitAsked_ = false;
    float x_ = 0;
    float y_ = 0;
};

} // namespace sl
