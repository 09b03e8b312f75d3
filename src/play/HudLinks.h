#pragma once

namespace sl {

class GamePanelUI;
class LevelRun;

// Joins the in-game display to the level run of its screen: the display's pause rules read the
// goal icons in flight, the booster and presentation flags and the win screen's exit from the run.
// The level run itself installs the result check (LevelHud::OpenResultUI). Call once both exist;
// the links hold the run, so the display must not outlive it.
void LinkHudToLevelRun(GamePanelUI& hud, LevelRun& run);

} // namespace sl
