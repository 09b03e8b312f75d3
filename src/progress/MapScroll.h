#pragma once

namespace sl {

// How the map's content follows the player: dragged one to one with the finger (with growing
// resistance past either end), thrown on with the finger's speed when it lets go and slowed to rest,
// sprung back when it stands past an end, pushed by the mouse wheel, and moved smoothly to a place
// asked for (the button back to the current level). Positions are the content's y in canvas units.
class MapScroll final {
  public:
    // The speed left after one second of coasting (the rest is lost to friction).
    static constexpr float kDecelerationRate = 0.135f;
    // How quickly a content past an end comes back, in seconds.
    static constexpr float kElasticity = 0.1f;
    // The speed one notch of the wheel gives, in units per second.
    static constexpr float kWheelSpeed = 1500;

    MapScroll(float minY, float maxY, float viewHeight);

    float y() const { return y_; }
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // Still: no drag, no coasting, no spring and no move asked for.
    bool resting() const;

    void Press();
    // The finger moved by dy units in dt seconds of its hold.
    void Drag(float dy, double dt);
    void Release();
    // Notches of the wheel: positive turned away from the player, towards the higher levels.
    void Wheel(float notches);
    // Puts the content at y at once (clamped), ending any motion.
    void JumpTo(float y);
    // Moves the content to y (clamped) over the given seconds, easing out.
    void MoveTo(float y, double seconds);
    // One frame of coasting, springing back or moving.
    void Step(double dt);

  private:
    float clamped(float y) const;
    float rubber(float overshoot) const;

    float min_, max_, view_;
    float y_;
    float velocity_ = 0;
    // Where the finger has taken the content, before the resistance past the ends.
    float dragY_ = 0;
    bool dragging_ = false;
    // The move asked for, while it runs.
    bool moving_ = false;
    float moveFrom_ = 0, moveTo_ = 0;
    double moveTime_ = 0, moveLength_ = 0;
};

} // namespace sl
