#pragma once

namespace sl {

class DataManager;
class DeviceClock;
class UI;
class UserManager;

// What the player-progress panels work on. They are made when they open, so the store must be
// connected to the data manager by then.
struct ProgressPanelContext {
    DataManager& data;
    UserManager& user;
    const DeviceClock& clock;
};

// Start-up registers the panels of this room on the panel stack: the lives panel (BuyLives) and the
// gold shop (BuyGold).
void registerProgressPanels(UI& ui, const ProgressPanelContext& context);

} // namespace sl
