/*
 * Finds moves that use special pieces on a SearchBoard, reading the board without changing it. One
 * search pairs two specials: CheckStalemateTipSkillToSkill_Precedence walks the cells that aren't
 * locked, asks CheckRoundSkill for the best partner of each and keeps the heaviest pair. The
 * other, CheckSkillForCai, stops at the first C_SKILL piece with a usable neighbour. The board is
 * held by reference, so it must outlive the search.
 */
#include "board/HintSearch.h"

#include "board/SearchBoard.h"
#include "data/SkillType.h"

namespace sl {

namespace {

struct Step {
    int dRow, dCol;
    OrientationType direction;
};

Position cellAt(int row, int col) {
    return {static_cast<float>(row), static_cast<float>(col)};
}

} // namespace

HintSearch::HintSearch(const SearchBoard& board) : board_(board) {}

std::optional<MoveMap> HintSearch::CheckRoundSkill(int x, int y) const {
    // x is the row and y the column. The centre's own lock isn't tested here; the pair search
    // skips locked cells before it calls.
    if (board_.CheckSkill(x, y) <= 0)
        return std::nullopt;
    // Each neighbour moves toward the centre.
    static constexpr Step kNeighbours[] = {{1, 0, OrientationType::Down},
                                           {-1, 0, OrientationType::Up},
                                           {0, -1, OrientationType::Right},
                                           {0, 1, OrientationType::Left}};
    const Step* best = nullptr;
    // Starting at 0 with a strict comparison leaves out neighbours without a special and keeps the
    // earlier one on a tie: skills 2, 3, 3, 1 in table order pick the second.
    int bestSkill = 0;
    for (const Step& step : kNeighbours) {
        const int row = x + step.dRow, col = y + step.dCol;
        const int skill = board_.CheckSkill(row, col);
        if (board_.CheckCandyNull(row, col, false) && !board_.isLockMove(row, col) &&
            !board_.CheckOrientationMove(row, col, step.direction) && skill > bestSkill) {
            best = &step;
            bestSkill = skill;
        }
    }
    if (best == nullptr)
        return std::nullopt;
    return MoveMap{{cellAt(x, y), OrientationType::NONE},
                   {cellAt(x + best->dRow, y + best->dCol), best->direction}};
}

std::optional<MoveMap> HintSearch::CheckStalemateTipSkillToSkill_Precedence() const {
    std::optional<MoveMap> best;
    int bestWeight = 0;
    for (int col = 0; col < board_.width(); ++col) {
        for (int row = 0; row < board_.height(); ++row) {
            if (board_.isLockMove(row, col))
                continue;
            if (auto pair = CheckRoundSkill(row, col)) {
                // A pair must weigh more than 0 to be kept, and an equal weight found later
                // doesn't displace it.
                if (const int weight = board_.getWeightForData(*pair); weight > bestWeight) {
                    bestWeight = weight;
                    best = std::move(pair);
                }
            }
        }
    }
    return best;
}

std::optional<MoveMap> HintSearch::CheckSkillForCai() const {
    // The direction here is the centre piece's own move, so it is the reverse of kNeighbours: the
    // cell at row - 1 goes with Down, not Up.
    static constexpr Step kSides[] = {{0, 1, OrientationType::Right},
                                      {-1, 0, OrientationType::Down},
                                      {0, -1, OrientationType::Left},
                                      {1, 0, OrientationType::Up}};
    for (int col = 0; col < board_.width(); ++col) {
        for (int row = 0; row < board_.height(); ++row) {
            if (board_.CheckSkill(row, col) != static_cast<int>(SkillType::C_SKILL) ||
                board_.isLockMove(row, col))
                continue;
            for (const Step& side : kSides) {
                const int toRow = row + side.dRow, toCol = col + side.dCol;
                if (board_.CheckCandyNull(toRow, toCol, true) &&
                    !board_.CheckOrientationMove(row, col, side.direction))
                    return MoveMap{{cellAt(row, col), side.direction},
                                   {cellAt(toRow, toCol), OrientationType::NONE}};
            }
        }
    }
    return std::nullopt;
}

} // namespace sl
