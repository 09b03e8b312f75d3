#pragma once

#include <string>
#include <string_view>

namespace sl {

// The art library's name for a picture the board names in its own way ("CellSprite_0", "A_H",
// "LineCorner_2", "Top_T"), or "" when the name is not one of those.
// pending: the board names its pictures as the art library does ("Cell/0", "Candy/A/skill/2",
// "Corner/1_2", "Top/T"; buried objects and belts by their keys); until then the window translates
// the names it can, and the rest are reported as missing pictures.
std::string artNameOfBoardPicture(std::string_view boardName);

} // namespace sl
