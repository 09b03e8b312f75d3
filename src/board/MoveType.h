#pragma once

namespace sl {

// The direction of a drag on the board. lEFT keeps the game's own spelling.
enum class MoveType { NONE = 0, UP = 1, DOWN = 2, lEFT = 3, RIGHT = 4 };

} // namespace sl
