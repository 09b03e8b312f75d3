#include "progress/MapScroll.h"

#include <algorithm>
#include <cmath>

namespace sl {

namespace {

// Below this speed a coasting content stops.
constexpr float kRestSpeed = 1;
// A finger held still this long before it lets go throws nothing.
constexpr float kSpeedSmoothing = 0.5f;

// Moves towards target like a critically damped spring of the given smooth time (the game engine's
// smooth damp), carrying the speed along.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = dt > 0 ? (next - target) / dt : 0;
    }
    return next;
}

} // namespace

MapScroll::MapScroll(float minY, float maxY, float viewHeight)
    : min_(std::min(minY, maxY)), max_(std::max(minY, maxY)), view_(viewHeight), y_(max_) {}

bool MapScroll::resting() const {
    return !dragging_ && !moving_ && velocity_ == 0 && clamped(y_) == y_;
}

float MapScroll::clamped(float y) const {
    return std::clamp(y, min_, max_);
}

// The further past an end, the less the content follows the finger.
float MapScroll::rubber(float overshoot) const {
    if (view_ <= 0)
        return 0;
    const float sign = overshoot < 0 ? -1.f : 1.f;
    return sign * (1 - 1 / (std::abs(overshoot) * 0.55f / view_ + 1)) * view_;
}

void MapScroll::Press() {
    dragging_ = true;
    moving_ = false;
    velocity_ = 0;
    // Caught past an end: the finger holds it where it shows.
    dragY_ = y_;
}

void MapScroll::Drag(float dy, double dt) {
    if (!dragging_)
        return;
    const float inside = clamped(y_);
    // Undo the resistance so the finger and the content keep together on the way back.
    if (y_ != inside && view_ > 0) {
        const float shown = (y_ - inside) / view_;
        const float sign = shown < 0 ? -1.f : 1.f;
        const float a = std::min(std::abs(shown), 0.999f);
        dragY_ = inside + sign * (a / (1 - a)) * view_ / 0.55f;
    }
    dragY_ += dy;
    const float before = y_;
    const float edge = clamped(dragY_);
    y_ = edge + rubber(dragY_ - edge);
    if (dt > 0) {
        const float speed = (y_ - before) / static_cast<float>(dt);
        velocity_ =
            velocity_ + (speed - velocity_) * std::min(1.f, static_cast<float>(dt) * 10 / kSpeedSmoothing);
    }
}

void MapScroll::Release() {
    dragging_ = false;
}

void MapScroll::Wheel(float notches) {
    moving_ = false;
    velocity_ -= notches * kWheelSpeed;
}

void MapScroll::JumpTo(float y) {
    y_ = clamped(y);
    velocity_ = 0;
    moving_ = false;
    dragging_ = false;
}

void MapScroll::MoveTo(float y, double seconds) {
    dragging_ = false;
    velocity_ = 0;
    if (seconds <= 0) {
        JumpTo(y);
        return;
    }
    moving_ = true;
    moveFrom_ = y_;
    moveTo_ = clamped(y);
    moveTime_ = 0;
    moveLength_ = seconds;
}

void MapScroll::Step(double dt) {
    if (dragging_ || dt <= 0)
        return;
    const float t = static_cast<float>(dt);
    if (moving_) {
        moveTime_ += dt;
        const float p = static_cast<float>(std::min(1.0, moveTime_ / moveLength_));
        const float eased = 1 - (1 - p) * (1 - p) * (1 - p);
        y_ = moveFrom_ + (moveTo_ - moveFrom_) * eased;
        if (p >= 1)
            moving_ = false;
        return;
    }
    const float inside = clamped(y_);
    if (inside != y_) {
        // Past an end: spring back, the speed it came with carrying it a little further first.
        y_ = smoothDamp(y_, inside, velocity_, kElasticity, t);
        if (std::abs(y_ - inside) < 0.5f) {
            y_ = inside;
            velocity_ = 0;
        }
        return;
    }
    if (velocity_ == 0)
        return;
    velocity_ *= std::pow(kDecelerationRate, t);
    if (std::abs(velocity_) < kRestSpeed) {
        velocity_ = 0;
        return;
    }
    y_ += velocity_ * t;
}

} // namespace sl
