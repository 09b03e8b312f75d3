#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The tutorial's pictures and the panda power's icon: the explanation box (with and without room for
// its button), the pointing hand, and the panda.
class GuidePainter final {
  public:
    // The names after the "UI/" prefix.
    static std::span<const std::string_view> names();
    static std::optional<Image> draw(std::string_view name);
};

} // namespace sl::art
