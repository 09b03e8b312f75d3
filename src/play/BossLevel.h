#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <memory>
#include <string>
#include <vector>

namespace sl {

class ClipPlayer;
class LevelRun;
class Node;
class WolfUI;

// The characters of the character and boss levels. On a character level (TIGER) the tiger walks in
// 1.2 s after the start and carries the goal's counter; its goal counts down as on any level. On a
// boss level (WOLF) the wolf walks in with its hit-point bar: every goal icon that lands takes its
// share of the hit points (all of them once every goal is met), the bar runs down, and at 0 the wolf
// leaves and the level is won. Every `wolfbout` moves the wolf attacks: it throws the pieces of its
// attack list ("wolfskill") onto random cells, where they replace what stood there; input waits
// until the last one has landed. Out of moves, the characters play their lose animation, or their
// continue animation when moves are bought.
class BossLevel final {
  public:
    enum class Mood { Lose, Continue };

    static constexpr double kCreateDelay = 1.2;
    static constexpr double kWalkSeconds = 0.8;
    static constexpr double kThrowSeconds = 0.5;
    static constexpr double kSettlePoll = 0.01;

    explicit BossLevel(LevelRun& run);
    ~BossLevel();
    BossLevel(const BossLevel&) = delete;
    BossLevel& operator=(const BossLevel&) = delete;

    // The boss's values and its bar, with the goals' pictures in the bar's slots. The characters walk
    // in from PassLevel::fSpriteY.
    void LoadWolf();
    // After the goals are set up: the characters of this level kind walk in 1.2 s later.
    void Start();
    // A goal icon has landed on a boss level.
    void GoalLanded();
    // The result check's moment: the boss gloats.
    void PlayHappy();
    void PlayCharacters(Mood mood);
    // A character is still playing its entry, lose or continue animation.
    bool CharactersAnimating() const { return animating_; }
    // Cells the boss may throw onto: no top, a piece that is no jar, wheel, colour bomb or pie.
    std::vector<std::pair<int, int>> ThrowCells() const;

    float wolfHp = 0;
    float wolfHpAll = 0;
    int wolfbout = 0;
    // Move counts at which the boss already attacked.
    std::vector<int> SkillList;
    // Pieces the boss has thrown so far, and those that have landed.
    int thrown = 0;
    int landed = 0;
    bool created = false;
    bool gone = false;

    WolfUI* bar() const { return bar_.get(); }
    Node* character() const { return character_; }

  private:
    Sequence _SpriteCreate();
    Sequence watchMoves();
    Sequence IEWolfSkill(int moveCount);
    Sequence throwPiece(Node* icon, int row, int col, std::string key);
    void play(const std::string& clip, bool thenIdle);
    void leave();

    LevelRun& run_;
    Node* character_ = nullptr;
    std::unique_ptr<ClipPlayer> clips_;
    std::unique_ptr<WolfUI> bar_;
    bool animating_ = false;
    bool threw_ = false;
    int totalGoals_ = 0;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
