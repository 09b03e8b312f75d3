#pragma once

#include "art/Box.h"
#include "art/Vec2.h"

#include <algorithm>
#include <cmath>

// Shapes are signed distance functions in pixels: negative inside, positive outside, zero on the edge.
// Each one also knows the box it can touch, so filling it visits only those pixels.
namespace sl::art {

struct Circle {
    Vec2 c;
    float r;
    float operator()(Vec2 p) const { return length(p - c) - r; }
    Box box() const { return Box::around(c, r, r); }
};

// Close to a true distance near the edge, which is all the anti-aliasing needs.
struct Ellipse {
    Vec2 c;
    float rx;
    float ry;
    float operator()(Vec2 p) const {
        Vec2 q = p - c;
        float k = length(Vec2{q.x / rx, q.y / ry});
        return (k - 1.0f) * std::min(rx, ry);
    }
    Box box() const { return Box::around(c, rx, ry); }
};

// A rectangle of half extents hw × hh with corners rounded by r.
struct RoundRect {
    Vec2 c;
    float hw;
    float hh;
    float r = 0.0f;
    float operator()(Vec2 p) const {
        float qx = std::abs(p.x - c.x) - (hw - r);
        float qy = std::abs(p.y - c.y) - (hh - r);
        float outside = length(Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }
    Box box() const { return Box::around(c, hw, hh); }
};

// A line from a to b with round ends, r thick on either side.
struct Capsule {
    Vec2 a;
    Vec2 b;
    float r;
    float operator()(Vec2 p) const {
        Vec2 pa = p - a, ba = b - a;
        float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return length(pa - ba * h) - r;
    }
    Box box() const {
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(r);
    }
};

// A ring segment: the arc of radius r around c from angle a0 to a1 (radians, a0 < a1), w thick on
// either side, with round ends.
struct Arc {
    Vec2 c;
    float r;
    float a0;
    float a1;
    float w;
    float operator()(Vec2 p) const {
        Vec2 q = p - c;
        float ang = std::atan2(q.y, q.x);
        float mid = (a0 + a1) * 0.5f, half = (a1 - a0) * 0.5f;
        float rel = std::remainder(ang - mid, 2.0f * kPi);
        if (std::abs(rel) <= half) {
            return std::abs(length(q) - r) - w;
        }
        Vec2 e0 = polar(c, r, a0), e1 = polar(c, r, a1);
        return std::min(length(p - e0), length(p - e1)) - w;
    }
    Box box() const { return Box::around(c, r + w, r + w); }
};

// The whole picture, for backgrounds.
struct Everywhere {
    Box area;
    float operator()(Vec2) const { return -1e6f; }
    Box box() const { return area; }
};

} // namespace sl::art
