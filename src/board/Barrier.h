#pragma once

#include "board/Position.h"

#include <cstdint>
#include <string>

namespace sl {

// A ground layer under a piece: its GameBarrier kind, cell and picture type.
struct Barrier {
    std::string Key;
    sl::Position Position;
    std::int32_t Type = 0;
};

} // namespace sl
