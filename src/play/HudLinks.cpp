/*
 * Hands the display callbacks that query the run on every call, so it reads the current state and
 * not values copied at linking.
 */
#include "play/HudLinks.h"

#include "play/GamePanelUI.h"
#include "play/LevelGoals.h"
#include "play/LevelRun.h"
#include "play/WinScreen.h"

namespace sl {

void LinkHudToLevelRun(GamePanelUI& hud, LevelRun& run) {
    // The lambdas copy this pointer, not the reference parameter.
    LevelRun* level = &run;
    hud.links.flyCount = [level] { return level->goals().flyCount; };
    hud.links.isSkillRunning = [level] { return level->flags.bSkillIng; };
    hud.links.isPresentingBoosters = [level] { return level->flags.bplayGameSkill; };
    hud.links.isWinExitShown = [level] { return level->winScreen().exitShown; };
    hud.links.OnWinUIClose = [level] { level->winScreen().OnWinUIClose(); };
}

} // namespace sl
