/*
 * Passes the boosters' display requests on to the in-game display, and in Link wires the display's
 * buttons and callbacks back to the boosters. Calls thus run both ways: a button click reaches
 * OnSkillButton, and the boosters answer through the forwarding methods here.
 */
#include "play/SkillLevelGamePanel.h"

#include "platform/Node.h"
#include "play/GamePanelUI.h"
#include "play/SkillLevel.h"
#include "ui/Button.h"
#include "ui/UICanvas.h"

namespace sl {

bool SkillLevelGamePanel::CheckUseSkill() const {
    return hud_.CheckUseSkill();
}

bool SkillLevelGamePanel::isUseQP() const {
    return hud_.isUseQP();
}

void SkillLevelGamePanel::ClickSkillButton(Put_SkillType type) {
    hud_.ClickSkillButton(type);
}

void SkillLevelGamePanel::ShowArmed(Put_SkillType type, const std::string& remark) {
    hud_.ShowArmed(type, remark);
}

void SkillLevelGamePanel::HideArmed(Put_SkillType type) {
    hud_.HideArmed(type);
}

void SkillLevelGamePanel::ResetSkillIcon(Put_SkillType type) {
    hud_.ResetSkillIcon(type);
}

// The copy is renewed at every call, so additions made through the reference never reach the
// display: from 2, a caller adding 1 sees 3, but the next call starts at 2 again.
double& SkillLevelGamePanel::delayTime() {
    // The display keeps it as a float; the presentations read and extend it at once, so a copy
    // started from the display's value serves them.
    delay_ = hud_.delayTime;
    return delay_;
}

void SkillLevelGamePanel::UpdateMove(int k) {
    hud_.UpdateMove(k);
}

void SkillLevelGamePanel::PopAddMove5() {
    hud_.PopAddMove5();
}

void SkillLevelGamePanel::FlyStarToMoves(double seconds) {
    hud_.FlyStarToMoves(seconds);
}

void SkillLevelGamePanel::Link(GamePanelUI& hud, SkillLevel& boosters) {
    SkillLevel* level = &boosters;
    // A booster without a button node or Button component is skipped.
    for (Put_SkillType type :
         {Put_SkillType::skill_spoon, Put_SkillType::skill_dropper, Put_SkillType::skill_brush,
          Put_SkillType::skill_xipai, Put_SkillType::skill_cream})
        if (Node* node = hud.SkillButtonOf(type))
            if (Button* button = hud.canvas().get<Button>(*node))
                button->onClick = [level, type] { level->OnSkillButton(type); };
    // After a refused piece only bskill_spoon is still set, so the second flag alone would miss an
    // armed booster.
    hud.links.isSkillArmed = [level] { return level->bskill_spoon || level->bskill_spoon_Switch; };
    hud.links.startBoosterPresentations = [level](GamePanelUI&) { level->StartPresentations(); };
}

} // namespace sl
