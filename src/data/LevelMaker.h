#pragma once

#include "data/LevelPlan.h"

#include <string>

namespace sl {

// Draws the level file of a plan: the board's shape, its blockers and transfers, the goal and the
// move count that give the plan's difficulty. The same plan and attempt give the same text, byte
// for byte. An attempt that the level checks refuse is drawn again with the next attempt number.
class LevelMaker final {
  public:
    struct Made {
        std::string text;
        // The level-select row: the goal kind and the moves.
        int type = 0;
        int moves = 0;
        // The guide file's text of a level that brings in a mechanic; empty for the others.
        std::string guide;
    };

    static Made Make(const LevelPlan& plan, int attempt);
};

} // namespace sl
