#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The praise words shown after long cascades ("Praise/" + good | great | nice | perfect | amazing |
// wonderful, 512 × 160): bubbly capitals, each word in its own colours.
class WordPainter {
  public:
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 160;
    static std::span<const std::string_view> words();
    static std::optional<Image> praise(std::string_view word);
};

} // namespace sl::art
