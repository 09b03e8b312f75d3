#pragma once

#include "board/Position.h"

#include <string>

namespace sl {

// A layer over a piece (lock, cage, portal, fence holder): its GameTop kind and cell.
struct Top {
    std::string Key;
    sl::Position Position;
    std::string Effect;
};

} // namespace sl
