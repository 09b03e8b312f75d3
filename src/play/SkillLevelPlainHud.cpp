/*
 * Stands in for the in-game display by reading the board directly and recording what would have
 * been shown. Only UpdateMove changes the level itself.
 */
#include "play/SkillLevelPlainHud.h"

#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "play/PlayFlags.h"
#include "play/SkillLevel.h"

namespace sl {

bool SkillLevelPlainHud::CheckUseSkill() const {
    const PassLevel& level = board_.passLevel();
    if (!level.isCanUseSkill(true) || level.isWinFlag)
        return false;
    const DropController& drop = board_.drop();
    if (drop.isUserTransfer || drop.nowUserTransfer)
        return false;
    // An unset flyCount counts as no icons in flight.
    if (flyCount && flyCount() > 0)
        return false;
    if (board_.level().iNowMove <= 0 || flags_.bplayGameSkill)
        return false;
    // No SkillLevel need exist, so the pointer is tested first.
    if (SkillLevel::action && SkillLevel::action->bskill_spoon)
        return false;
    return !board_.data().NowPanda;
}

bool SkillLevelPlainHud::isUseQP() const {
    bool running = false;
    // forEach visits the whole array, so the result is accumulated and a later idle piece cannot
    // reset it.
    board_.candies().CandyObjArray.forEach(
        [&](const CandyObj& piece) { running = running || piece.isUseQP; });
    return running;
}

void SkillLevelPlainHud::ShowArmed(Put_SkillType type, const std::string& text) {
    lifted = type;
    remark = text;
}

// The type is ignored because lifted holds a single booster.
void SkillLevelPlainHud::HideArmed(Put_SkillType) {
    lifted = Put_SkillType::NONE;
    remark.clear();
}

void SkillLevelPlainHud::UpdateMove(int k) {
    board_.level().iNowMove += k;
}

} // namespace sl
