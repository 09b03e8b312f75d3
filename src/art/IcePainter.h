#pragma once

#include "art/Image.h"

#include <optional>
#include <string_view>

namespace sl::art {

// Buried ice creams, drawn over all the cells they cover (anchor cell top left): one cell wide and
// high per covered column and row.
class IcePainter {
  public:
    static std::optional<Image> draw(std::string_view key, int cell = 96);
    // An ice cream for an area of `rows` × `cols` cells; `variant` picks the treat for areas of the
    // same size that differ in key.
    static Image draw(int rows, int cols, int variant, int cell);
};

} // namespace sl::art
