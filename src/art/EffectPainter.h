#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// Effects drawn from their progress (0 at the start, 1 at the end): blasts, beams, glows, sparkles,
// portal swirls and particle bursts. The picture library names eight frames of each,
// "Effect/" + name + "/" + frame with frame 0..7, showing progress (frame + 0.5) / 8. Looping effects
// (glow, hint, select, portals, sparkle, ball, tip) join up from frame 7 back to frame 0.
class EffectPainter {
  public:
    static constexpr int kFrames = 8;
    static std::span<const std::string_view> names();
    static std::optional<Image> draw(std::string_view name, float progress);
};

} // namespace sl::art
