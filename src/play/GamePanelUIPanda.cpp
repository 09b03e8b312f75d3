// The panda icon of the in-game display, and the parts of the display the tutorial lifts above its
// mask.
#include "platform/Node.h"
#include "play/GamePanelUI.h"
#include "play/PandaSkill.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/UICanvas.h"

namespace sl {

void GamePanelUI::OpenpandaSkill() {
    if (pandaSkill::action)
        pandaSkill::action->OpenpandaSkill();
}

void GamePanelUI::SetPandaMeter(float fill) {
    // Built on first use, so the full width is read from the layout once, by the call in Start.
    if (!pandaBar_) {
        const RectTransform* rect = canvas().get<RectTransform>(part(kPandaMeter));
        pandaBar_.emplace(part(kPandaMeter), rect ? rect->sizeDelta.x : 0);
    }
    pandaBar_->set(fill);
    // A fill of 0 hides the meter node; 0.4 shows it.
    part(kPandaMeter).visible = fill > 0;
}

float GamePanelUI::pandaMeter() const {
    return pandaBar_ ? pandaBar_->amount() : 0;
}

void GamePanelUI::ShowPandaReady(bool shown) {
    part(kPandaReady).visible = shown;
}

void GamePanelUI::ShowPandaEffect(bool shown) {
    part(kPandaEffect).visible = shown;
}

void GamePanelUI::GuideEnhanceSprite() {
    // A second lift would record the lifted place as the one to return to.
    if (liftedMoves_.button)
        return;
    Node& moves = part(kMoves);
    // Recorded before the move, which changes the parent; until the restore, part finds the
    // display's parts through this record.
    liftedMoves_ = {&moves, moves.parent(), moves.position, moves.sortingOrder};
    moves.moveUnder(node(), true);
    moves.sortingOrder = kMovesLiftedOrder;
}

void GamePanelUI::GuideRestoreSprite() {
    if (!liftedMoves_.button)
        return;
    Lifted was = liftedMoves_;
    // Cleared so that a later lift is accepted.
    liftedMoves_ = {};
    was.button->moveUnder(*was.slot, false);
    was.button->position = was.position;
    was.button->sortingOrder = was.sortingOrder;
}

// The icon keeps its parent and only its draw order changes, so there is nothing to save for the
// restore.
void GamePanelUI::GuideEnhanceSpritePanda() {
    part(kPandaIcon).sortingOrder = kPandaLiftedOrder;
}

void GamePanelUI::GuideRestoreSpritePanda() {
    part(kPandaIcon).sortingOrder = kPandaOrder;
}

} // namespace sl
