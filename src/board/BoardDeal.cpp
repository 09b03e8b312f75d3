/*
 * Judges a planned first fill of the board and deals the movable plain pieces anew among their own
 * cells. A reshuffle tries its deals on board_, a search copy of the scene, and moves the real
 * pieces only once, at the end. cells_, pieces_ and facts_ share one index, and order_ says which
 * gathered piece goes to each cell. Both jobs first insist on a board without a ready three, then
 * settle for one with a move.
 */
#include "board/BoardDeal.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/StalemateSearch.h"
#include "data/DataManager.h"
#include "platform/Random.h"

#include <map>
#include <memory>
#include <string_view>

namespace sl {

BoardDeal::BoardDeal(BoardScene& scene) : scene_(scene) {}

bool BoardDeal::AcceptFirstFill() {
    // Counted even when the plan is refused below, so the demand for no threes runs out after
    // kThreeFreeDeals plans.
    ++firstFillPlans_;
    if (scene_.passLevel().isWinFlag)
        return false;
    const bool threeFree = firstFillPlans_ <= kThreeFreeDeals;
    if (threeFree && fixedThree_)
        return false;
    board_.Read(scene_);
    const StalemateSearch search(board_);
    if (threeFree && search.CheckThreeRemove()) {
        // Asked on the first plan only; a yes refuses the remaining three-free plans before the
        // board is read.
        if (firstFillPlans_ == 1)
            fixedThree_ = FixedPiecesMakeThree();
        return false;
    }
    return search.HasMove();
}

bool BoardDeal::FixedPiecesMakeThree() {
    // Whatever the drawn cells hold, a three among the others stays.
    SearchBoard fixed = board_;
    const CandySpawner& candies = scene_.candies();
    for (int row = 0; row < fixed.height(); ++row)
        for (int col = 0; col < fixed.width(); ++col)
            if (candies.FillDrawsKey(row, col))
                fixed.place(row, col, SearchBoard::Piece{});
    return StalemateSearch(fixed).CheckThreeRemove();
}

bool BoardDeal::HasColourToMatch() const {
    std::map<std::string_view, int> plain;
    bool enough = false;
    // Special pieces count too, since only type and key are looked at.
    scene_.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        if (piece.candy.CandyType <= 6 && ++plain[piece.candy.Key] >= 3)
            enough = true;
    });
    return enough;
}

bool BoardDeal::collectable(const CandyObj& piece, int row, int col) const {
    if (piece.candy.skillType != SkillType::NONE || piece.candy.CandyType > 6 || board_.isLockMove(row, col))
        return false;
    // A piece whose key has no data row keeps its cell.
    const DataRow* kind = scene_.data().dDataGameObj.find(piece.candy.Key);
    return kind != nullptr && kind->isYes("shuffle");
}

// Draws indices without replacement, so dealt_ is a reordering of order_. With order_ {0, 1, 2}
// and picks 1, 0, 0 it becomes {1, 0, 2}: the first cell gets piece 1.
void BoardDeal::dealOnce() {
    Random& random = scene_.rules();
    left_ = order_;
    dealt_.clear();
    for (const Position& cell : cells_) {
        const int count = static_cast<int>(left_.size());
        const int pick = count > 1 ? random.range(0, count - 1) : 0;
        dealt_.push_back(left_[static_cast<std::size_t>(pick)]);
        left_.erase(left_.begin() + pick);
        board_.place(cell.r(), cell.c(), facts_[dealt_.back()]);
    }
}

void BoardDeal::enter(Deal& deal) {
    OwnedGrid<CandyObj>& grid = scene_.candies().CandyObjArray;
    // All pieces leave the grid before one is put back, because a target cell may still hold a
    // piece waiting for its own move.
    std::vector<std::unique_ptr<CandyObj>> taken;
    taken.reserve(cells_.size());
    for (const Position& cell : cells_)
        taken.push_back(grid.take(cell.r(), cell.c()));
    deal.ShuffleOldPos = cells_;
    deal.DealListOver.clear();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // order_ holds each index once, so no piece is moved from twice.
        std::unique_ptr<CandyObj>& piece = taken[order_[i]];
        piece->candy.Position = cells_[i];
        deal.DealListOver.push_back(piece.get());
        grid.put(cells_[i].r(), cells_[i].c(), std::move(piece));
    }
}

BoardDeal::Deal BoardDeal::Reshuffle() {
    Deal deal;
    // The grid stays untouched here and the caller gets a default Deal.
    if (!HasColourToMatch())
        return deal;
    board_.Read(scene_);
    cells_.clear();
    pieces_.clear();
    facts_.clear();
    const CandySpawner& candies = scene_.candies();
    for (int col = 0; col < scene_.width(); ++col) {
        for (int row = 0; row < scene_.height(); ++row) {
            CandyObj* piece = candies.CandyAt(row, col);
            if (piece == nullptr || !collectable(*piece, row, col))
                continue;
            cells_.push_back({static_cast<float>(row), static_cast<float>(col)});
            pieces_.push_back(piece);
            facts_.push_back(SearchBoard::PieceOf(*piece));
        }
    }
    order_.clear();
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        order_.push_back(i);

    // One search serves all attempts, so it has to see what dealOnce places on board_.
    const StalemateSearch search(board_);
    deal.outcome = Outcome::NoDealFound;
    for (int attempt = 1; attempt <= kMaxDeals; ++attempt) {
        dealOnce();
        deal.attempts = attempt;
        // A rejected deal is gathered again in the order it was dealt.
        order_.swap(dealt_);
        if ((attempt > kThreeFreeDeals || !search.CheckThreeRemove()) && search.HasMove()) {
            deal.outcome = Outcome::Dealt;
            break;
        }
        // With fewer than two pieces every deal is the same.
        if (pieces_.size() < 2 && attempt > kThreeFreeDeals)
            break;
    }
    // The last deal tried is entered even if none was accepted; the outcome tells the two cases
    // apart.
    enter(deal);
    return deal;
}

} // namespace sl
