#pragma once

#include <cstdint>

namespace sl::art {

// A straight (not premultiplied) colour with components in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // 0xRRGGBB, fully opaque.
    static Color hex(std::uint32_t rgb, float alpha = 1.0f);
    // Hue in turns (0..1), saturation and value in 0..1.
    static Color hsv(float hue, float saturation, float value, float alpha = 1.0f);

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount 0..1) and towards black.
    Color lighter(float amount) const;
    Color darker(float amount) const;
};

// Linear blend: t = 0 gives a, t = 1 gives b.
inline Color mix(const Color& a, const Color& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace colors

} // namespace sl::art
