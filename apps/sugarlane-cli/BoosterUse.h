#pragma once

#include "progress/Boosters.h"

namespace sl {

class HeadlessGame;

// The booster's button tapped as a player would, then a press and release on the cell (row 0 the
// bottom row): true when it took effect (one was spent), the board then at rest again. A locked
// booster, a shop instead of arming and a refused piece (tapped again to put the booster away) count
// as not applied.
bool UseBooster(HeadlessGame& headless, Put_SkillType type, int row, int col);

} // namespace sl
