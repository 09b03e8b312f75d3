/*
 * Stores a picture as one flat byte buffer that starts out fully transparent, with pixel (x, y) at
 * (y * width + x) * 4. Neither accessor checks bounds, so callers must keep both coordinates
 * inside the picture.
 */
#include "art/Image.h"

#include <cstddef>

namespace sl::art {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

std::array<std::uint8_t, 4> Image::at(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Image::set(int x, int y, std::array<std::uint8_t, 4> rgba) {
    std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    for (std::size_t k = 0; k < 4; ++k) {
        pixels_[i + k] = rgba[k];
    }
}

std::uint64_t Image::contentHash() const {
    std::uint64_t h = 1469598103934665603ULL;
    auto mixIn = [&h](std::uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ULL;
    };
    // The size is mixed in first, low byte first, so a 2 × 8 and a 4 × 4 picture with equal bytes
    // still give different input.
    for (int v : {width_, height_}) {
        for (int shift = 0; shift < 32; shift += 8) {
            mixIn(static_cast<std::uint8_t>((v >> shift) & 0xFF));
        }
    }
    for (std::uint8_t byte : pixels_) {
        mixIn(byte);
    }
    return h;
}

int Image::opaquePixelCount() const {
    int n = 0;
    // Index 3 is the first pixel's alpha byte.
    for (std::size_t i = 3; i < pixels_.size(); i += 4) {
        n += pixels_[i] > 0 ? 1 : 0;
    }
    return n;
}

} // namespace sl::art
