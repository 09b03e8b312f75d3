#pragma once

namespace sl {

// Where a record stands on the board: row 0 is the bottom row, column 0 the leftmost. Stored as
// floats because the records keep them that way; whole-cell readers use r() and c().
struct Position {
    float row = 0;
    float col = 0;

    int r() const { return static_cast<int>(row); }
    int c() const { return static_cast<int>(col); }
    bool operator==(const Position&) const = default;
};

} // namespace sl
