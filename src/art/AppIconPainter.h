#pragma once

#include "art/Image.h"

namespace sl::art {

// The game's icon for desktops and launchers: a rounded pink tile with a red candy in front of a
// blue one, any size (the installed one is 256 × 256).
class AppIconPainter {
  public:
    static constexpr int kSize = 256;
    static Image icon(int size = kSize);
};

} // namespace sl::art
