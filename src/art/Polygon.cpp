/*
 * Builds outlines as lists of corners and measures the signed distance from a point to them. Every
 * builder and transform ends in the constructor, which derives the edges, their inverse squared
 * lengths and the box from the points. The distance function relies on these arrays matching the
 * points index by index, so points are not changed in place; a changed copy is built instead.
 */
#include "art/Polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sl::art {

namespace {

// A closed curve through `steps` of its points, at parameters t = 2π i / steps.
template <class Point>
Polygon traced(int steps, Point point) {
    std::vector<Vec2> pts;
    for (int i = 0; i < steps; ++i) {
        // The end of the turn, t = 2π, is left out, since the last corner joins the first by
        // itself.
        pts.push_back(point(2.0f * kPi * static_cast<float>(i) / static_cast<float>(steps)));
    }
    return Polygon(std::move(pts));
}

} // namespace

Polygon::Polygon(std::vector<Vec2> points) : points_(std::move(points)) {
    if (points_.empty()) {
        // Leaves the box at its default and avoids reading a first point or computing n - 1 from
        // zero.
        return;
    }
    box_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (Vec2 p : points_) {
        box_ = box_.united({p.x, p.y, p.x, p.y});
    }
    const std::size_t n = points_.size();
    edges_.resize(n);
    inverseLength2_.resize(n);
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        edges_[i] = points_[j] - points_[i];
        // The floor keeps repeated points from dividing by zero. Such an edge is a zero vector, so
        // it acts as a single point.
        inverseLength2_[i] = 1.0f / std::max(dot(edges_[i], edges_[i]), 1e-9f);
    }
}

Polygon Polygon::regular(int n, Vec2 c, float r, float rotation) {
    return traced(n, [&](float t) { return polar(c, r, rotation + t); });
}

Polygon Polygon::star(int n, Vec2 c, float ro, float ri, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Outer and inner corners alternate half a point apart: for n = 5, ten corners 36 degrees
        // apart.
        float a = rotation + kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back(polar(c, (i % 2 == 0) ? ro : ri, a));
    }
    return Polygon(std::move(pts));
}

Polygon Polygon::softStar(int n, Vec2 c, float ro, float ri, float rotation) {
    // With twelve samples per point, the tips (samples 0, 12, …) and the valleys (6, 18, …) are
    // hit exactly.
    return traced(12 * n, [&](float a) {
        float wave = 0.5f + 0.5f * std::cos(a * static_cast<float>(n));
        return polar(c, ri + (ro - ri) * wave, a + rotation);
    });
}

Polygon Polygon::heart(Vec2 c, float w) {
    // The classic parametric heart, scaled so its half width is w.
    return traced(72, [&](float t) {
        float s = std::sin(t);
        float x = 16.0f * s * s * s;
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y grows upwards, hence the minus sign. It runs from -17 to about 12, and
        // adding 2.5 centres it on c.
        return Vec2{c.x + x * w / 16.0f, c.y - (y + 2.5f) * w / 16.0f};
    });
}

Polygon Polygon::drop(Vec2 c, float r) {
    return traced(64, [&](float t) {
        // A circle pulled into a point at the top: the further up, the narrower.
        float y = -std::cos(t);
        float x = std::sin(t) * std::pow((1.0f - y) * 0.5f, 0.7f) * 1.15f;
        return Vec2{c.x + x * r, c.y + (y * 1.15f + 0.2f) * r};
    });
}

Polygon Polygon::leaf(Vec2 c, float len, float width, float angle) {
    std::vector<Vec2> pts;
    const int steps = 32;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            float x = (t - 0.5f) * len;
            // Wider towards the stem end, like a real leaf.
            float u = side == 0 ? t : 1.0f - t;
            // The half width peaks where u^0.8 is 0.5, at u of about 0.42. The second side walks
            // back with u reversed, so both sides match and each supplies the tip the other leaves
            // out.
            float y = std::sin(std::pow(u, 0.8f) * kPi) * width * 0.5f;
            Vec2 q = side == 0 ? Vec2{x, -y} : Vec2{-x, y};
            pts.push_back(c + rotate(q, angle));
        }
    }
    return Polygon(std::move(pts));
}

Polygon Polygon::superellipse(Vec2 c, float a, float b, float n) {
    return traced(96, [&](float t) {
        float ct = std::cos(t), st = std::sin(t);
        // The power needs a non-negative base, so the sign is put back afterwards. For n = 4 at 45
        // degrees, 0.707 becomes 0.841, nearer the corner than an ellipse.
        float x = std::copysign(std::pow(std::abs(ct), 2.0f / n), ct);
        float y = std::copysign(std::pow(std::abs(st), 2.0f / n), st);
        return Vec2{c.x + a * x, c.y + b * y};
    });
}

Polygon Polygon::moved(Vec2 d) const {
    std::vector<Vec2> pts = points_;
    for (Vec2& p : pts) {
        p = p + d;
    }
    return Polygon(std::move(pts));
}

Polygon Polygon::scaled(Vec2 pivot, float sx, float sy) const {
    std::vector<Vec2> pts = points_;
    for (Vec2& p : pts) {
        p = {pivot.x + (p.x - pivot.x) * sx, pivot.y + (p.y - pivot.y) * sy};
    }
    return Polygon(std::move(pts));
}

Polygon Polygon::turned(Vec2 pivot, float angle) const {
    std::vector<Vec2> pts = points_;
    for (Vec2& p : pts) {
        p = pivot + rotate(p - pivot, angle);
    }
    return Polygon(std::move(pts));
}

float Polygon::operator()(Vec2 p) const {
    const std::size_t n = points_.size();
    if (n < 3) {
        // Fewer than three corners enclose nothing, so every point counts as far outside.
        return 1e6f;
    }
    float best = dot(p - points_[0], p - points_[0]);
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 vi = points_[i];
        Vec2 e = edges_[i], w = p - vi;
        float h = std::clamp(dot(w, e) * inverseLength2_[i], 0.0f, 1.0f);
        Vec2 b = w - e * h;
        best = std::min(best, dot(b, b));
        // One end of the edge is tested with >= and the other with <, so a corner shared by two
        // edges is not counted twice. Either winding works. In a square from (0, 0) to (10, 10),
        // the point (3, 5) flips once, at the right edge, and gets -3.
        bool c1 = p.y >= vi.y, c2 = p.y<points_[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            inside = !inside;
        }
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
}

} // namespace sl::art
