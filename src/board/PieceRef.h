#pragma once

#include "board/Position.h"

#include <cstdint>

namespace sl {

// Holds on to one life of a piece across frames: the cell it stood on and its life's number. Pieces
// are pooled and reused, so a plain pointer could come back as another piece; CandySpawner::Find
// answers the piece only while that life lasts.
struct PieceRef {
    Position cell;
    std::uint64_t serial = 0;

    explicit operator bool() const { return serial != 0; }
};

} // namespace sl
