/*
 * Holds one outline piece as a picture node under the given layer, from construction until the
 * destructor takes the node off again. InitCorner records where the piece belongs and picks its
 * picture.
 */
#include "board/CornerObj.h"

#include "platform/Node.h"

namespace sl {

CornerObj::CornerObj(Node& layer) : node(layer.createChild("Corner")), layer_(layer) {}

CornerObj::~CornerObj() {
    layer_.destroyChild(node);
}

const char* CornerObj::Picture(CornerType type, CornerDirectionType direction) {
    // The sets InteriorCorner, LineCorner and OutSidelCorner by kind, each entry by direction.
    static const char* const kPictures[3][4] = {
        {"Corner/0_0", "Corner/0_1", "Corner/0_2", "Corner/0_3"},
        {"Corner/1_0", "Corner/1_1", "Corner/1_2", "Corner/1_3"},
        {"Corner/2_0", "Corner/2_1", "Corner/2_2", "Corner/2_3"},
    };
    // The enum values are the indices, so their numbering must match the table: Line with Right
    // reads [1][2], "Corner/1_2".
    return kPictures[static_cast<int>(type)][static_cast<int>(direction)];
}

// The half is only recorded and does not affect the picture; the node's position is not set here
// either.
void CornerObj::InitCorner(int r, int c, CornerType type, CornerDirectionType direction, CornerABType ab) {
    row = r;
    col = c;
    cornerType = type;
    cornerDirectionType = direction;
    cornerABType = ab;
    node.picture = Picture(type, direction);
}

} // namespace sl
