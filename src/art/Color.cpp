/*
 * Builds colours from packed RGB or from hue, saturation and value, and shades existing ones
 * through mix, which holds the blend amount in 0..1.
 */
#include "art/Color.h"

#include <algorithm>
#include <cmath>

namespace sl::art {

Color Color::hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Color Color::hsv(float hue, float saturation, float value, float alpha) {
    // Any hue wraps into one turn: 1.25 and -0.75 both become 0.25, giving h = 1.5, sector 1 and f
    // = 0.5.
    float h = (hue - std::floor(hue)) * 6.0f;
    int sector = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    float p = value * (1.0f - saturation);
    float q = value * (1.0f - saturation * f);
    float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0:
        return {value, t, p, alpha};
    case 1:
        return {q, value, p, alpha};
    case 2:
        return {p, value, t, alpha};
    case 3:
        return {p, q, value, alpha};
    case 4:
        return {t, p, value, alpha};
    default:
        return {value, p, q, alpha};
    }
}

Color Color::lighter(float amount) const {
    // The target carries this colour's alpha, so opacity stays unchanged.
    return mix(*this, Color{1.0f, 1.0f, 1.0f, a}, amount);
}

Color Color::darker(float amount) const {
    return mix(*this, Color{0.0f, 0.0f, 0.0f, a}, amount);
}

} // namespace sl::art
