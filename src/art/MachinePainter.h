#pragma once

#include "art/Image.h"

#include <optional>
#include <string_view>

namespace sl::art {

// Pieces with behaviour of their own: the launcher "FSQ" and the ejectors "JNFSQ1"–"JNFSQ3" (each
// also with 1..3 charge lights lit), chocolate "GD"/"GD2", the chocolate fountain "GDFSQ", the candy
// wheel "QP" (2 × 2 cells, anchor top left; its eight segments as separate overlays, numbered
// clockwise from the left: 1, 2 top-left quarter … 7, 8 bottom-left quarter) and the licorice chain
// pieces "bgs1"–"bgs10".
class MachinePainter {
  public:
    static std::optional<Image> draw(std::string_view key, int cell);

    static Image launcher(int charge, int cell);
    static Image ejector(int shots, int charge, int cell);
    static Image chocolate(int level, int cell);
    static Image fountain(int cell);
    static Image wheel(int cell);
    static Image wheelSegment(int segment, int cell);
    // Sides: bit 0 above, 1 below, 2 left, 3 right.
    static Image chain(unsigned sides, int cell);
    // The sides a chain key connects, or 0 when the key is no chain piece.
    static unsigned chainSides(std::string_view key);
};

} // namespace sl::art
