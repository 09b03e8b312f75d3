#pragma once

#include <string>
#include <vector>

namespace sl {

// The guided tutorial of a made level that brings in a mechanic, as the text of its guide file: the
// cells that show the mechanic lifted above the mask with its explanation ("Guide_N_1"), the goal
// counter with what the goal asks ("Guide_N_2"), then the closing step. lifted: the board as the
// level file writes it (top row first), true on the cells to lift.
std::string IntroGuideText(int level, const std::vector<std::vector<bool>>& lifted);

} // namespace sl
