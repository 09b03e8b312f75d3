#pragma once

#include "art/Box.h"
#include "art/Shapes.h"

#include <string_view>
#include <vector>

namespace sl::art {

// A set of strokes drawn as one shape (the union of round-ended lines).
struct Strokes {
    std::vector<Capsule> lines;
    float operator()(Vec2 p) const;
    Box box() const;
};

// Letters and digits built from strokes, no font needed: a rounded capital alphabet on a 4 × 6 grid
// (for the praise words) and seven-segment digits (for scores and counters).
class Glyphs {
  public:
    // `text` in capitals, digits and "!?+%x"; letters are `unit` × 4 wide and `unit` × 6 high, spaced by
    // `unit` × 1.6, starting with the top-left corner at `origin`; strokes are `weight` thick.
    static Strokes text(std::string_view text, Vec2 origin, float unit, float weight);
    static float textWidth(std::string_view text, float unit);
    // A seven-segment digit 0..9 filling the box (x, y, w, h).
    static Strokes digit(int d, Box area, float weight);
};

} // namespace sl::art
