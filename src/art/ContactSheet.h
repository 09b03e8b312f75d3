#pragma once

#include "art/Image.h"

#include <vector>

namespace sl::art {

// Lays pictures out in a grid on a checked backdrop, so a person can look over many at once.
class ContactSheet {
  public:
    // Each picture is scaled down to fit a `cell` × `cell` square (never up).
    static Image compose(const std::vector<Image>& pictures, int columns, int cell);
};

} // namespace sl::art
