#pragma once

#include "art/DistanceField.h"
#include "art/Vec2.h"

namespace sl::art {

// The outline of each of the six candy colours. They differ in shape as well as colour, so the board
// reads without colour vision: 1 red round, 2 yellow star, 3 blue diamond, 4 green leaf, 5 purple
// heart, 6 orange rounded square. `radius` is the half size of the candy.
class CandyShape {
  public:
    // Outlines are kept once made (they are asked for again by every special of the colour); the
    // reference stays valid for the whole run.
    static const DistanceField& body(int colourType, Vec2 centre, float radius);
    static DistanceField makeBody(int colourType, Vec2 centre, float radius);
    // Draws the shape's own surface detail (facets, veins, swirls) over a body already drawn.
    static void detail(class Canvas& canvas, const DistanceField& body, int colourType, Vec2 centre,
                       float radius);
};

} // namespace sl::art
