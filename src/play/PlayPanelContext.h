#pragma once

#include "data/EnumSceneType.h"
#include "progress/Boosters.h"

#include <functional>
#include <string>

namespace sl {

class AnalyticsSink;
class ClipTable;
class DataManager;
class DeviceClock;
class LevelManager;
class LevelRecord;
class UserManager;

// What the level panel, the level hint, the pause panel, the two leave confirmations and the booster
// shop work with. This room sits below the shell, so the shell's sound and music players, its screen
// changes, the app's end and the map's replay request are reached through the hooks; an empty hook
// does nothing.
struct PlayPanelContext {
    DataManager& data;
    LevelManager& level;
    UserManager& user;
    const DeviceClock& deviceClock;
    AnalyticsSink& analytics;
    // The animations of the level hint.
    const ClipTable& clips;
    // The level's analytics record, which the level panel's start resets; nullptr: none kept.
    LevelRecord* record = nullptr;

    // A sound key of the "Audio" table, played at once.
    std::function<void(const std::string& key)> playSound;
    std::function<void(EnumSceneType scene)> changeScene;
    // The app ends (the leave and quit confirmations).
    std::function<void()> quitApp;
    // The music and sound switches as stored, and switching a channel on or off (stored too).
    std::function<bool()> musicOn;
    std::function<void(bool on)> setMusic;
    std::function<bool()> soundOn;
    std::function<void(bool on)> setSound;
    // The map reopens the level panel of `level` once it is up (DataManager.bReplay, iReplay), or
    // forgets such a request.
    std::function<void(bool replay, int level)> setReplay;
    // A booster was bought while a level is played: its button's count is redrawn.
    std::function<void(Put_SkillType type)> onBoosterBought;
    // The build runs on Android (the leave confirmation's interstitial count is kept there only).
    bool platformAndroid = false;
};

} // namespace sl
