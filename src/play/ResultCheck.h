#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

namespace sl {

class LevelRun;

// What happens when the moves run out: the board is let come to rest, the lose type is noted, and the
// continue offer opens while a goal is still open (GamePanelUI.OpenResultUI and what it starts). A
// win meanwhile, moves added meanwhile or an offer already handled stop it, so starting it again and
// again is harmless.
class ResultCheck final {
  public:
    static constexpr double kBeforeCheck = 0.1;
    static constexpr double kPoll = 0.2;
    static constexpr double kLosePoll = 0.01;

    explicit ResultCheck(LevelRun& run);
    ResultCheck(const ResultCheck&) = delete;
    ResultCheck& operator=(const ResultCheck&) = delete;

    // Started whenever the display shows a move count of 0 or less.
    void OpenResultUI();
    // The end of the moves as the continue offer reports it: with bcontinue false the characters
    // play their lose animation and the lose type is noted; with true (moves were bought) they play
    // their continue animation.
    void PlayLoseAn(bool bcontinue);
    // Once per out-of-moves episode: the lose type noted and the music stopped.
    void OpenBuySetupUI();
    // On levels with exactly one goal (not boss levels), the goal left open for the lose panel.
    void CheckLoseType();

    // The board is still enough to decide: no launcher shooting, at rest, no goal icon flying, no
    // transfer the player started, no wheel clearing.
    bool BoardSettled() const;
    // Some counter still has value > 0.
    bool GoalOpen() const;

    // OpenBuySetupUI has run in this out-of-moves episode.
    bool buySetupDone = false;

  private:
    Sequence check();
    Sequence Open_LoseBuyStepUI();
    Sequence loseAnimation(bool bcontinue);
    // One settle step of the board.
    void settle();

    LevelRun& run_;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
