#pragma once

#include <functional>
#include <string>

namespace sl {

class DataManager;
class DeviceClock;
class PayManager;
class Random;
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
// gold shop (BuyGold, without the store and videos until registerDailyPanels).
void registerProgressPanels(UI& ui, const ProgressPanelContext& context);

// What the daily sign-in and the prize wheel need beside that: the game rules' random source (the
// wheel), the video dispatcher (the wheel's video spins; may be absent) and the sound player.
struct DailyPanelContext {
    ProgressPanelContext progress;
    Random& random;
    PayManager* pay = nullptr;
    std::function<void(const std::string& key)> playSound;
    // The level's booster counters are redrawn (the shop left during a level).
    std::function<void()> refreshLevelBoosters;
};

// Start-up registers the daily panels once the video dispatcher exists: the sign-in (Sign), the
// prize wheel (Lottery), the gold shop with the store and its free video (BuyGold) and its offer
// confirmation (ReadBuy), the backpack (BeiBao), the video reward list (AwardCatalogue) and the
// new-booster notice (FreeDrops).
void registerDailyPanels(UI& ui, const DailyPanelContext& context);

class ChallengeRules;

// What the daily tasks and the rate prompt work on: the tasks, the store, the opener of the game's
// own page and the sound player.
struct TaskPanelContext {
    ChallengeRules& rules;
    DataManager& data;
    std::function<bool()> openGamePage;
    std::function<void(const std::string& key)> playSound;
};

// Start-up registers the daily tasks (Challenge) and the rate prompt (RateUs).
void registerTaskPanels(UI& ui, const TaskPanelContext& context);

} // namespace sl
