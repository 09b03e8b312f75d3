#pragma once

#include "art/Image.h"

namespace sl::art {

// Number pictures: the score bubble digits in the colour of the piece that scored (colour type 1..6,
// 0 for the neutral gold of every other piece) and the goal counter digits with the finished mark.
class DigitPainter {
  public:
    static constexpr int kWidth = 48;
    static constexpr int kHeight = 64;

    static Image scoreDigit(int colourType, int digit);
    // Digit 0..9, or 10 for the finished mark (a tick).
    static Image goalDigit(int digit);
};

} // namespace sl::art
