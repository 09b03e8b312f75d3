#pragma once

#include "board/Position.h"

#include <string>

namespace sl {

// One cell of the playing field: its GameSub kind and where it stands.
struct Cell {
    std::string Key;
    sl::Position Position;
    std::string Effect;
};

} // namespace sl
