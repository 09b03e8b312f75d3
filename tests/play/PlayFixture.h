#pragma once

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "data/LevelManager.h"
#include "play/LevelGoals.h"
#include "play/LevelHud.h"
#include "play/LevelRun.h"
#include "play/PlayStage.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

    std::string json() const;
};

// A board of five columns with one move: dragging (1, 2) right lines up three "A" in row 1 (columns
// 0 to 2). Rows top first.
inline std::vector<std::string> kOneMoveBoard{"B C D B C", "C D B C D", "D B C D B", "A A B A C",
                                              "B C D B D"};

// A display that records what it was told, and shows moves at once.
class RecordingHud final : public LevelHud {
  public:
    void SetMovesView(int n, double delay) override {
        shown.emplace_back(n, delay);
        if (n <= 0 && OpenResultUI)
            OpenResultUI();
    }
    void _Start() override { ++starts; }
    void DescMoves_Img() override { ++badgeRemoved; }
    void PlayHide() override { ++hides; }
    void ShowTopBar() override {}
    void HideTopBackground() override {}
    std::vector<Node*> WinSlideNodes() override { return {}; }
    void unSkill(int index) override { unlocked.push_back(index); }
    Node* SkillButton(int) override { return nullptr; }

    std::vector<std::pair<int, double>> shown;
    std::vector<int> unlocked;
    int starts = 0;
    int badgeRemoved = 0;
    int hides = 0;
};

class PlayTest : public ::testing::Test {
  protected:
    PlayTest();

    // Plays the level (numbered n for its rewards and texts) and steps until the ready banner has
    // closed and the board takes moves.
    void play(const LevelSpec& layout, int number = 30);
    // Steps frames until the condition holds (true) or maxSeconds of game time have passed (false).
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 60);
    void seconds(double s) { stage.clock.advanceSeconds(s); }
    bool swap(int row, int col, MoveType direction) { return stage.driver().Swap(row, col, direction); }

    BoardScene& board() { return stage.board(); }
    LevelRun& run() { return stage.run(); }
    LevelGoals& goals();
    PassLevel& pass() { return stage.board().passLevel(); }
    LevelManager& level() { return stage.level; }
    int counter(std::size_t goal);
    // How often the analytics saw an event.
    int events(const std::string& name) const;
    int stored(std::string_view key) const { return stage.store->getInt(key, 0); }

    // A display a test may hand to the next level run (stage.hud = &hud); it outlives the stage.
    RecordingHud hud;
    PlayStage stage;
};

} // namespace sl::test
