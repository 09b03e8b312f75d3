#pragma once

#include "art/Image.h"

#include <optional>
#include <string_view>

namespace sl::art {

// Treats that sit in a cell like pieces: the cake "DG", pies "PIE1"–"PIE4" (slices left), candy bars
// "CHO_…" and "CHO", rock candy "STONE1"/"STONE2", the candy jar "FM" (2 × 2 cells) and the jar
// contents "AF"–"FF".
class TreatPainter {
  public:
    static std::optional<Image> draw(std::string_view key, int cell);

    static Image cake(int cell);
    static Image pie(int slices, int cell);
    // Colour type 1..6, or 0 for the bar of any colour.
    static Image candyBar(int colourType, int cell);
    static Image rockCandy(int level, int cell);
    static Image jar(int cell);
    static Image jarContent(int colourType, int cell);
};

} // namespace sl::art
