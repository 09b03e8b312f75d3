#pragma once

#include "data/SkillType.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

namespace sl {

class LevelRun;

// The win, from the last goal to the win screen: the level-complete banner, the specials left on the
// board fired one by one, the moves left turned into specials and fired all at once, a booster
// unlock, and the hand-over to the win screen. Runs at most once per level.
class WinSequence final {
  public:
    static constexpr double kPoll = 0.1;
    // Step between the bonus conversions, and between the detonations of the clearing.
    static constexpr double winDelayTime = 0.2;
    static constexpr double kDetonateStep = 0.2;

    explicit WinSequence(LevelRun& run);
    WinSequence(const WinSequence&) = delete;
    WinSequence& operator=(const WinSequence&) = delete;

    // Declares the win: nothing when it is already declared.
    void Win();
    // The bonus phase: the moves left become specials on candidate cells, 0.2 s apart, and the
    // firing starts 0.2 s per move + 0.5 s later.
    void OverGameCalc();
    // The confetti ribbon over the board as the level is won.
    void PlayRibbon();
    // The special a remaining move becomes: by board size, moves left and score against the star
    // thresholds.
    SkillType GetRemainSkill(int iScore, int iMove);
    // The booster the highest passed level unlocks now, if it is still locked: true, and its lock
    // cleared and FreeDropsID set.
    bool open_skill();
    // The first-time star gold, the display's "hide", and the win screen.
    void PlayWinAnim();

    // Visible cells that exist.
    int VisibleCells() const;

    // The score and moves the bonus phase works from, fixed when it starts.
    int iScore = 0;
    int iMove = 0;
    // Cells turned into specials by the bonus phase.
    int converted = 0;

  private:
    Sequence WinRoutine();
    Sequence Fase_detonate();
    Sequence Convert(int row, int col, SkillType kind, double delay);
    Sequence KillSkill(double delay);
    // One settle step of the board (drop and refill, then matching).
    void settle();
    bool atRest() const;
    void resetCascade() const;

    LevelRun& run_;
    bool started_ = false;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
