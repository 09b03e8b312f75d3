#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The prize wheel's pictures, after the "UI/" prefix:
//   "lottery/wheel"   440 × 440, eight sectors in two alternating tones inside a gold rim with bulbs;
//                     sector k (0 … 7) is centred 45·(k − 1)° counter-clockwise from the top, so the
//                     slot pictures laid over it in the same places turn with it.
//   "lottery/pointer" 64 × 84, a red pointer aiming down at the wheel.
//   "lottery/hub"     90 × 90, the gold hub on the wheel's axis.
class WheelPainter {
  public:
    static std::span<const std::string_view> names();
    static std::optional<Image> draw(std::string_view name);
};

} // namespace sl::art
