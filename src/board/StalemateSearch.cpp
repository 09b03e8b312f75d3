/*
 * Finds ordinary match moves by trying a small table of patterns from the pieces of the board.
 * walk does the scanning and hands each playable move to a visitor as a Found; the visitor decides
 * whether to stop. CheckStalemate and HasMove stop at the first move that passes accepts, while
 * the release-skill search lets the walk finish and keeps the heaviest. CheckThreeRemove scans on
 * its own, since it looks for lines already standing. No result is stored between calls, and the
 * board is only read.
 */
#include "board/StalemateSearch.h"

#include <array>
#include <utility>

namespace sl {

namespace {

// A piece that could be swapped in, relative to the first piece of the pattern, and its direction.
struct Candidate {
    int dRow, dCol;
    OrientationType direction;
};

// A partner of the same colour relative to the first piece, and where the third piece may come from.
struct Pattern {
    int dRow, dCol;
    std::array<Candidate, 6> candidates;
    // How many candidates are filled in. The gap patterns use 2 of 6; the rest are zero offsets,
    // which would name the first piece itself as the mover.
    int count;
};

constexpr OrientationType kUp = OrientationType::Up, kDown = OrientationType::Down,
                          kLeft = OrientationType::Left, kRight = OrientationType::Right;

// Partners lie only to the right or above, so a pair is met once, from its left or lower piece.
// Rows grow upward: with a pair at (2, 3) and (2, 4), the entry {1, -1, kDown} is the piece at (3,
// 2), which moves down into (2, 2).
constexpr std::array<Pattern, 4> kPatterns{{
    // A pair across: the third comes into the cell left of it or right of it.
    {0, 1, {{{1, -1, kDown}, {0, -2, kRight}, {-1, -1, kUp}, {1, 2, kDown}, {0, 3, kLeft}, {-1, 2, kUp}}}, 6},
    // A pair up: the third comes into the cell below it or above it.
    {1,
     0,
     {{{-1, -1, kRight}, {-2, 0, kUp}, {-1, 1, kLeft}, {2, -1, kRight}, {2, 1, kLeft}, {3, 0, kDown}}},
     6},
    // A gap of one up: the third comes into the gap from the side.
    {2, 0, {{{1, -1, kRight}, {1, 1, kLeft}}}, 2},
    // A gap of one across: the third comes into the gap from above or below.
    {0, 2, {{{1, 1, kDown}, {-1, 1, kUp}}}, 2},
}};

Position cellAt(int row, int col) {
    return {static_cast<float>(row), static_cast<float>(col)};
}

} // namespace

// The board is held by reference, so it must outlive the search.
StalemateSearch::StalemateSearch(const SearchBoard& board, std::function<bool(int)> isTargetCandy)
    : board_(board), isTargetCandy_(std::move(isTargetCandy)) {}

MoveMap StalemateSearch::mapOf(const Found& found) {
    return {{cellAt(found.row, found.col), OrientationType::NONE},
            {cellAt(found.partnerRow, found.partnerCol), OrientationType::NONE},
            {cellAt(found.moverRow, found.moverCol), found.direction}};
}

template <typename Visit>
void StalemateSearch::walk(bool shutOutTest, bool isLock, Visit&& visit) const {
    const SearchBoard& b = board_;
    for (int col = 0; col < b.width(); ++col) {
        for (int row = 0; row < b.height(); ++row) {
            if (!b.CheckCandyNull(row, col, false))
                continue;
            const int colour = b.GetCandyType(row, col);
            if (shutOutTest && colour == SearchBoard::kShutOutColour)
                continue;
            for (const Pattern& pattern : kPatterns) {
                const int partnerRow = row + pattern.dRow, partnerCol = col + pattern.dCol;
                // Partner and mover cells can lie off the board; no range is tested here, so
                // GetCandyType has to answer them with something other than a colour in play.
                if (b.GetCandyType(partnerRow, partnerCol) != colour)
                    continue;
                if (isLock && !b.at(row, col).topLock && !b.at(partnerRow, partnerCol).topLock)
                    continue;
                for (int i = 0; i < pattern.count; ++i) {
                    const Candidate& candidate = pattern.candidates[static_cast<std::size_t>(i)];
                    const int moverRow = row + candidate.dRow, moverCol = col + candidate.dCol;
                    if (b.GetCandyType(moverRow, moverCol) != colour || b.isLockMove(moverRow, moverCol) ||
                        b.CheckOrientationMove(moverRow, moverCol, candidate.direction))
                        continue;
                    if (visit(
                            Found{row, col, partnerRow, partnerCol, moverRow, moverCol, candidate.direction}))
                        return;
                }
            }
        }
    }
}

bool StalemateSearch::passes(const Found& found, const Filters& filters) const {
    const SearchBoard& b = board_;
    // Without a predicate no move passes isTask, and types above 6 fail without being asked about.
    if (filters.isTask && !(isTargetCandy_ && b.at(found.moverRow, found.moverCol).piece.candyType <= 6 &&
                            isTargetCandy_(b.at(found.moverRow, found.moverCol).piece.candyType)))
        return false;
    if (filters.bBarrier) {
        // The mover is judged by the cell it lands in: from (3, 2) going down that is (2, 2). One
        // barrier beside that cell or either of the pair is enough.
        const int toRow = SearchBoard::RowAfter(found.moverRow, found.direction);
        const int toCol = SearchBoard::ColumnAfter(found.moverCol, found.direction);
        if (!b.CheckRoundisBarrier(toRow, toCol) && !b.CheckRoundisBarrier(found.row, found.col) &&
            !b.CheckRoundisBarrier(found.partnerRow, found.partnerCol))
            return false;
    }
    if (filters.realLinesOnly && b.at(found.row, found.col).piece.pairsOnlyWithOrdinary &&
        b.at(found.partnerRow, found.partnerCol).piece.pairsOnlyWithOrdinary &&
        b.at(found.moverRow, found.moverCol).piece.pairsOnlyWithOrdinary)
        return false;
    return true;
}

std::optional<MoveMap> StalemateSearch::CheckStalemate(const Filters& filters) const {
    std::optional<MoveMap> result;
    walk(true, filters.isLock, [&](const Found& found) {
        if (!passes(found, filters))
            return false;
        result = mapOf(found);
        return true;
    });
    return result;
}

bool StalemateSearch::HasMove() const {
    Filters real;
    real.realLinesOnly = true;
    bool found = false;
    // The assignment both records the verdict and returns it, so the walk stops at the first real
    // move.
    walk(true, false, [&](const Found& move) { return found = passes(move, real); });
    return found;
}

bool StalemateSearch::CheckThreeRemove() const {
    const SearchBoard& b = board_;
    for (int col = 0; col < b.width(); ++col) {
        for (int row = 0; row < b.height(); ++row) {
            const int colour = b.GetCandyType(row, col);
            if (colour == SearchBoard::kShutOutColour)
                continue;
            const int right = b.GetCandyType(row, col + 1), up = b.GetCandyType(row + 1, col);
            // The L test knows one corner shape, for example (0, 0), (0, 1) and (1, 0).
            if ((right == colour && b.GetCandyType(row, col + 2) == colour) ||
                (up == colour && b.GetCandyType(row + 2, col) == colour) || (up == colour && right == colour))
                return true;
        }
    }
    return false;
}

std::optional<MoveMap> StalemateSearch::CheckStalemateTipReleaseSkill_Precedence() const {
    const SearchBoard& b = board_;
    int iweight = 0;
    std::optional<Found> best;
    walk(false, false, [&](const Found& found) {
        const int weight = b.CheckSkill(found.row, found.col) +
                           b.CheckSkill(found.partnerRow, found.partnerCol) +
                           b.CheckSkill(found.moverRow, found.moverCol);
        // Strictly greater, from a start of 0: with weights 0, 4, 4 the second move is kept, and a
        // move of weight 0 is never chosen.
        if (weight > iweight) {
            iweight = weight;
            best = found;
        }
        return false;
    });
    if (!best)
        return std::nullopt;
    return mapOf(*best);
}

} // namespace sl
