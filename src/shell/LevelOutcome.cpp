/*
 * Tests the end states in a fixed order, so a shown next button gives "won" even when a lose flag
 * is set.
 */
#include "shell/LevelOutcome.h"

#include "board/BoardScene.h"
#include "play/LevelRun.h"
#include "play/LoseBuyStepPanelScript.h"
#include "play/WinScreen.h"
#include "shell/HeadlessGame.h"

namespace sl {

std::optional<std::string> levelOutcome(HeadlessGame& headless, const LoseBuyStepPanelScript& offers) {
    LevelRun& run = headless.run();
    if (run.winScreen().nextShown)
        return "won";
    // Either sign alone counts as lost.
    if (run.losePanelRequested || headless.board().passLevel().isLoseFlag)
        return "lost";
    if (offers.stopped())
        return "offer";
    return std::nullopt;
}

} // namespace sl
