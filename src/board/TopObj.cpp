/*
 * Gives a top its picture node under the layer, places both on a cell and sets the four fences.
 * InitTopObj has to run before SetFences, which copies the stored key into each side that is set.
 */
#include "board/TopObj.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "platform/Node.h"

namespace sl {

TopObj::TopObj(BoardScene& scene, Node& layer)
    : node(layer.createChild("Top")), scene_(scene), layer_(layer) {}

TopObj::~TopObj() {
    // The node was created in the constructor and goes with this object, so the layer must outlive
    // it.
    layer_.destroyChild(node);
}

void TopObj::InitTopObj(int row, int col, const std::string& key) {
    top.Key = key;
    // Key is a plain string, so its write is counted by hand; kind counts itself, but only when
    // the pointer changes.
    BoardChanges::note();
    top.Position = {static_cast<float>(row), static_cast<float>(col)};
    kind = &scene_.kinds().top(key);
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    node.picture = "Top/" + key;
}

void TopObj::SetFences(const std::string& sides) {
    // Sides past the end of a short mask are cleared: "101" sets upper and left only.
    auto side = [&](std::size_t i) { return i < sides.size() && sides[i] == '1'; };
    top1 = side(0);
    top2 = side(1);
    top3 = side(2);
    top4 = side(3);
    topKey1 = top1 ? top.Key : std::string();
    topKey2 = top2 ? top.Key : std::string();
    topKey3 = top3 ? top.Key : std::string();
    topKey4 = top4 ? top.Key : std::string();
    ShowFences();
}

void TopObj::MoveToCell(int row, int col) {
    top.Position = {static_cast<float>(row), static_cast<float>(col)};
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
}

} // namespace sl
