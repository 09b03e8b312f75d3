#include "BoosterUse.h"

#include "board/BoardDriver.h"
#include "data/DataManager.h"
#include "platform/GameClock.h"
#include "play/LevelRun.h"
#include "play/PlayFlags.h"
#include "play/SkillLevel.h"
#include "progress/BuySkillPanel.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/HeadlessGame.h"
#include "ui/UI.h"

namespace sl {

namespace {

// A booster is waited for as long as a swap, its effect at most this long.
constexpr double kBoosterWait = 60;
constexpr double kBoosterEffect = 60;

} // namespace

bool UseBooster(HeadlessGame& headless, Put_SkillType type, int row, int col) {
    BoardDriver& driver = headless.driver();
    SkillLevel& boosters = headless.boosters();
    UserManager& user = headless.game().user();
    ScriptedFinger& finger = headless.finger();
    // The board takes input (no panel in front) and the last button's squash no longer swallows
    // taps (half a second after a tap).
    const double tapsBy = headless.clock().time() + kBoosterWait;
    while (!(driver.Ready() && DataManager::bClick)) {
        if (headless.clock().time() >= tapsBy)
            return false;
        headless.frame();
    }
    if (boosters.isLocked(type))
        return false;
    boosters.OnSkillButton(type);
    headless.seconds(DataManager::btnAnimationTime + GameClock::kFixedStep);
    if (!boosters.bskill_spoon) {
        // None left: the booster shop opened instead, and the player closes it again.
        if (BuySkillPanel* shop = BuySkillPanel::panel; shop && shop->inFront()) {
            shop->detail.S_CloseButton_Button->click();
            const double until = headless.clock().time() + kBoosterWait;
            while (BuySkillPanel::panel && headless.clock().time() < until)
                headless.frame();
        }
        return false;
    }
    const int owned = user.getSkill(type);
    // A panel that opened meanwhile (the level hint) is answered before the cell is pressed.
    const double panelsBy = headless.clock().time() + kBoosterWait;
    while (headless.game().ui().GetUICount() > 0 && headless.clock().time() < panelsBy)
        headless.frame();
    finger.press(driver.CellCentre(row, col));
    finger.release();
    while (!finger.idle())
        headless.frame();
    headless.frame();
    if (user.getSkill(type) == owned) {
        if (boosters.bskill_spoon) {
            boosters.OnSkillButton(type);
            headless.seconds(DataManager::btnAnimationTime + GameClock::kFixedStep);
        }
        return false;
    }
    const double until = headless.clock().time() + kBoosterEffect;
    while ((headless.run().flags.bSkillIng || boosters.bskill_spoon || !driver.AtRest()) &&
           headless.clock().time() < until)
        headless.frame();
    return true;
}

} // namespace sl
