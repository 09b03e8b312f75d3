#pragma once

#include "art/Canvas.h"
#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// Interface icons ("UI/icon/" + name, 96 × 96): gold, heart and its variants, stars, lock, close,
// pause, play, settings, and the rest of `names()`.
class IconPainter {
  public:
    static constexpr int kSize = 96;

    static std::span<const std::string_view> names();
    static std::optional<Image> icon(std::string_view name, int size = kSize);
    // Draws an icon centred at c filling an `s` × `s` square; false for an unknown name.
    static bool drawIcon(Canvas& canvas, std::string_view name, Vec2 c, float s);
};

} // namespace sl::art
