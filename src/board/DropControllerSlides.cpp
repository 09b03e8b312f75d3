// Diagonal slides: cells that nothing can reach from straight above take a piece from the upper
// left or upper right neighbour.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "platform/Random.h"

#include <algorithm>

namespace sl {

void DropController::DropFunctionMerge2() {
    const int width = scene_.width(), height = scene_.height();
    const CandySpawner& candies = scene_.candies();
    const TopSpawner& tops = scene_.tops();
    const GribSpawner& grib = scene_.grib();
    for (int c = 0; c < width; ++c) {
        if (columnFull(c))
            continue;
        for (int r = 0; r < height; ++r) {
            if (isNullGrid(r, c) || candies.CandyAt(r, c))
                continue;
            if (!grib.SubAt(r, c)->ismovedown) {
                DropFunctionMerge(r, c);
                continue;
            }
            // Up to the first thing that keeps pieces from coming down this column.
            for (int u = r; u < height; ++u) {
                const CandyObj* piece = candies.CandyAt(u, c);
                const TopObj* top = tops.TopAt(u, c);
                if (isNullGrid(u, c) || (piece && !piece->kind->iscanmovedown) ||
                    (top && !top->kind->downremove) || lower(u, c) || upper(u - 1, c)) {
                    DropFunctionMerge(u, c);
                    break;
                }
            }
        }
    }
    // Under each column's lowest top that holds pieces back. Cells off the top grid hold no top.
    const OwnedGrid<TopObj>& topGrid = tops.TopObjArray;
    const int topRows = std::min(height, topGrid.rows()), topCols = std::min(width, topGrid.columns());
    for (int c = 0; c < topCols; ++c) {
        for (int r = lowestTop(c); r < topRows; ++r) {
            if (const TopObj* top = topGrid.at(r, c); top && !top->kind->downmove) {
                DropFunctionMerge(r, c);
                break;
            }
        }
    }
}

int DropController::lowestTop(int col) {
    const OwnedGrid<TopObj>& grid = scene_.tops().TopObjArray;
    const auto at = static_cast<std::size_t>(col);
    // Stamps start at 1, so a fresh entry never passes for a column seen.
    if (topsAt_.size() != static_cast<std::size_t>(grid.columns())) {
        topsAt_.assign(static_cast<std::size_t>(grid.columns()), 0);
        lowestTop_.assign(static_cast<std::size_t>(grid.columns()), 0);
    }
    const std::uint64_t stamp = grid.columnStamp(col);
    if (topsAt_[at] != stamp) {
        int row = 0;
        while (row < grid.rows() && grid.at(row, col) == nullptr)
            ++row;
        lowestTop_[at] = row;
        topsAt_[at] = stamp;
    }
    return lowestTop_[at];
}

void DropController::DropFunctionMerge(int j, int col) {
    const CandySpawner& candies = scene_.candies();
    Random& random = scene_.rules();
    for (int row = j - 1;; --row) {
        if (row < 0 || row >= scene_.height() - 1 || !isCanMove(row, col))
            return;
        const bool leftFirst = random.range(0, 1000) < 500;
        const bool moved = leftFirst ? (moveDownL(row, col) || moveDownR(row, col))
                                     : (moveDownR(row, col) || moveDownL(row, col));
        if (moved || candies.CandyAt(row, col) || isNullGrid(row, col))
            return;
        if (ismovel(row, col) || ismover(row, col))
            return;
    }
}

// Both ways round the corner between the source (row + 1, col + dCol) and the target (row, col)
// are walled: through the cell above the target, or through the cell beside it.
bool DropController::cornerFenced(int row, int col, int dCol) const {
    const int sRow = row + 1, sCol = col + dCol;
    // Sides facing the target's column and facing away from it.
    auto towards = [&](int r, int c) { return dCol < 0 ? right(r, c) : left(r, c); };
    auto away = [&](int r, int c) { return dCol < 0 ? left(r, c) : right(r, c); };
    const bool overTop = towards(sRow, sCol) || away(row + 1, col) || lower(row + 1, col) || upper(row, col);
    const bool beside = lower(sRow, sCol) || upper(row, sCol) || towards(row, sCol) || away(row, col);
    return overTop && beside;
}

bool DropController::slideFrom(int row, int col, int dCol) {
    CandySpawner& candies = scene_.candies();
    const int sRow = row + 1, sCol = col + dCol;
    if (isNullGrid(row, col) || candies.CandyAt(row, col))
        return false;
    CandyObj* piece = candies.CandyAt(sRow, sCol);
    if (piece == nullptr || !isCanMove(sRow, sCol) || cornerFenced(row, col, dCol))
        return false;
    const CandyState state = piece->candy.State;
    if (state == CandyState::MOVE || state == CandyState::REMOVING || state == CandyState::WAIT)
        return false;
    piece->candy.binclinedDrop = true;
    piece->DropTo(row, col, CandyObj::kSlide, 2);
    fallExistingByCol(sCol, CandyObj::kSlideRefill);
    AddNewCandyByCol(sCol, CandyObj::kSlideRefill);
    return true;
}

bool DropController::moveDownL(int row, int col) {
    return slideFrom(row, col, -1);
}

bool DropController::moveDownR(int row, int col) {
    return slideFrom(row, col, 1);
}

// The diagonal source can still deliver: the corner is open, the source can take a piece, and its
// column above holds a resting piece or leads to the top of the board.
bool DropController::couldDeliver(int row, int col, int dCol) {
    const int sRow = row + 1, sCol = col + dCol;
    if (sCol < 0 || sCol >= scene_.width() || sRow >= scene_.height())
        return false;
    if (cornerFenced(row, col, dCol) || !isCanSupplement(sRow, sCol))
        return false;
    const CandySpawner& candies = scene_.candies();
    const TopSpawner& tops = scene_.tops();
    for (int u = sRow;; ++u) {
        if (u >= scene_.height())
            return true;
        const TopObj* top = tops.TopAt(u, sCol);
        if ((top && top->kind->isDoorOut) || !isCanSupplement(u, sCol))
            return false;
        if (const CandyObj* piece = candies.CandyAt(u, sCol)) {
            if (piece->candy.State == CandyState::NONE)
                return true;
            if (piece->candy.State == CandyState::MOVE)
                return false;
        }
        if (upper(u, sCol) || lower(u + 1, sCol))
            return false;
    }
}

bool DropController::ismovel(int row, int col) {
    return couldDeliver(row, col, -1);
}

bool DropController::ismover(int row, int col) {
    return couldDeliver(row, col, 1);
}

} // namespace sl
