#pragma once

#include "ui/UIPanelType.h"

#include <functional>
#include <string>

namespace sl {

class AdService;
class BaseUIAnimation;
class DataManager;
class DeviceClock;
class GameClock;
class GameController;
class LevelManager;
class LivesClock;
class PayManager;
class SequenceOwner;
class UI;
class UICanvas;
class UIManager;
class UserManager;

// What the map screen works on: the run's managers, the map screen's own canvas and sequences, and
// the run flags the shell keeps (start-up's IsSignTan, a result panel's replay request).
struct MapContext {
    DataManager& data;
    LevelManager& level;
    UserManager& user;
    LivesClock& lives;
    const DeviceClock& deviceClock;
    GameClock& clock;
    UI& ui;
    UIManager& uiManager;
    BaseUIAnimation& animation;
    GameController& controller;
    PayManager* pay = nullptr;
    // The banner shows during levels only: the map hides it.
    AdService* ads = nullptr;
    UICanvas& canvas;
    SequenceOwner& sequences;
    bool& IsSignTan;
    bool& bReplay;
    int& iReplay;
    std::function<void(const std::string& key)> playSound;
    // Selects a level and opens its level panel (a level that cannot be read shows its error).
    std::function<void(int level)> openLevelPanel;
    // The map stands: the loading overlay goes.
    std::function<void()> hideLoading;
};

} // namespace sl
