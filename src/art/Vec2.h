#pragma once

#include <cmath>

namespace sl::art {

// A point or direction in picture space: pixels, x to the right, y downwards.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline Vec2 normalized(Vec2 v) {
    float l = length(v);
    return l > 0.0f ? v / l : Vec2{};
}
// The point at `angle` radians (0 = right, growing clockwise on screen) and distance `r` from `c`.
inline Vec2 polar(Vec2 c, float r, float angle) {
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}
inline Vec2 rotate(Vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

constexpr float kPi = 3.14159265358979f;

} // namespace sl::art
