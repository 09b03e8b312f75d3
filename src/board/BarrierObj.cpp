/*
 * Ties a ground layer's picture node to the object's lifetime and sets its kind, record, place and
 * picture from one key.
 */
#include "board/BarrierObj.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "platform/Node.h"

namespace sl {

BarrierObj::BarrierObj(BoardScene& scene, Node& layer)
    : node(layer.createChild("Barrier")), scene_(scene), layer_(layer) {}

BarrierObj::~BarrierObj() {
    layer_.destroyChild(node);
}

void BarrierObj::InitBarrier(int row, int col, const std::string& key) {
    // The lookup comes first because an unknown key throws, and then no field has changed yet.
    kind = &scene_.kinds().barrier(key);
    barrier.Key = key;
    barrier.Position = {static_cast<float>(row), static_cast<float>(col)};
    barrier.Type = kind->type;
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    node.picture = "Barrier/" + key;
}

} // namespace sl
