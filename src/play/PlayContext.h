#pragma once

#include "data/EnumSceneType.h"

#include <functional>
#include <string>

namespace sl {

class AdService;
class AnalyticsSink;
class BoardScene;
class DeviceClock;
class Leaderboard;
class LevelRecord;
class Node;
class UI;
class UserManager;

// The music a level asks for; the shell's music player plays it.
enum class LevelMusic { Level, Win, Lose, Map, Stop };

// What one level run works with. The room sits below the shell, so the shell's sound and music
// players and its screen changes are reached through the three hooks; any left empty does nothing.
struct PlayContext {
    BoardScene& board;
    // The display tree of the game screen's world (the board hangs under it too): goal counters,
    // flying goal icons and the characters are drawn here.
    Node& world;
    UI& ui;
    UserManager& user;
    const DeviceClock& deviceClock;
    AdService& ads;
    AnalyticsSink& analytics;
    Leaderboard& leaderboard;
    // The level's analytics record; it lives for the run (the level panel on the map resets it).
    LevelRecord& record;

    // A sound key of the "Audio" table, played at once.
    std::function<void(const std::string& key)> playSound;
    std::function<void(LevelMusic music)> playMusic;
    std::function<void(EnumSceneType scene)> changeScene;
};

} // namespace sl
