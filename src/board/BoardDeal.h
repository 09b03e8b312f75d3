#pragma once

#include "board/Position.h"
#include "board/SearchBoard.h"

#include <cstddef>
#include <vector>

namespace sl {

class BoardScene;
class CandyObj;

// What makes a deal of the pieces acceptable, and the reshuffle's deal itself without its flights.
// A deal is acceptable when it leaves a move (one whose line is not made of specialtype "100"
// pieces only); during the first 1000 tries it must also have no ready-made three (a line, or three
// equal pieces in an L). The trials are judged on a SearchBoard: only references move, and the
// pieces change cells once, when a deal is accepted.
class BoardDeal final {
  public:
    static constexpr int kMaxDeals = 20000;
    static constexpr int kThreeFreeDeals = 1000;

    explicit BoardDeal(BoardScene& scene);
    BoardDeal(const BoardDeal&) = delete;
    BoardDeal& operator=(const BoardDeal&) = delete;

    // The first fill's plan held in the key grid (CandySpawner::b_CandyObjArray set), one call per
    // plan: acceptable when it has a move and, within the first 1000 plans, no ready-made three (so a
    // level whose fixed pieces already make one is still filled, by a later plan). Nothing is
    // acceptable while the level is won.
    bool AcceptFirstFill();

    enum class Outcome {
        // The pieces stand in an acceptable deal.
        Dealt,
        // No key has three plain pieces: the board can never match again; nothing was moved.
        NoColourToMatch,
        // 20 000 deals were tried and none was acceptable; the pieces stand in the last one.
        NoDealFound,
    };
    struct Deal {
        Outcome outcome = Outcome::NoColourToMatch;
        // Deals tried, the accepted one included.
        int attempts = 0;
        // The cells the pieces were taken from, in the order they were collected (and dealt to).
        std::vector<Position> ShuffleOldPos;
        // The pieces in the order they were dealt: the i-th stands on the i-th cell now.
        std::vector<CandyObj*> DealListOver;
    };

    // Some key has three or more plain pieces (CandyType 6 or less) on the board.
    bool HasColourToMatch() const;
    // Collects every plain piece without a special that may move and whose key may be shuffled,
    // columns from the left and rows from the bottom, and deals them to the same cells until a deal
    // is acceptable, at most 20 000 times. Each deal takes the cells in order, each a random piece of
    // those left (an index in [0, count - 1), so the last piece left waits to the end). The pieces
    // are entered in the grid at their new cells; their pictures stay where they were.
    Deal Reshuffle();

  private:
    bool collectable(const CandyObj& piece, int row, int col) const;
    // The plan read holds a ready-made three among the pieces every plan holds alike.
    bool FixedPiecesMakeThree();
    void dealOnce();
    void enter(Deal& deal);

    BoardScene& scene_;
    SearchBoard board_;
    int firstFillPlans_ = 0;
    // The first plan's three stands among the fixed pieces: the plans up to the 1000th are all
    // turned down for it, so they are not judged again.
    bool fixedThree_ = false;
    // The reshuffle's working lists, kept so that the trials allocate nothing.
    std::vector<Position> cells_;
    std::vector<CandyObj*> pieces_;
    std::vector<SearchBoard::Piece> facts_;
    // Indices into pieces_: the order of the last deal, the pieces not dealt yet, the deal being made.
    std::vector<std::size_t> order_, left_, dealt_;
};

} // namespace sl
