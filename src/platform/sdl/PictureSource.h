#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace sl {

// A picture as the renderer takes it: rows top to bottom, red, green, blue, alpha per pixel
// (straight alpha).
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Draws the picture of a name, or nothing when there is no such picture.
using PictureSource = std::function<std::optional<RgbaPicture>(std::string_view name)>;

} // namespace sl
