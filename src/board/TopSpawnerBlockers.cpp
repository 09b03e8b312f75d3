// Tops that come and go during play: fleas made by a splitting big flea, tops that leave after their
// removal has played, and fleas jumping from cell to cell.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

TopObj& TopSpawner::AddTop(int row, int col, const std::string& key) {
    auto top = std::make_unique<TopObj>(scene_, layer_);
    // Taken before the pointer moves into the grid; the top itself stays at the same address, so
    // the reference still holds for the caller.
    TopObj& made = *top;
    top->InitTopObj(row, col, key);
    TopObjArray.put(row, col, std::move(top));
    return made;
}

TopObj& TopSpawner::AddFlea1(int row, int col) {
    return AddTop(row, col, "T");
}

TopObj& TopSpawner::AddFlea1(int row, int col, int fromRow, int fromCol) {
    TopObj& flea = AddFlea1(row, col);
    flea.isJump = true;
    // Grid and Position already name the new cell; the picture alone is put back on the old one,
    // and jumpLater carries it over.
    flea.node.position = GetPositionByRowCol(static_cast<float>(fromRow), static_cast<float>(fromCol));
    sequences_.start(jumpLater(&flea));
    return flea;
}

bool TopSpawner::at(const TopObj* top, int& row, int& col) const {
    // By address only: a top that has left the board is never read.
    for (int r = 0; r < TopObjArray.rows(); ++r)
        for (int c = 0; c < TopObjArray.columns(); ++c)
            if (TopObjArray.at(r, c) == top) {
                row = r;
                col = c;
                return true;
            }
    return false;
}

bool TopSpawner::Holds(const TopObj& top) const {
    int row = 0, col = 0;
    return at(&top, row, col);
}

void TopSpawner::RemoveTopLater(TopObj& top, double delay) {
    sequences_.start(removeLater(&top, delay));
}

Sequence TopSpawner::removeLater(TopObj* top, double delay) {
    co_await Wait{delay};
    int row = 0, col = 0;
    // The top may have gone during the wait, and then nothing is found. Otherwise the pointer that
    // take hands back is dropped here, which destroys the top.
    if (at(top, row, col))
        TopObjArray.take(row, col);
}

void TopSpawner::RemoveTopNow(TopObj& top, double delay) {
    int row = 0, col = 0;
    if (!at(&top, row, col))
        return;
    // The sequence takes ownership, so the cell is free at once while the node lives on to finish
    // its fade.
    sequences_.start(keepFor(TopObjArray.take(row, col), delay));
}

Sequence TopSpawner::keepFor(std::unique_ptr<TopObj> top, double delay) {
    co_await Wait{delay};
    top.reset();
}

void TopSpawner::MoveTop(TopObj& top, int row, int col) {
    int fromRow = 0, fromCol = 0;
    if (!at(&top, fromRow, fromCol))
        return;
    TopObjArray.move(fromRow, fromCol, row, col);
    // jumpLater works out its landing point from Position, so the new cell must be written before
    // the sequence moves the picture.
    top.top.Position = {static_cast<float>(row), static_cast<float>(col)};
    sequences_.start(jumpLater(&top));
}

Sequence TopSpawner::jumpLater(TopObj* top) {
    int row = 0, col = 0;
    // The flea holds its new cell from the start; the board counts as busy until it has landed.
    top->isJump = true;
    // A jump lasts 0.25 + 0.3 = 0.55 seconds. After each wait the flea is looked up again before
    // its pointer is followed, since it may have left the grid meanwhile.
    co_await Wait{kJumpDelay};
    if (!at(top, row, col))
        co_return;
    // The flea is there in the grid already; only its picture travels.
    const Vec3 target = GetPositionByRowCol(top->top.Position.row, top->top.Position.col);
    scene_.tweens().play(top->node, Tween::of(TweenStep::move(target, kJumpFlight, Ease::OutQuad)));
    co_await Wait{kJumpFlight};
    if (!at(top, row, col))
        co_return;
    // Puts the picture exactly on the cell, wherever the tween has got to. Clearing isJump then
    // lets the flea take hits and jump again.
    top->node.position = target;
    top->isJump = false;
}

std::vector<TopSpawner::CellRef> TopSpawner::FleaTargets(int row, int col) const {
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::vector<CellRef> cells;
    const CandySpawner& candies = scene_.candies();
    for (const auto& step : kSteps) {
        const int r = row + step[0], c = col + step[1];
        // The bounds test comes first because the reads after it need a cell inside the grid. For
        // a flea on (0, 0) the steps up and left drop out here, leaving (1, 0) and (0, 1).
        if (!TopObjArray.inside(r, c) || TopObjArray.at(r, c) != nullptr || !scene_.grib().CellAt(r, c))
            continue;
        const CandyObj* piece = candies.CandyAt(r, c);
        if (piece != nullptr && piece->kind->type < 7)
            cells.push_back({r, c});
    }
    return cells;
}

void TopSpawner::SplitLater(TopObj& bigFlea, double delay) {
    sequences_.start(split(&bigFlea, delay));
}

Sequence TopSpawner::split(TopObj* bigFlea, double delay) {
    co_await Wait{delay};
    int row = 0, col = 0;
    if (!at(bigFlea, row, col))
        co_return;
    // Destroys the big flea, so bigFlea must not be followed from here on; the emptied cell is
    // what AddFlea1 needs.
    TopObjArray.take(row, col);
    // The next call of jump() uses the flag up and returns false, so the new flea sits out one
    // jump.
    AddFlea1(row, col).noJump = true;
    if (const std::vector<CellRef> free = FleaTargets(row, col); !free.empty()) {
        const CellRef to =
            free[static_cast<std::size_t>(scene_.rules().range(0, static_cast<int>(free.size())))];
        AddFlea1(to.row, to.col, row, col).noJump = true;
    }
}

} // namespace sl
