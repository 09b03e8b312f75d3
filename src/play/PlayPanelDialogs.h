#pragma once

namespace sl {

class UI;
struct PlayPanelContext;

// Start-up registers the panels around a level on the panel stack: the level panel (Play), the
// level hint (Hint), the pause panel (Pause), the leave and quit confirmations (Exit, GameQuit) and
// the booster shop (BuySkill).
void registerPlayPanelDialogs(UI& ui, const PlayPanelContext& context);

} // namespace sl
