#pragma once

#include "art/Canvas.h"
#include "art/Image.h"

namespace sl::art {

// The plain candies and the colour bomb.
class CandyPainter {
  public:
    static constexpr int kSize = 96; // board pictures are 96 × 96; a cell is 0.76 world units

    // Colour type 1..6.
    static Image plain(int colourType, int size = kSize);
    // Draws a candy of colour type 1..6 centred at c with half size r.
    static void drawCandy(Canvas& canvas, int colourType, Vec2 c, float r);
    // The colour bomb: a chocolate ball with sprinkles, rainbow for colour type 0, else in that colour.
    static void drawBomb(Canvas& canvas, int colourType, Vec2 c, float r);
};

} // namespace sl::art
