#pragma once

#include "art/Image.h"

#include <optional>
#include <string_view>

namespace sl::art {

// Ground layers under the piece (jam "PDB", cookie tiles "CO1"–"CO3"), the cells with their
// checkerboard (plain, wafer and glazed cells), and the pieces of the board's outline.
class GroundPainter {
  public:
    static std::optional<Image> barrier(std::string_view key, int cell = 96);
    static Image jam(int cell);
    static Image cookie(int level, int cell);

    // Cell picture by the cell kind's picture name ("cell", "cell_wafer", "cell_glazed") and the
    // checkerboard parity (row + column) mod 2.
    static std::optional<Image> cellPicture(std::string_view resType, int parity, int cell = 96);

    // One outline piece, one cell wide, centred where the board places it: kind 0 interior
    // corner, 1 straight line, 2 outside corner; direction 0 left, 1 top, 2 right, 3 bottom.
    static std::optional<Image> corner(int kind, int direction, int cell = 96);
};

} // namespace sl::art
