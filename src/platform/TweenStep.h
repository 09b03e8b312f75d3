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

    // Defined here, so a step built where its tween is made (a fall, a pop) is written straight
    // into the tween: a step returned from another file and copied at once makes the copy wait
    // for the writes.
    static TweenStep move(Vec3 to, double seconds, Ease curve) {
        return make(Property::Position, kXYZ, to, seconds, curve);
    }
    static TweenStep moveBy(Vec3 offset, double seconds, Ease curve) {
        return make(Property::Position, kXYZ, offset, seconds, curve, true);
    }
    static TweenStep moveX(float x, double seconds, Ease curve) {
        return make(Property::Position, kX, {x, 0, 0}, seconds, curve);
    }
    static TweenStep moveY(float y, double seconds, Ease curve) {
        return make(Property::Position, kY, {0, y, 0}, seconds, curve);
    }
    static TweenStep moveZ(float z, double seconds, Ease curve) {
        return make(Property::Position, kZ, {0, 0, z}, seconds, curve);
    }
    static TweenStep scaleTo(Vec2 to, double seconds, Ease curve) {
        return make(Property::Scale, kXY, {to.x, to.y, 0}, seconds, curve);
    }
    static TweenStep scaleTo(float uniform, double seconds, Ease curve) {
        return scaleTo(Vec2{uniform, uniform}, seconds, curve);
    }
    static TweenStep rotate(float degrees, double seconds, Ease curve) {
        return make(Property::Rotation, kX, {degrees, 0, 0}, seconds, curve);
    }
    static TweenStep rotateBy(float degrees, double seconds, Ease curve) {
        return make(Property::Rotation, kX, {degrees, 0, 0}, seconds, curve, true);
    }
    static TweenStep fade(float alpha, double seconds, Ease curve) {
        return make(Property::Alpha, kX, {alpha, 0, 0}, seconds, curve);
    }
    // Swings the scale by up to `strength` and back to where it started (a pop).
    static TweenStep punchScale(Vec2 strength, double seconds, int vibrato = 10, float elasticity = 1) {
        TweenStep step = make(Property::PunchScale, kXY, {strength.x, strength.y, 0}, seconds, Ease::Linear);
        step.vibrato = vibrato;
        step.elasticity = elasticity;
        return step;
    }

  private:
    static constexpr std::uint8_t kXYZ = kX | kY | kZ;
    static constexpr std::uint8_t kXY = kX | kY;

    static TweenStep make(Property property, std::uint8_t axes, Vec3 to, double seconds, Ease curve,
                          bool relative = false) {
        TweenStep step;
        step.property = property;
        step.axes = axes;
        step.relative = relative;
        step.to[0] = to.x;
        step.to[1] = to.y;
        step.to[2] = to.z;
        step.duration = seconds;
        step.curve = curve;
        return step;
    }
};

} // namespace sl
