#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// Full-screen backdrops (540 × 960): "Background/" + game | title | loading/1 | loading/2 | loading/3.
class BackdropPainter {
  public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    // Names after "Background/".
    static std::span<const std::string_view> names();
    static std::optional<Image> draw(std::string_view name);
};

} // namespace sl::art
