#pragma once

#include "platform/Easing.h"
#include "platform/Geometry.h"

#include <cstdint>

namespace sl {

// One animated change of a node inside a tween: what changes, to what, over how long, on which curve.
// Start values are read from the node when the step begins, so a step continues from wherever the
// node is by then.
struct TweenStep {
    enum class Property : std::uint8_t { Position, Scale, Rotation, Alpha, PunchScale };
    static constexpr std::uint8_t kX = 1, kY = 2, kZ = 4;

    Property property = Property::Position;
    std::uint8_t axes = kX | kY | kZ; // components of a position or scale the step drives
    bool relative = false;            // `to` is added to the start value
    float to[3] = {0, 0, 0};
    double duration = 0;
    Ease curve = Ease::Linear;
    int vibrato = 10;     // punch only
    float elasticity = 1; // punch only
    double at = 0;        // start within the tween; set by Tween

    static TweenStep move(Vec3 to, double seconds, Ease curve);
    static TweenStep moveBy(Vec3 offset, double seconds, Ease curve);
    static TweenStep moveX(float x, double seconds, Ease curve);
    static TweenStep moveY(float y, double seconds, Ease curve);
    static TweenStep moveZ(float z, double seconds, Ease curve);
    static TweenStep scaleTo(Vec2 to, double seconds, Ease curve);
    static TweenStep scaleTo(float uniform, double seconds, Ease curve);
    static TweenStep rotate(float degrees, double seconds, Ease curve);
    static TweenStep rotateBy(float degrees, double seconds, Ease curve);
    static TweenStep fade(float alpha, double seconds, Ease curve);
    // Swings the scale by up to `strength` and back to where it started (a pop).
    static TweenStep punchScale(Vec2 strength, double seconds, int vibrato = 10, float elasticity = 1);
};

} // namespace sl
