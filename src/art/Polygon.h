#pragma once

#include "art/Box.h"
#include "art/Vec2.h"

#include <vector>

namespace sl::art {

// A closed polygon as a signed distance function (exact; even-odd inside test), plus builders for the
// usual outlines. Curved outlines are built as polygons with many corners.
class Polygon {
  public:
    Polygon() = default;
    explicit Polygon(std::vector<Vec2> points);

    // A regular n-gon of circumradius r; `rotation` turns the first corner from straight right.
    static Polygon regular(int n, Vec2 c, float r, float rotation = 0.0f);
    // A star with n points, outer radius ro, inner radius ri; the first point faces `rotation`.
    static Polygon star(int n, Vec2 c, float ro, float ri, float rotation = -kPi / 2.0f);
    // A star whose points and valleys are rounded: radius follows a raised cosine between ri and ro.
    static Polygon softStar(int n, Vec2 c, float ro, float ri, float rotation = -kPi / 2.0f);
    // A heart of half width w centred at c.
    static Polygon heart(Vec2 c, float w);
    // A drop (round bottom, point on top) of radius r.
    static Polygon drop(Vec2 c, float r);
    // A leaf: two circular arcs meeting in points at the ends of the long axis, turned by `angle`.
    static Polygon leaf(Vec2 c, float length, float width, float angle);
    // A superellipse |x/a|^n + |y/b|^n = 1: n = 2 an ellipse, larger n towards a rounded square.
    static Polygon superellipse(Vec2 c, float a, float b, float n);
    // Moves every point.
    Polygon moved(Vec2 d) const;
    // Scales about `pivot`.
    Polygon scaled(Vec2 pivot, float sx, float sy) const;
    Polygon turned(Vec2 pivot, float angle) const;

    float operator()(Vec2 p) const;
    Box box() const { return box_; }
    const std::vector<Vec2>& points() const { return points_; }

  private:
    std::vector<Vec2> points_;
    std::vector<Vec2> edges_;           // points_[j] - points_[i] for each edge (i, j = i - 1)
    std::vector<float> inverseLength2_; // 1 / |edge|²
    Box box_{};
};

} // namespace sl::art
