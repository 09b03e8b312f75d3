#pragma once

namespace sl {

class UI;

// Start-up registers the level's panels of this room on the panel stack: the ready banner (ReadyGo),
// the level-complete banner (TipWin) and the booster-unlocked panel (Unlook). They reach the level
// being played through LevelRun::action.
void registerPlayPanels(UI& ui);

} // namespace sl
