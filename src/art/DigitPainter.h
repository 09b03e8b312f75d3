#pragma once

#include "art/Image.h"

namespace sl::art {

// Number pictures: the score bubble digits in the colour of the piece that scored (colour type 1..6,
// 0 for the neutral gold of every other piece) and the goal counter digits with the finished mark.
// Each digit is the game's number face (DigitFont) with a dark outline, a light rim and a soft
// shadow, centred on its advance in a picture kWidth wide: pictures set side by side at their own
// width keep their digits apart, outline and all.
class DigitPainter {
  public:
    static constexpr int kWidth = 48;
    static constexpr int kHeight = 64;
    // The face's advance and the outline around it on either side.
    static constexpr float kAdvance = 38;
    static constexpr float kOutline = 4.5f;

    static Image scoreDigit(int colourType, int digit);
    // Digit 0..9, or 10 for the finished mark (a tick).
    static Image goalDigit(int digit);
};

} // namespace sl::art
