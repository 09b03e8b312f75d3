#pragma once

#include "art/Image.h"

namespace sl::art {

// The special candies, one look per special kind (`SkillType` 1..17):
//  1 square frame with four side studs    2 horizontal stripes   3 vertical stripes
//  4 one stripe each way (cross)          5 bomb with a cross    6 eight rays (star burst)
//  7 three bold horizontal stripes, glow  8 three bold vertical stripes, glow
//  9 wrapped (wrapper wings)             10 diagonal cross       11 grid of three by three bands
// 12 bomb with a diagonal cross          13 wrapped bomb         14 four diagonal pointers
// 15 four side pointers                  16 two bombs            17 bomb in the candy's colour
// The base is the candy of `colourType` (1..6) or, for colour type 0 (the key "G") and the bomb
// kinds 5, 12, 13, 16, 17, the chocolate bomb.
class SpecialPainter {
  public:
    static Image draw(int colourType, int skillType, int size = 96);
};

} // namespace sl::art
