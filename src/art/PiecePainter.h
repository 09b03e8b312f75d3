#pragma once

#include "art/Image.h"

#include <optional>
#include <string_view>

namespace sl::art {

// Pictures of the piece kinds beyond the plain candies: the coloured variants ("A_B" sugar-dusted,
// "A_C" gummy, "A_R" mood, "A_L" crate) and the treats and machines (see TreatPainter and
// MachinePainter). Multi-cell pieces ("FM", "QP") are drawn over 2 × 2 cells with the anchor cell
// top left.
class PiecePainter {
  public:
    static std::optional<Image> draw(std::string_view key, int cell = 96);

    static Image sugarDusted(int colourType, int cell);
    static Image gummy(int colourType, int cell);
    static Image mood(int colourType, int cell);
    static Image crate(int colourType, int cell);
};

} // namespace sl::art
