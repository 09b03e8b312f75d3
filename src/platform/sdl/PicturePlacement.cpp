#include "platform/sdl/PicturePlacement.h"

#include <array>

namespace sl {

bool PicturePlacement::anchoredTopLeft(std::string_view picture) {
    // The jar and the wheel themselves are centred on their block by the board; the wheel's
    // segments are laid on the anchor cell.
    constexpr std::array kPrefixes{std::string_view{"Ice/"}, std::string_view{"Candy/QP/segment/"}};
    for (std::string_view prefix : kPrefixes)
        if (picture.starts_with(prefix))
            return true;
    return false;
}

Vec2 PicturePlacement::pivot(NodeSpace space, std::string_view picture, int width, int height) {
    const Vec2 centre{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    if (space == NodeSpace::World && anchoredTopLeft(picture))
        return {kBoardPixelsPerCell / 2, kBoardPixelsPerCell / 2};
    return centre;
}

} // namespace sl
