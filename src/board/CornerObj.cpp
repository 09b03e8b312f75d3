#include "board/CornerObj.h"

#include "platform/Node.h"

namespace sl {

CornerObj::CornerObj(Node& layer) : node(layer.createChild("Corner")), layer_(layer) {}

CornerObj::~CornerObj() {
    layer_.destroyChild(node);
}

const char* CornerObj::Picture(CornerType type, CornerDirectionType direction) {
    static const char* const kPictures[3][4] = {
        {"InteriorCorner_0", "InteriorCorner_1", "InteriorCorner_2", "InteriorCorner_3"},
        {"LineCorner_0", "LineCorner_1", "LineCorner_2", "LineCorner_3"},
        {"OutSidelCorner_0", "OutSidelCorner_1", "OutSidelCorner_2", "OutSidelCorner_3"},
    };
    return kPictures[static_cast<int>(type)][static_cast<int>(direction)];
}

void CornerObj::InitCorner(int r, int c, CornerType type, CornerDirectionType direction, CornerABType ab) {
    row = r;
    col = c;
    cornerType = type;
    cornerDirectionType = direction;
    cornerABType = ab;
    node.picture = Picture(type, direction);
}

} // namespace sl
