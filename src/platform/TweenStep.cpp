/*
 * Turns each kind of animated change into one common step record: a property, a mask of driven
 * components, target values, duration and curve. The start time within the tween stays at its
 * default until Tween places the step.
 */
#include "platform/TweenStep.h"

namespace sl {

namespace {

// The duration is stored as given; Tween::at raises a negative one to zero. With relative set,
// `to` is an offset that is added to the start value when the step begins.
TweenStep make(TweenStep::Property property, std::uint8_t axes, Vec3 to, double seconds, Ease curve,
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

constexpr std::uint8_t kXYZ = TweenStep::kX | TweenStep::kY | TweenStep::kZ;
constexpr std::uint8_t kXY = TweenStep::kX | TweenStep::kY;

} // namespace

TweenStep TweenStep::move(Vec3 to, double seconds, Ease curve) {
    return make(Property::Position, kXYZ, to, seconds, curve);
}

TweenStep TweenStep::moveBy(Vec3 offset, double seconds, Ease curve) {
    return make(Property::Position, kXYZ, offset, seconds, curve, true);
}

TweenStep TweenStep::moveX(float x, double seconds, Ease curve) {
    // The zeros for y and z are placeholders: the mask keeps them from reaching the node.
    return make(Property::Position, kX, {x, 0, 0}, seconds, curve);
}

TweenStep TweenStep::moveY(float y, double seconds, Ease curve) {
    return make(Property::Position, kY, {0, y, 0}, seconds, curve);
}

TweenStep TweenStep::moveZ(float z, double seconds, Ease curve) {
    return make(Property::Position, kZ, {0, 0, z}, seconds, curve);
}

TweenStep TweenStep::scaleTo(Vec2 to, double seconds, Ease curve) {
    return make(Property::Scale, kXY, {to.x, to.y, 0}, seconds, curve);
}

TweenStep TweenStep::scaleTo(float uniform, double seconds, Ease curve) {
    return scaleTo(Vec2{uniform, uniform}, seconds, curve);
}

TweenStep TweenStep::rotate(float degrees, double seconds, Ease curve) {
    // Single values travel in slot 0, so the kX bit is needed: without it capture would make the
    // end equal to the start and nothing would turn.
    return make(Property::Rotation, kX, {degrees, 0, 0}, seconds, curve);
}

TweenStep TweenStep::rotateBy(float degrees, double seconds, Ease curve) {
    return make(Property::Rotation, kX, {degrees, 0, 0}, seconds, curve, true);
}

TweenStep TweenStep::fade(float alpha, double seconds, Ease curve) {
    return make(Property::Alpha, kX, {alpha, 0, 0}, seconds, curve);
}

TweenStep TweenStep::punchScale(Vec2 strength, double seconds, int vibrato, float elasticity) {
    // Here `to` carries the strength of the swing. The curve is only a filler, as the runner
    // shapes a punch from vibrato and elasticity.
    TweenStep step = make(Property::PunchScale, kXY, {strength.x, strength.y, 0}, seconds, Ease::Linear);
    step.vibrato = vibrato;
    step.elasticity = elasticity;
    return step;
}

} // namespace sl
