#pragma once

#include "art/Image.h"

#include <optional>
#include <string_view>

namespace sl::art {

// Top layers, drawn over the piece of a cell so the piece still shows: fleas "T"/"T2", the lock "Z",
// cages "X1"/"X2", chain locks "bgdj1"–"bgdj3", chain start "topQ" and end "topZ", the cake plate "S",
// portals "I"/"O" and the fence holders "SZ1"–"SZ4", "SZB" (as an icon; the fence sides themselves are
// `fence`).
class TopPainter {
  public:
    static std::optional<Image> draw(std::string_view key, int cell = 96);
    // One fence side of a fence key: side 1 upper, 2 lower, 3 left, 4 right.
    static std::optional<Image> fence(std::string_view key, int side, int cell = 96);

    static Image flea(bool big, int cell);
    static Image lock(int cell);
    static Image cage(int level, int cell);
    static Image chainLock(int rings, int cell);
    static Image chainMark(bool start, int cell);
    static Image plate(int cell);
    static Image portal(bool entrance, int cell);
    static Image fenceIcon(int level, int cell);
};

} // namespace sl::art
