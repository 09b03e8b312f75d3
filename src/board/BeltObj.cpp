/*
 * Shows one belt piece through a node that lives as long as the object, and restarts a short clip
 * and punch on it at each shift.
 */
#include "board/BeltObj.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

BeltObj::BeltObj(BoardScene& scene, Node& layer)
    : node(layer.createChild("Belt")), scene_(scene), layer_(layer) {}

BeltObj::~BeltObj() {
    layer_.destroyChild(node);
}

void BeltObj::InitBelt(int row, int col, const std::string& key, Role r) {
    kind = &scene_.kinds().transfer(key);
    belt.Key = key;
    belt.Position = {static_cast<float>(row), static_cast<float>(col)};
    role = r;
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    // Each key's picture is drawn already turned its way (the table's "type"), so the node is not
    // turned again.
    node.picture = "Transfer/" + key;
    // A resType of "0" only hides the picture; the piece keeps its kind, cell and role.
    node.visible = kind->resType != "0";
}

void BeltObj::PlayMove() {
    ++moves;
    node.clip = "Belt/move";
    node.clipProgress = 0;
    Node* shown = &node;
    // A punch left from the previous shift is stopped first, so that two do not scale the node at
    // once.
    scene_.tweens().kill(node);
    scene_.tweens().play(node, Tween().then(TweenStep::punchScale({0.08f, 0.08f}, 0.3)).onComplete([shown] {
        shown->clip.clear();
    }));
}

} // namespace sl
