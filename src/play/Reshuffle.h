#pragma once

#include "board/PieceRef.h"
#include "board/Position.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <memory>
#include <vector>

namespace sl {

class CandyShuffleParent;
class LevelRun;

// The reshuffle of a dead board, or of the shuffle booster: the plain pieces gather at a point below
// the board, are dealt anew until the deal leaves a move, and fly out to their new cells; a board
// that can never match again, or one no deal fixes, ends the level as lost.
class Reshuffle final {
  public:
    static constexpr double kFlight = 0.67;
    static constexpr double kLowerAfter = 1.58;
    static constexpr double kDealPoll = 0.001;
    static constexpr double kOutPoll = 0.01;
    static constexpr double kDeadBoardOut = 0.2;
    static constexpr double kBeforeRelease = 0.1;
    static constexpr double kReleaseAfter = 1.5;
    // How far a gathered piece is raised above the board.
    static constexpr int kRaisedOrder = 250;

    explicit Reshuffle(LevelRun& run);
    ~Reshuffle();
    Reshuffle(const Reshuffle&) = delete;
    Reshuffle& operator=(const Reshuffle&) = delete;

    // A dead board (bauto true) or the shuffle booster (false): with no moves left the result check
    // decides the level instead; otherwise isRestChange is set and the reshuffle runs.
    void StartCheckStalemate(bool bauto);
    // The reshuffle itself (isRestChange already set).
    void _StartCheckStalemate(bool bauto);

    // Where the pieces gather, and where the booster's banner stands, inside the board's root.
    Vec3 GatherPoint() const;
    Vec3 BannerPoint() const;

    // Cells emptied by the last reshuffle, and its pieces in the order they were dealt.
    std::vector<Position> ShuffleOldPos;
    std::vector<PieceRef> DealListOver;
    // Deals the last reshuffle tried.
    int attempts = 0;
    // The gathering flight has ended.
    bool candy_in = false;

    CandyShuffleParent& banner() const { return *banner_; }

  private:
    Sequence Routine(bool bauto);
    Sequence ResisRestChange();
    Sequence CandyMoveEnd();
    Sequence lowerLater(PieceRef piece, int order);
    bool CanStart() const;
    void gather(const std::vector<PieceRef>& pieces);
    void flyOut();
    void lose();

    LevelRun& run_;
    std::unique_ptr<CandyShuffleParent> banner_;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
