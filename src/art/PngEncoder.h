#pragma once

#include "art/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sl::art {

// Writes pictures as PNG files (uncompressed deflate blocks), so drawn art can be looked at without
// any image library. Files are larger than need be; they are for people and tests, not for shipping.
class PngEncoder {
  public:
    static std::vector<std::uint8_t> encode(const Image& image);
    // Returns false when the file cannot be written.
    static bool write(const Image& image, const std::string& path);
};

} // namespace sl::art
