#pragma once

#include "board/BoardDeal.h"
#include "board/MoveMap.h"
#include "board/SearchBoard.h"

#include <functional>
#include <optional>

namespace sl {

class BoardScene;

// Whether the player still has a move, and which move the hint shows: the move searches on the live
// board (match resolution's CheckStalemate, CheckThreeRemove, CheckStalemateGoIEnumerator), the
// choice of the hint, and what a dead board leads to. The level controller and the boosters above the
// board answer through the hooks.
class StalemateCheck final {
  public:
    explicit StalemateCheck(BoardScene& scene);
    StalemateCheck(const StalemateCheck&) = delete;
    StalemateCheck& operator=(const StalemateCheck&) = delete;

    // The first ordinary swap that makes a line and passes the filters (a pair with a locked piece; a
    // colour a goal wants; beside a piece that wants clearing), or nothing. While the level is won it
    // answers the one-entry map {(0, 0): NONE} every caller reads as no move.
    std::optional<MoveMap> CheckStalemate(bool isLock, bool isTask, bool bBarrier);
    // A ready-made line of three, or three equal pieces in an L, is on the board.
    bool CheckThreeRemove();
    // The hint searches on the live board.
    std::optional<MoveMap> CheckStalemateTipSkillToSkill_Precedence();
    std::optional<MoveMap> CheckSkillForCai();
    std::optional<MoveMap> CheckStalemateTipReleaseSkill_Precedence();
    std::optional<MoveMap> CheckStalemateTipCreateSkill_Precedence();

    // The dead-board test of a board at rest; with bshuffle false (the idle hint) it also marks the
    // best move. A dead board opens the result check when no moves are left and is reshuffled
    // otherwise. Nothing happens while a top jumps or goes, the level is won, hints are switched off,
    // a booster is armed, free swaps are on, a reshuffle runs, or there are no pieces.
    void CheckStalemateGoIEnumerator(bool bshuffle);
    // The move the hint shows: two specials, a bomb beside a colour, a move that
    // fires specials, one that creates one, then ordinary moves (freeing a lock, beside a piece that
    // wants clearing, in a colour a goal wants, any).
    std::optional<MoveMap> BestHint();

    BoardDeal& deal() { return deal_; }

    // pending: the armed in-level booster (SkillLevel.bskill_spoon) of the boosters room; nothing is
    // armed until it answers.
    std::function<bool()> isBoosterArmed = [] { return false; };
    // pending: PassLevel.isTargetCandy of the level controller, counting the goals down as pieces are
    // collected; until then a colour is wanted when a goal of the loaded level names its plain key.
    std::function<bool(int candyType)> isTargetCandy;
    // pending: DataManager.bSkillIng cleared and GamePanelUI.OpenResultUI of the level controller (the
    // result check that waits for the board and opens the continue offer); until then it is logged.
    std::function<void()> OpenResultUI;
    // pending: PassLevel._StartCheckStalemate(true) of the level controller (the gathering flight, the
    // deal flown out, isRestChange held 1.5 s, the result check when no moves are left); until then
    // the deal is made at once, the pieces are shown on their new cells and isRestChange is cleared.
    std::function<void()> StartCheckStalemate;
    // pending: DataManager.bSkillIng cleared and the lose panel of the level controller, when a
    // reshuffle cannot make a deal; until then it is logged and the reshuffle flag stays set.
    std::function<void()> OpenLosePanel;

  private:
    // BestHint on the board as last read.
    std::optional<MoveMap> bestHint() const;
    void DeadBoard();
    void reshuffleAtOnce();
    bool wantedByGoal(int candyType) const;

    BoardScene& scene_;
    SearchBoard board_;
    BoardDeal deal_;
};

} // namespace sl
