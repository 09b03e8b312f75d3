#pragma once

#include "progress/Boosters.h"

#include <string>

namespace sl {

// What the boosters ask of the in-game display: whether a player action may start, the booster bar's
// dark mask with the armed booster's button lifted above it, the count badges, and the move counter
// with its add-five badge for the pre-level boosters. The game's display (GamePanelUI) answers through
// SkillLevelGamePanel.
class SkillLevelHud {
  public:
    virtual ~SkillLevelHud() = default;

    // A player action may start now (GamePanelUI.CheckUseSkill).
    virtual bool CheckUseSkill() const = 0;
    // Some piece's clear effect is running (GamePanelUI.isUseQP).
    virtual bool isUseQP() const = 0;

    // The booster button's tap animation (it takes the buttons' tap lock).
    virtual void ClickSkillButton(Put_SkillType type) = 0;
    // Arming: the button lifted above the dark mask with a glow, the board area and the display
    // darkened, the booster's icon and its explanation shown.
    virtual void ShowArmed(Put_SkillType type, const std::string& remark) = 0;
    // Disarming: the button back under the mask; the masks, icon and explanation hidden.
    virtual void HideArmed(Put_SkillType type) = 0;
    // Redraws the owned count on the booster's button.
    virtual void ResetSkillIcon(Put_SkillType type) = 0;

    // The pre-level presentations share the display's delay (seconds from its start).
    virtual double& delayTime() = 0;
    // Moves given by a booster: iNowMove += k, shown at once (GamePanelUI.UpdateMove).
    virtual void UpdateMove(int k) = 0;
    // The add-five badge pops by the move counter, and a star flies to the counter in `seconds`.
    virtual void PopAddMove5() = 0;
    virtual void FlyStarToMoves(double seconds) = 0;
};

} // namespace sl
