#pragma once

#include "play/SkillLevelHud.h"

#include <functional>
#include <vector>

namespace sl {

class BoardScene;
struct PlayFlags;

// The boosters' display for runs without the in-game display (the headless tool, tests): it answers
// the action check from the board and the flags, adds moves straight to the level, and keeps what a
// display would show (the armed booster, the badges asked for) for the caller to read.
class SkillLevelPlainHud final : public SkillLevelHud {
  public:
    SkillLevelPlainHud(BoardScene& board, PlayFlags& flags) : board_(board), flags_(flags) {}

    // The board at rest, not won, no transfer of the player's, no goal icon flying, moves left, no
    // pre-level presentation, no booster armed, no free-swap power.
    bool CheckUseSkill() const override;
    bool isUseQP() const override;
    void ClickSkillButton(Put_SkillType type) override { clicked.push_back(type); }
    void ShowArmed(Put_SkillType type, const std::string& remark) override;
    void HideArmed(Put_SkillType type) override;
    void ResetSkillIcon(Put_SkillType type) override { badgesRedrawn.push_back(type); }
    double& delayTime() override { return delayTime_; }
    void UpdateMove(int k) override;
    void PopAddMove5() override { ++addMove5Pops; }
    void FlyStarToMoves(double) override { ++starsFlown; }

    // Goal icons still flying to their counters (the level run's flyCount); empty: none.
    std::function<int()> flyCount;

    // What was shown: the buttons tapped, the booster lifted above the mask (NONE when none) with its
    // explanation, the badges redrawn, the add-five badge and its star.
    std::vector<Put_SkillType> clicked;
    Put_SkillType lifted = Put_SkillType::NONE;
    std::string remark;
    std::vector<Put_SkillType> badgesRedrawn;
    int addMove5Pops = 0;
    int starsFlown = 0;

  private:
    BoardScene& board_;
    PlayFlags& flags_;
    double delayTime_ = 2;
};

} // namespace sl
