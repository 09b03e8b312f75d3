#pragma once

namespace sl {

// Whether a special's effect holds the board (input and the settle step wait while it does).
enum class GameState { NONE = 0, WAITREMOVE = 1 };

} // namespace sl
