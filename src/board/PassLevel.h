#pragma once

#include <vector>

namespace sl {

class BoardScene;
class CandyObj;

// The level controller's state that the board reads and sets: whether a level is up, started, won,
// lost or being reshuffled, the moves made, and the controller's board queries. One per game screen,
// reached through PassLevel::action while it lives. The controller's own set-up, goals, win and lose
// sequences grow on this same class.
//
// The controller keeps several of these as statics; here they are members of the one instance, so
// every screen (and every test) starts from the start values.
class PassLevel final {
  public:
    static inline PassLevel* action = nullptr;

    explicit PassLevel(BoardScene& board);
    ~PassLevel();
    PassLevel(const PassLevel&) = delete;
    PassLevel& operator=(const PassLevel&) = delete;

    // The level controller is up on this screen: the settle step runs only under one.
    bool present = false;
    // The level is won: blocks input; the bonus phase draws new pieces from all six colours and the
    // move search answers "no move".
    bool isWinFlag = false;
    bool isLoseFlag = false;
    // The ready banner has closed: swaps are accepted only from then on.
    bool isLevelStart = false;
    // A further input gate; stays true.
    bool isLevelSwitch = true;
    // Moves made this level.
    int iMoveCount = 0;
    // The goals are set up: swaps are accepted only from then on.
    bool isStartGame = false;
    // A reshuffle is running: input, the drop pass and the after-move actions stand still.
    bool isRestChange = false;
    // The boss's attack animation is playing: no input.
    bool isWolfSkill = false;
    // The hint timer: ticks of 0.1 s since the player last acted, and the hint period.
    int iNowbCheckTipTime = 0;
    int bCheckTipTime = 50;
    // The win's clearing of the specials left on the board is running.
    bool bReadyWinUI = false;
    // Where goal characters enter from: their vertical anchor in the world.
    float fSpriteY = 7.3f;

    // What the ready banner does when it closes, for runs without one (the headless tool, tests).
    void MarkLevelStarted();

    bool CheckStartMove() const { return isStartGame; }
    void ResetNowbCheckTipTime() { iNowbCheckTipTime = 0; }
    // The board at rest: nothing moving, removing, waiting, shaking, flying or untouchable, no top
    // jumping or dropping; with isCheckShake false the landing bounce is allowed.
    bool isCanUseSkill(bool isCheckShake) const;
    // Targets for the launchers: plain colour pieces without a special that no shot has taken yet,
    // rows from the bottom, columns from the left. List2 also leaves out the yellow candy "B".
    std::vector<CandyObj*> GetSwitchSkillPos_White_List2() const;
    std::vector<CandyObj*> GetSwitchSkillPos_White_List3() const;
    // Some piece on the board carries a special.
    bool haveSkill() const;
    // A launcher or striper is shooting or ready to (isFSQShooting, isFSQReady).
    bool isFsqShooting() const;

  private:
    std::vector<CandyObj*> whiteList(bool withoutYellow) const;

    BoardScene& board_;
};

} // namespace sl
