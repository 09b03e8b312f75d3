#pragma once

#include "board/Position.h"

#include <cstdint>
#include <string>

namespace sl {

// An object buried under one or more cells, anchored at its cell.
struct IceCream {
    std::string Key;
    sl::Position Position;
    std::int32_t shape = 0;
    std::int32_t direction = 0;
    std::int32_t imgIndex = 0;
};

} // namespace sl
