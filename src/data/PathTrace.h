#pragma once

#include "data/Grid.h"

#include <string>
#include <utility>
#include <vector>

namespace sl {

class DataManager;

// One conveyor or pipe followed from its start cell (role 1) by the keys of its cells until its end
// cell (role 2), as the belts and pipes move pieces along it.
struct PathTrace {
    enum class End {
        // The end cell was reached.
        Closed,
        // A cell of the way holds no path piece, or one of the other kind (a pipe in a conveyor).
        LeftPath,
        // A key that names no step, or a way longer than the board has cells: it runs in a circle.
        LeadsNowhere,
        // The step of the last cell points off the board.
        LeftBoard,
    };

    // Follows the path that starts at (row, col) of a level's transfer layer; the keys must be in the
    // tables.
    static PathTrace Follow(const DataManager& tables, const Grid<std::string>& transfer, int row, int col);

    bool pipe = false;
    End end = End::Closed;
    // The cells of the way in order, [row, column] with row 0 at the bottom: from the start to the end
    // cell when closed, else to the cell where the way failed (a cell that left the path included).
    std::vector<std::pair<int, int>> cells;
};

} // namespace sl
