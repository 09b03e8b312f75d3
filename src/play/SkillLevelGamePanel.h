#pragma once

#include "play/SkillLevelHud.h"

namespace sl {

class GamePanelUI;
class SkillLevel;

// The boosters' display on the game screen: the in-game display (GamePanelUI) as the boosters ask
// of it. Link joins the two once both exist: the five booster buttons tap the boosters, the
// display's pause rules ask whether a booster is armed, and the display's start runs the pre-level
// presentations. The display must not outlive the boosters once linked.
class SkillLevelGamePanel final : public SkillLevelHud {
  public:
    explicit SkillLevelGamePanel(GamePanelUI& hud) : hud_(hud) {}

    bool CheckUseSkill() const override;
    bool isUseQP() const override;
    void ClickSkillButton(Put_SkillType type) override;
    void ShowArmed(Put_SkillType type, const std::string& remark) override;
    void HideArmed(Put_SkillType type) override;
    void ResetSkillIcon(Put_SkillType type) override;
    double& delayTime() override;
    void UpdateMove(int k) override;
    void PopAddMove5() override;
    void FlyStarToMoves(double seconds) override;

    static void Link(GamePanelUI& hud, SkillLevel& boosters);

  private:
    GamePanelUI& hud_;
    double delay_ = 2;
};

} // namespace sl
