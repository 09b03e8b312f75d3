// Conveyor belts (after each settled move) and pipes (every drop pass).
//
// Pipe stepping: each pass, a pipe whose start holds a resting piece finds the first empty cell on
// its path; when every piece before that cell rests, each of them moves one cell on (the foremost
// first, so no piece ever enters a cell that holds one) and a new piece enters at the start. A piece
// still travelling holds the pipe until the next pass.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "data/TransferPath.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <memory>

namespace sl {

namespace {

constexpr double kBeltStep = 0.3;

} // namespace

std::vector<DropController::Cell> DropController::pathFrom(int row, int col, bool pipe) const {
    const GribSpawner& grib = scene_.grib();
    std::vector<Cell> path;
    const int limit = scene_.width() * scene_.height();
    for (int r = row, c = col; static_cast<int>(path.size()) < limit;) {
        const BeltObj* belt = grib.BeltArray.get(r, c);
        if (belt == nullptr || belt->kind->isPipe() != pipe || (!pipe && !belt->kind->isBelt()))
            break;
        path.push_back({r, c});
        if (belt->role == BeltObj::Role::End && path.size() > 1)
            break;
        const PathStep step = pipe ? PipeStep(belt->belt.Key) : BeltStep(belt->belt.Key);
        if (!step.valid)
            break;
        r += step.dRow;
        c += step.dCol;
    }
    return path;
}

void DropController::useTransfer() {
    for (const GribSpawner::Start& start : scene_.grib().BeltStarts)
        Transfer(start.row, start.col);
}

void DropController::Transfer(int row, int col) {
    CandySpawner& candies = scene_.candies();
    if (!candies.CandyAt(row, col))
        return;
    const std::vector<Cell> path = pathFrom(row, col, false);
    const std::size_t n = path.size();
    if (n < 2)
        return;
    GribSpawner& grib = scene_.grib();
    TopSpawner& tops = scene_.tops();
    TweenRunner& tweens = scene_.tweens();

    // Lift everything off the path, then set each cell's contents down one cell on, the last
    // cell's back at the start.
    std::vector<std::unique_ptr<CandyObj>> pieces(n);
    std::vector<std::unique_ptr<BarrierObj>> barriers(n);
    std::vector<std::unique_ptr<TopObj>> topLayers(n);
    for (std::size_t i = 0; i < n; ++i) {
        pieces[i] = candies.TakeCandy(path[i].row, path[i].col);
        barriers[i] = grib.BarrierArray.take(path[i].row, path[i].col);
        topLayers[i] = tops.TopObjArray.take(path[i].row, path[i].col);
    }
    auto slide = [&](Node& node, const Cell& to, bool wrap) {
        const Vec3 target = GetPositionByRowCol(static_cast<float>(to.row), static_cast<float>(to.col));
        tweens.kill(node);
        if (wrap)
            node.position = target;
        else
            tweens.play(node, Tween::of(TweenStep::move(target, kBeltStep, Ease::Linear)));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        const Cell& to = path[next];
        const bool wrap = next == 0;
        if (pieces[i]) {
            CandyObj& piece = *pieces[i];
            candies.CandyObjArray.put(to.row, to.col, std::move(pieces[i]));
            piece.MoveOnBelt(to.row, to.col, wrap);
        }
        if (barriers[i]) {
            BarrierObj& barrier = *barriers[i];
            barrier.barrier.Position = {static_cast<float>(to.row), static_cast<float>(to.col)};
            grib.BarrierArray.put(to.row, to.col, std::move(barriers[i]));
            slide(barrier.node, to, wrap);
        }
        if (topLayers[i]) {
            TopObj& top = *topLayers[i];
            top.top.Position = {static_cast<float>(to.row), static_cast<float>(to.col)};
            tops.TopObjArray.put(to.row, to.col, std::move(topLayers[i]));
            slide(top.node, to, wrap);
        }
    }
    for (const Cell& cell : path)
        if (BeltObj* belt = grib.BeltArray.get(cell.row, cell.col))
            belt->PlayMove();
}

void DropController::checkHui() {
    CandySpawner& candies = scene_.candies();
    for (const GribSpawner::Start& start : scene_.grib().PipeStarts) {
        const CandyObj* piece = candies.CandyAt(start.row, start.col);
        if (piece == nullptr)
            candies.createAndDropObjByPoint(
                GetPositionByRowCol(static_cast<float>(start.row), static_cast<float>(start.col)), start.row,
                start.col);
        else if (piece->candy.State == CandyState::NONE)
            checkHui(start.row, start.col);
    }
}

void DropController::checkHui(int row, int col) {
    CandySpawner& candies = scene_.candies();
    const std::vector<Cell> path = pathFrom(row, col, true);
    std::size_t empty = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const CandyObj* piece = candies.CandyAt(path[i].row, path[i].col);
        if (piece == nullptr) {
            empty = i;
            break;
        }
        if (piece->candy.State != CandyState::NONE)
            return;
    }
    if (empty == 0)
        return;
    for (std::size_t i = empty; i-- > 0;) {
        CandyObj* piece = candies.CandyAt(path[i].row, path[i].col);
        piece->DropTo5(path[i + 1].row, path[i + 1].col, {});
    }
    candies.createAndDropObjByPoint(GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col)),
                                    row, col);
}

} // namespace sl
