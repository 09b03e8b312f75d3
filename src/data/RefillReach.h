#pragma once

#include "data/Grid.h"

#include <string>

namespace sl {

class DataManager;

// Which cells a piece can arrive at again once their piece is gone: cells in the top row, which the
// refill enters; a cell below a reached cell whose kind lets pieces fall through; a cell diagonally
// below a reached one (the slides); a portal exit whose entrance is reached; every cell of a pipe,
// fed from its start; and every cell of a conveyor of which one cell is reached, since the belt turns
// its contents round. A layer that takes more than one hit, or a cell that starts empty, needs such a
// cell, or the level cannot be finished there.
namespace RefillReach {

// [row, column] with row 0 at the bottom: 1 where pieces keep arriving, 0 elsewhere and on positions
// without a cell. The layers are a loaded level's cell texts; their keys must be in the tables.
Grid<char> Find(const DataManager& tables, const Grid<std::string>& sub, const Grid<std::string>& top,
                const Grid<std::string>& transfer);

} // namespace RefillReach
} // namespace sl
