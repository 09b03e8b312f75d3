#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sl::art {

// A finished picture: `width` × `height` pixels, rows top to bottom, four bytes per pixel in the order
// red, green, blue, alpha (straight alpha), ready for upload as an RGBA32 texture.
class Image {
  public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    // The pixel at (x, y) as {r, g, b, a}; (0, 0) is the top-left corner.
    std::array<std::uint8_t, 4> at(int x, int y) const;
    void set(int x, int y, std::array<std::uint8_t, 4> rgba);

    // A 64-bit FNV-1a hash of the size and every byte, to tell pictures apart.
    std::uint64_t contentHash() const;
    // How many pixels have any coverage at all.
    int opaquePixelCount() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace sl::art
