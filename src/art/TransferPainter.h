#pragma once

#include "art/Image.h"

#include <optional>
#include <string_view>

namespace sl::art {

// Conveyor belt pieces (straight and corner) and pipes, each showing the way it carries pieces.
class TransferPainter {
  public:
    static std::optional<Image> draw(std::string_view key, int cell = 96);
    // Sides: 0 above, 1 below, 2 left, 3 right.
    static Image belt(int entry, int exit, int cell);
    static Image pipe(int exit, int cell);
};

} // namespace sl::art
