/*
 * Shows one buried object as a node that it creates in its layer and destroys with itself, so the
 * layer must outlive it. InitIceCream must run before kind is used, which is null until then.
 */
#include "board/IceCreamObj.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "platform/Node.h"

namespace sl {

IceCreamObj::IceCreamObj(BoardScene& scene, Node& layer)
    : node(layer.createChild("IceCream")), scene_(scene), layer_(layer) {}

IceCreamObj::~IceCreamObj() {
    layer_.destroyChild(node);
}

void IceCreamObj::InitIceCream(int row, int col, const std::string& key) {
    kind = &scene_.kinds().ice(key);
    iceCream.Key = key;
    iceCream.Position = {static_cast<float>(row), static_cast<float>(col)};
    iceCream.shape = kind->shape;
    iceCream.direction = kind->direction;
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    node.picture = "Ice/" + key;
}

} // namespace sl
