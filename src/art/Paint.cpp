/*
 * Builds fills and works out their colour at a point. The factories store geometry and colour
 * stops in shared fields whose meaning depends on the kind. at() reads them back by kind and sends
 * both gradient kinds through gradient().
 */
#include "art/Paint.h"

#include <algorithm>
#include <cmath>

namespace sl::art {

Paint Paint::linear(Vec2 from, Vec2 to, Color c0, Color c1) {
    Paint p(Kind::Linear);
    p.a_ = from;
    p.b_ = to;
    // The end colour fills slots 1 and 2, so throughMiddle() only has to overwrite slot 1 and
    // raise the count.
    p.stops_ = {c0, c1, c1};
    p.stopCount_ = 2;
    return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, Color c0, Color mid, Color c1) {
    return linear(from, to, c0, c1).throughMiddle(mid);
}

Paint Paint::radial(Vec2 centre, float radius, Color inner, Color outer) {
    Paint p(Kind::Radial);
    p.a_ = centre;
    p.radius_ = std::max(radius, 1e-3f);
    p.stops_ = {inner, outer, outer};
    p.stopCount_ = 2;
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, Color inner, Color mid, Color outer) {
    return radial(centre, radius, inner, outer).throughMiddle(mid);
}

Paint Paint::throughMiddle(Color mid) const {
    Paint p = *this;
    p.stops_[1] = mid;
    p.stopCount_ = 3;
    return p;
}

Paint Paint::hueWheel(Vec2 centre, float hueOffset, float saturation, float value) {
    Paint p(Kind::HueWheel);
    p.a_ = centre;
    // The wheel reuses fields: b_ holds saturation and value, radius_ the hue offset.
    p.b_ = {saturation, value};
    p.radius_ = hueOffset;
    return p;
}

Color Paint::gradient(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (stopCount_ == 2) {
        return mix(stops_[0], stops_[1], t);
    }
    return t < 0.5f ? mix(stops_[0], stops_[1], t * 2.0f) : mix(stops_[1], stops_[2], t * 2.0f - 1.0f);
}

Color Paint::at(Vec2 p) const {
    switch (kind_) {
    case Kind::Solid:
        return stops_[0];
    case Kind::Linear: {
        Vec2 d = b_ - a_;
        // Squared length, floored for coincident ends. From (0, 0) to (0, 192), a point at y 48
        // gives 48 * 192 / 36864 = 0.25.
        float len2 = std::max(dot(d, d), 1e-6f);
        return gradient(dot(p - a_, d) / len2);
    }
    case Kind::Radial:
        return gradient(length(p - a_) / radius_);
    case Kind::HueWheel: {
        float turn = std::atan2(p.y - a_.y, p.x - a_.x) / (2.0f * kPi);
        return Color::hsv(turn + radius_, b_.x, b_.y);
    }
    }
    return stops_[0];
}

} // namespace sl::art
