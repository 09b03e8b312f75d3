#pragma once

#include "board/MoveMap.h"
#include "board/SearchBoard.h"

#include <functional>
#include <optional>

namespace sl {

// The ordinary match-move search and the ready-made-line test, on a board read into a SearchBoard.
// Four patterns are tried from every piece, columns from the left and rows from the bottom: a pair
// across or up, or a gap of one across or up, each with the places from which a third piece of the
// same colour can be swapped in to complete the line.
class StalemateSearch final {
  public:
    struct Filters {
        // One of the pair is locked by its top: a move that frees a locked piece.
        bool isLock = false;
        // The moving piece's colour is still wanted by a goal.
        bool isTask = false;
        // The move lands beside a piece that wants clearing, or the pair stands beside one.
        bool bBarrier = false;
        // Leave out moves whose three pieces all have specialtype "100": they make no line.
        bool realLinesOnly = false;
    };

    // isTargetCandy answers whether a goal still wants a colour (asked only with isTask; without one
    // no colour is wanted).
    explicit StalemateSearch(const SearchBoard& board, std::function<bool(int)> isTargetCandy = {});

    // The first move that makes a line and passes the filters: {piece: NONE, partner: NONE, mover:
    // its direction}, or nothing.
    std::optional<MoveMap> CheckStalemate(const Filters& filters) const;
    // Whether the board has a move at all, as the dead-board test and the deals judge it: one whose
    // line is not made of specialtype "100" pieces only.
    bool HasMove() const;
    // A line of three, or three equal pieces in an L (a piece with the one above and the one to its
    // right), is already on the board.
    bool CheckThreeRemove() const;
    // The move whose three pieces carry the most specials (added SkillType values), the first on a
    // tie; nothing when no move involves a special. The 6666 pieces are not left out here.
    std::optional<MoveMap> CheckStalemateTipReleaseSkill_Precedence() const;

  private:
    struct Found {
        int row, col, partnerRow, partnerCol, moverRow, moverCol;
        OrientationType direction;
    };
    static MoveMap mapOf(const Found& found);
    // Walks every pattern and candidate in order; visit returns true to stop.
    template <typename Visit>
    void walk(bool shutOutTest, bool isLock, Visit&& visit) const;
    bool passes(const Found& found, const Filters& filters) const;

    const SearchBoard& board_;
    std::function<bool(int)> isTargetCandy_;
};

} // namespace sl
