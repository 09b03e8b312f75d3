/*
 * Builds the scene nodes of one board cell and keeps its picture and light in step with its kind.
 * The constructor hangs a cell node under the given layer, with the tip and the light as its
 * children. InitCellObj must run before kind is read, since it is null until then.
 */
#include "board/CellObj.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

CellObj::CellObj(BoardScene& scene, Node& layer)
    : node(layer.createChild("Cell")), Tip(node.createChild("Tip")),
      par_underframe_light(node.createChild("par_underframe_light")), scene_(scene), layer_(layer) {
    Tip.visible = false;
    Tip.picture = "Effect/select/0";
    par_underframe_light.visible = false;
    par_underframe_light.picture = "Effect/light/0";
}

// Tip and the light hang under this node, so taking it off the layer ends all three references.
CellObj::~CellObj() {
    layer_.destroyChild(node);
}

std::string CellObj::CellSprite(int index, const std::string& resType) {
    return "Cell/" + resType + "/" + (index == 0 ? "0" : "1");
}

void CellObj::InitCellObj(int row, int col, const std::string& key) {
    cell.Key = key;
    cell.Position = {static_cast<float>(row), static_cast<float>(col)};
    kind = &scene_.kinds().sub(key);
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    // Neighbouring cells differ in parity: row 2, column 3 gives 1 and so the kind's second
    // picture.
    node.picture = CellSprite((row + col) % 2, kind->resType);
    Tip.visible = false;
}

void CellObj::ShowRemove() {
    par_underframe_light.visible = true;
    // A second break within 1.3 s restarts the wait; otherwise the first tween would hide the
    // light early.
    scene_.tweens().kill(par_underframe_light);
    Node* light = &par_underframe_light;
    scene_.tweens().play(par_underframe_light,
                         Tween().interval(1.3).onComplete([light] { light->visible = false; }));
}

} // namespace sl
