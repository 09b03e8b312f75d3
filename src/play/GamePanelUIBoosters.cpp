// What the boosters show on the display: the press of a booster button, the armed booster's
// explanation over the dark mask, and the pre-level boosters' add-five badge and star.
#include "platform/Easing.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "play/GamePanelUI.h"
#include "ui/BaseUIAnimation.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"

#include <array>

namespace sl {

namespace {

// Kinds without an icon here give an empty picture name.
std::string iconOf(Put_SkillType type) {
    switch (type) {
    case Put_SkillType::skill_spoon:
        return "UI/icon/spoon";
    case Put_SkillType::skill_dropper:
        return "UI/icon/dropper";
    case Put_SkillType::skill_brush:
        return "UI/icon/brush";
    case Put_SkillType::skill_xipai:
        return "UI/icon/shuffle";
    case Put_SkillType::skill_cream:
        return "UI/icon/cream";
    default:
        return {};
    }
}

} // namespace

void GamePanelUI::ClickSkillButton(Put_SkillType type) {
    if (Node* button = SkillButtonOf(type); button && BaseUIAnimation::action)
        BaseUIAnimation::action->ClickButton(*button);
}

// The mask opens first and the button is lifted above it afterwards; HideArmed undoes the two in
// reverse order. SkillBg must have the children Icon and Remark.
void GamePanelUI::ShowArmed(Put_SkillType type, const std::string& remark) {
    OpenSkill(false);
    LiftCanvas(type);
    Node& tip = part(kSkillBg);
    tip.visible = true;
    tip.findChild("Icon")->picture = iconOf(type);
    tip.findChild("Remark")->text = remark;
}

void GamePanelUI::HideArmed(Put_SkillType type) {
    RemoveCanvas(type);
    CloseSkill(false, false);
    part(kSkillBg).visible = false;
}

void GamePanelUI::PopAddMove5() {
    Node& badge = part(kAddMove5);
    GameClock& clock = manager().context().clock;
    // A pop still running would go on scaling the badge, and its completion would hide it in the
    // middle of the new one.
    clock.tweens().kill(badge);
    badge.visible = true;
    // The fade of the previous pop left alpha at 0.
    badge.alpha = 1;
    badge.scale = {0, 0};
    // The badge grows until 0.17 s, settles by 0.34, rests until 0.83, shrinks until 1.0 and fades
    // from 1.3 to 1.5, then hides.
    clock.tweens().play(badge, Tween::of(TweenStep::scaleTo(1.5f, 0.17, Ease::OutQuad))
                                   .then(TweenStep::scaleTo(1.0f, 0.17, Ease::InQuad))
                                   .at(0.83, TweenStep::scaleTo(0.8f, 0.17, Ease::OutQuad))
                                   .at(1.3, TweenStep::fade(0, 0.2, Ease::OutSine))
                                   .onComplete([&badge] { badge.visible = false; }));
}

void GamePanelUI::FlyStarToMoves(double seconds) {
    const Node& from = part(kAddMove5);
    // The star becomes a sibling of the badge. The moves text has the same parent, so both
    // positions can be used without conversion.
    Node& star = canvas().createChild(*from.parent(), "MovesStar", {50, 50});
    star.picture = "UI/icon/star";
    star.sortingOrder = 10;
    star.position = from.position;
    sequences().start(starToMoves(&star, seconds));
}

Sequence GamePanelUI::starToMoves(Node* star, double seconds) {
    const Vec3 to = part(kMovesText).position;
    manager().context().clock.tweens().play(*star, Tween::of(TweenStep::move(to, seconds, Ease::InQuad)));
    // Waits as long as the flight takes, so the star is destroyed on arrival and not under a
    // running tween.
    co_await Wait{seconds};
    canvas().destroy(*star);
}

} // namespace sl
