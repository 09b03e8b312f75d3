#pragma once

#include "board/BoardDeal.h"
#include "board/BoardReadKey.h"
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

    // The answers of the level run and the boosters above the board, filled in while a level runs
    // (LevelRun, SkillLevel). Without them (a bare board, the tools) the defaults stand: no booster
    // is armed; a colour is wanted when a goal of the loaded level names its plain key; the result
    // check is only logged; a dead board is dealt again at once, its pieces shown on their new cells;
    // a board that cannot be dealt is logged as lost and keeps isRestChange set.
    // SkillLevel.bskill_spoon: a booster is armed.
    std::function<bool()> isBoosterArmed = [] { return false; };
    // PassLevel.isTargetCandy: an open goal still wants the colour.
    std::function<bool(int candyType)> isTargetCandy;
    // DataManager.bSkillIng cleared and GamePanelUI.OpenResultUI: a dead board with no moves left.
    std::function<void()> OpenResultUI;
    // PassLevel._StartCheckStalemate(true): the reshuffle of a dead board in play.
    std::function<void()> StartCheckStalemate;
    // DataManager.bSkillIng cleared and the lose panel: a reshuffle that cannot make a deal.
    std::function<void()> OpenLosePanel;

  private:
    // BestHint on the board as last read.
    std::optional<MoveMap> bestHint() const;
    void DeadBoard();
    void reshuffleAtOnce();
    bool wantedByGoal(int candyType) const;
    // Reads the live board into board_ unless nothing it reads has changed since the last read.
    void read();

    BoardScene& scene_;
    SearchBoard board_;
    BoardDeal deal_;
    // This dead board, with no moves left, has been handed to the result check; a live board or
    // moves given back end it.
    bool deadBoardDecided_ = false;
    // The last board the dead-board test found alive. The test runs on every still settle step and the
    // board mostly stands as it did at the last one: the same board needs no new search.
    SearchBoard lastAlive_;
    bool lastAliveKept_ = false;
    // The board as it stood at the last read of board_, and at the last test that found it alive
    // (none while the planned keys were read: they are not watched).
    std::optional<BoardReadKey> readAt_;
    std::optional<BoardReadKey> aliveAt_;
};

} // namespace sl
