/*
 * Turns fixed hex values into four-tone sets for painting. candy() looks its values up by colour
 * type, while the named materials carry their own. Both routes end in tones(), and an unknown
 * colour type falls back to caramel().
 */
#include "art/Palette.h"

#include <array>

namespace sl::art {

namespace {

// The order must follow the fields of Tones. All four arguments have the same type, so a swapped
// pair would still compile.
Tones tones(std::uint32_t base, std::uint32_t light, std::uint32_t dark, std::uint32_t outline) {
    return {Color::hex(base), Color::hex(light), Color::hex(dark), Color::hex(outline)};
}

// Base, light, dark and outline of the six piece colours, by colour type from 1.
constexpr std::array<std::array<std::uint32_t, 4>, 6> kCandies{{
    {0xE8262E, 0xFF9A8C, 0x9A1018, 0x5E0A10}, // red
    {0xFFCC12, 0xFFF4A8, 0xC78400, 0x7A4A00}, // yellow
    {0x2A86F0, 0xA6D8FF, 0x0F46A0, 0x0A2A66}, // blue
    {0x3CC43A, 0xBFF7A6, 0x177A22, 0x0C4A14}, // green
    {0xA646E0, 0xE6BBFF, 0x561C8E, 0x34105A}, // purple
    {0xFF8A1E, 0xFFD6A0, 0xB84E00, 0x6E2C00}, // orange
}};

} // namespace

Tones Palette::candy(int colourType) {
    // Checked before the subtraction below, so the index stays within 0..5: type 6 reads row 5,
    // orange, and type 0 gives caramel.
    if (colourType < 1 || colourType > 6) {
        return caramel();
    }
    const auto& [base, light, dark, outline] = kCandies[static_cast<std::size_t>(colourType - 1)];
    return tones(base, light, dark, outline);
}

Tones Palette::caramel() {
    return tones(0xD99A4E, 0xF7D9A8, 0x8C5522, 0x4A2A10);
}
Tones Palette::chocolate() {
    return tones(0x6B3A22, 0xA66B45, 0x3A1C0E, 0x22100A);
}
Tones Palette::wood() {
    return tones(0xB7793F, 0xE0B07A, 0x7A4A22, 0x40240E);
}
Tones Palette::stone() {
    return tones(0x8E97A6, 0xD2D8E2, 0x59616E, 0x2E333C);
}
Tones Palette::ice() {
    return tones(0x9FE3FF, 0xF0FCFF, 0x4FA8D8, 0x2C6E96);
}
Tones Palette::gold() {
    return tones(0xFFC21A, 0xFFF0A0, 0xC47A00, 0x7A4400);
}
Tones Palette::jam() {
    return tones(0xE0407A, 0xFFA6C8, 0x9A1848, 0x5E0A2A);
}
Tones Palette::metal() {
    return tones(0xB8C2CC, 0xF2F6FA, 0x6E7A86, 0x343C46);
}

} // namespace sl::art
