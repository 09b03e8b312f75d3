#pragma once

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/MoveType.h"
#include "board/PassLevel.h"
#include "data/DataManager.h"
#include "data/EnumSceneType.h"
#include "data/LevelManager.h"
#include "platform/SettingsStore.h"
#include "platform/headless/MemoryLeaderboard.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingAudio.h"
#include "play/Bubble.h"
#include "play/GamePanelUI.h"
#include "play/LevelGoals.h"
#include "play/LevelRun.h"
#include "play/SkillLevel.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/HeadlessGame.h"
#include "ui/UI.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sl {
class BasePanel;
class Button;
} // namespace sl

namespace sl::test {

// A level file written for a test. Grids are written top row first, one token per cell separated by
// blanks: pieces take a GameObj key, "." a random piece, "x" no cell; tops and barriers a key or ".".
struct LevelSpec {
    std::vector<std::string> pieces;
    std::vector<std::string> tops;
    std::vector<std::string> barriers;
    int moves = 20;
    int type = 1;
    std::vector<std::pair<std::string, int>> goals;
    int star1 = 1000, star2 = 2000, star3 = 3000;
    // The refill's keys; the goal keys are usually left out so that only the written pieces count.
    std::vector<std::string> spawn{"C", "D", "E", "F"};
    int wolfHp = 0;
    int wolfbout = 0;
    std::vector<std::pair<std::string, int>> wolfTarget;
    std::vector<std::pair<std::string, int>> wolfSkill;
    // The level asks for its tutorial (the guide file of its number).
    bool tutorial = false;

    std::string json() const;
};

// A board of five columns with one move: dragging (1, 2) right lines up three "A" in row 1 (columns
// 0 to 2). Rows top first.
inline const std::vector<std::string> kOneMoveBoard{"B C D B C", "C D B C D", "D B C D B", "A A B A C",
                                                    "B C D B D"};

// The one-move board with a goal its move meets, and low star thresholds: the swap alone earns three
// stars.
inline LevelSpec oneMoveLevel(int moves = 3) {
    return {
        .pieces = kOneMoveBoard, .moves = moves, .goals = {{"A", 3}}, .star1 = 10, .star2 = 20, .star3 = 50};
}

// A level file's text played in the game itself, headless: start-up on a save in memory, then the
// level's game screen as the first screen, with its real display, panels and services. A second
// level in the same test is played by a new run of the game on a copy of the save as the first left
// it (the game started again).
class LevelTest : public ::testing::Test {
  protected:
    // Start-up with the level (numbered `number` for its rewards, hints and texts) as the first
    // screen; the player's managers and the save's first-run grants exist after it, so a test may
    // set up the save before enter().
    void begin(const LevelSpec& layout, int number = 30);
    // Frames until the board is built, the ready banner has closed and the board takes moves.
    void enter();
    void play(const LevelSpec& layout, int number = 30) {
        begin(layout, number);
        enter();
    }

    // Steps frames until the condition holds (true) or maxSeconds of game time have passed (false).
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 60);
    void seconds(double s) { headless->seconds(s); }
    bool swap(int row, int col, MoveType direction) { return headless->driver().Swap(row, col, direction); }
    // The game's change of screen, if one runs, to its end; the screen then shown.
    EnumSceneType screenAfterChange(double maxSeconds = 10);
    bool changingScreen();

    Game& game() { return headless->game(); }
    BoardScene& board() { return headless->board(); }
    LevelRun& run() { return headless->run(); }
    SkillLevel& boosters() { return headless->boosters(); }
    BoardDriver& driver() { return headless->driver(); }
    LevelGoals& goals() { return run().goals(); }
    PassLevel& pass() { return board().passLevel(); }
    LevelManager& level() { return game().level(); }
    DataManager& data() { return game().data(); }
    UserManager& user() { return game().user(); }
    UI& ui() { return game().ui(); }
    SettingsStore& store() { return game().store(); }
    GamePanelUI& hud();
    RecordingAnalytics& analytics();
    MemoryLeaderboard& leaderboard();
    RecordingAudio& audio();

    int counter(std::size_t goal) { return goals().AllTargetBubbles.at(goal)->value; }
    // How often the analytics saw an event.
    int events(const std::string& name);
    int stored(std::string_view key) { return store().getInt(key, 0); }
    // How often a sound key of the "Audio" table was heard.
    int played(const std::string& sound);
    // The music tracks asked for since start-up, in order ("" a stop).
    const std::vector<std::string>& tracks() { return audio().musicAsked(); }
    // The tracks of the win and of the map.
    static constexpr const char* kWinTrack = "music/2";
    static constexpr const char* kMapTrack = "music/1";

    // A node of a panel, and a tap on its button with a moment for what it starts.
    Node& child(const BasePanel& panel, const std::string& path);
    Button& button(const BasePanel& panel, const std::string& path);
    void click(const BasePanel& panel, const std::string& path);
    std::string language(const std::string& key) { return data().dDataLanguage.get(key, "English"); }

    // Before begin(): the hint and unlock panels are left for the test to answer.
    bool answerPanels = true;
    std::unique_ptr<HeadlessGame> headless;
};

} // namespace sl::test
