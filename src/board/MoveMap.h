#pragma once

#include "board/OrientationType.h"
#include "board/Position.h"

#include <utility>
#include <vector>

namespace sl {

// A found move: the cells taking part, in insertion order. The piece that moves carries the
// direction of its move, every other cell NONE.
using MoveMap = std::vector<std::pair<Position, OrientationType>>;

} // namespace sl
