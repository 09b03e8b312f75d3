#pragma once

#include "platform/Geometry.h"
#include "platform/Node.h"

#include <string_view>

namespace sl {

// Where and how big a picture sits on its node.
//   world   board pictures are drawn 96 pixels to a cell (0.76 units). A picture is centred on its
//           node, except the multi-cell ones (buried objects, the wheel's segments), whose node is their
//           anchor cell: the cell at the picture's top left.
//   canvas  a picture fills its node's rectangle when it has one, else shows at one canvas pixel per
//           picture pixel, centred.
struct PicturePlacement {
    static constexpr float kBoardPixelsPerCell = 96;
    static constexpr float kCellUnits = 0.76f;
    static constexpr float kWorldUnitsPerPixel = kCellUnits / kBoardPixelsPerCell;

    // The point of the picture (pixels from its top-left corner) that sits on the node.
    static Vec2 pivot(NodeSpace space, std::string_view picture, int width, int height);
    static bool anchoredTopLeft(std::string_view picture);
};

} // namespace sl
