/*
 * An RGBA colour with 8 bits a channel, opaque white by default.
 */
#pragma once

#include <cstdint>

namespace sl {

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Colour&) const = default;
};

} // namespace sl
