#pragma once

namespace sl {

// The direction a piece moves in a found swap: Up is row + 1, Down row - 1, Left column - 1,
// Right column + 1.
enum class OrientationType { NONE = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

} // namespace sl
