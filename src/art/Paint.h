#pragma once

#include "art/Color.h"
#include "art/Vec2.h"

#include <array>

namespace sl::art {

// What a shape is filled with: one colour, a linear or radial gradient of up to three stops, or a hue
// wheel around a centre (for the rainbow pieces).
class Paint {
  public:
    Paint(Color c = colors::white) : Paint(Kind::Solid) { stops_[0] = c; }

    static Paint solid(Color c) { return Paint(c); }
    static Paint linear(Vec2 from, Vec2 to, Color c0, Color c1);
    static Paint linear(Vec2 from, Vec2 to, Color c0, Color mid, Color c1);
    static Paint radial(Vec2 centre, float radius, Color inner, Color outer);
    static Paint radial(Vec2 centre, float radius, Color inner, Color mid, Color outer);
    // Hue wheel: the hue turns once around `centre`, starting at `hueOffset` (in turns).
    static Paint hueWheel(Vec2 centre, float hueOffset, float saturation, float value);

    Color at(Vec2 p) const;

  private:
    enum class Kind { Solid, Linear, Radial, HueWheel };
    explicit Paint(Kind kind) : kind_(kind) {}
    // This two-stop gradient with a third stop halfway.
    Paint throughMiddle(Color mid) const;
    Color gradient(float t) const;

    Kind kind_;
    std::array<Color, 3> stops_{};
    int stopCount_ = 1;
    Vec2 a_{};
    Vec2 b_{};
    float radius_ = 1.0f;
};

} // namespace sl::art
