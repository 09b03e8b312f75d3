#pragma once

#include "board/Position.h"

#include <string>

namespace sl {

// One piece of a conveyor belt or pipe: its GameTransfer kind and cell.
struct Belt {
    std::string Key;
    sl::Position Position;
};

} // namespace sl
