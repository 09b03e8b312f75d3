#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// Faces of the goal characters ("cow", "dog", "elephant", "leopard", "penguin", "hippo", "eagle",
// "crocodile", "owl", "sloth"), the bosses ("wolf", "tiger") and the panda of the panda power;
// "Character/" + name, 160 × 160.
class CharacterPainter {
  public:
    static constexpr int kSize = 160;
    static std::span<const std::string_view> names();
    static std::optional<Image> draw(std::string_view name);
};

} // namespace sl::art
