/*
 * Builds an open board straight into a LevelManager, without a level file: it records the size and
 * replaces the six layer grids, leaving goals, moves and score alone.
 */
#include "data/OpenLevel.h"

#include "data/LevelManager.h"

#include <string>

namespace sl::OpenLevel {

void fill(LevelManager& level, Size size) {
    level.GribVisibleSize = size;
    const int rows = size.height, columns = size.width;
    level.sub = Grid<std::string>(rows, columns, kSub);
    level.obj = Grid<std::string>(rows, columns, kObj);
    level.top = Grid<std::string>(rows, columns, kTop);
    level.ice = Grid<std::string>(rows, columns, kIce);
    level.transfer = Grid<std::string>(rows, columns, kTransfer);
    level.barrier = Grid<std::string>(rows, columns, kBarrier);
}

} // namespace sl::OpenLevel
