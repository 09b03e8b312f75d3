#include "board/DropController.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/CandyStateGroups.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"

namespace sl {

namespace {

// isCanSupplement and isCanMove of a cell whose contents are already at hand: the gravity's scans
// look each cell up once for all they ask of it.
bool suppliable(const SubKind* sub, const CandyObj* piece, const TopObj* top) {
    if (sub == nullptr || !sub->ismovedown)
        return false;
    if (piece && !piece->kind->iscanmovedown)
        return false;
    return top == nullptr || top->kind->downmove;
}

bool movable(const SubKind* sub, const CandyObj* piece, const TopObj* top) {
    if (piece && (piece->candy.State != CandyState::NONE || piece->IsHighShaking()))
        return false;
    return suppliable(sub, piece, top);
}

} // namespace

DropController::DropController(BoardScene& scene) : scene_(scene), sequences_(scene.sequenceRunner()) {
    Controlle = this;
}

DropController::~DropController() {
    if (Controlle == this)
        Controlle = nullptr;
}

bool DropController::upper(int row, int col) const {
    const TopObj* top = scene_.tops().TopAt(row, col);
    return top && top->top1;
}
bool DropController::lower(int row, int col) const {
    const TopObj* top = scene_.tops().TopAt(row, col);
    return top && top->top2;
}
bool DropController::left(int row, int col) const {
    const TopObj* top = scene_.tops().TopAt(row, col);
    return top && top->top3;
}
bool DropController::right(int row, int col) const {
    const TopObj* top = scene_.tops().TopAt(row, col);
    return top && top->top4;
}

bool DropController::isNullGrid(int row, int col) const {
    return scene_.grib().CellAt(row, col) == nullptr;
}

bool DropController::isCanSupplement(int row, int col) const {
    return suppliable(scene_.grib().SubAt(row, col), scene_.candies().CandyAt(row, col),
                      scene_.tops().TopAt(row, col));
}

bool DropController::isCanMove(int row, int col) const {
    return movable(scene_.grib().SubAt(row, col), scene_.candies().CandyAt(row, col),
                   scene_.tops().TopAt(row, col));
}

bool DropController::isCanMove(bool isCheckMove) const {
    bool still = true;
    scene_.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        switch (piece.candy.State) {
        case CandyState::MOVING:
        case CandyState::REMOVE:
        case CandyState::REMOVING:
        case CandyState::REMOVEEND:
        case CandyState::WAIT:
            still = false;
            break;
        default:
            break;
        }
        if (isCheckMove && (piece.candy.State != CandyState::NONE || piece.candy.isShake))
            still = false;
    });
    return still;
}

bool DropController::columnRemoving(int col) const {
    const CandySpawner& candies = scene_.candies();
    for (int row = 0; row < scene_.height(); ++row) {
        if (const CandyObj* piece = candies.CandyAt(row, col)) {
            const CandyState state = piece->candy.State;
            if (state == CandyState::REMOVE || state == CandyState::REMOVING ||
                state == CandyState::REMOVEEND)
                return true;
        }
    }
    return false;
}

bool DropController::columnFull(int col) {
    // Kept small so the passes' many calls inline it; the scan is the rare case.
    const auto& pieces = scene_.candies().CandyObjArray;
    const auto at = static_cast<std::size_t>(col);
    if (at < fullAt_.size() && fullAt_.size() == static_cast<std::size_t>(scene_.width()) &&
        pieces.inside(0, col) && fullAt_[at] == pieces.columnStamp(col))
        return true;
    return scanColumnFull(col);
}

// Out of line, or the compiler folds it back into columnFull and every call pays for its loop.
[[gnu::noinline]] bool DropController::scanColumnFull(int col) {
    const CandySpawner& candies = scene_.candies();
    if (!candies.CandyObjArray.inside(0, col))
        return false;
    const std::uint64_t revision = candies.CandyObjArray.columnStamp(col);
    if (fullAt_.size() != static_cast<std::size_t>(scene_.width()))
        fullAt_.assign(static_cast<std::size_t>(scene_.width()), 0);
    std::uint64_t& seen = fullAt_[static_cast<std::size_t>(col)];
    if (seen == revision)
        return true;
    for (int row = 0; row < scene_.height(); ++row)
        if (!isNullGrid(row, col) && !candies.CandyAt(row, col))
            return false;
    seen = revision;
    return true;
}

void DropController::DropAndSpawn() {
    isMove = true;
    GameLogic& logic = scene_.logic();
    // No pieces yet: the board is still being built.
    if (logic.mGameState == GameState::NONE && !scene_.candies().CandyObjArray.empty()) {
        const PassLevel& flags = scene_.passLevel();
        if (flags.present && flags.isRestChange)
            return;
        scene_.candies().ClearCandyDropObjArray();
        Drop(1);
        checkHui();
        if (logic.isUserMove) {
            sequences_.start(IEcheckUserMove());
            logic.isUserMove = false;
        }
        if (isUserTransfer) {
            nowUserTransfer = true;
            if (isCanMove(true)) {
                isUserTransfer = false;
                sequences_.start(UserMoveAction());
            }
        }
    }
    isDropEnd = true;
}

void DropController::Drop(int type) {
    dropping_ = true;
    const int width = scene_.width(), height = scene_.height();
    const CandySpawner& candies = scene_.candies();
    const std::uint64_t before = candies.CandyObjArray.revision();
    for (int col = 0; col < width; ++col)
        fallExistingByCol(col, type);
    // Pieces have moved on since the last pass, so only this pass's own sweep tells whether falls
    // are quiet; it is the very sweep the refill of the first column starts with.
    fallsQuiet_ = candies.CandyObjArray.revision() == before;
    quietAt_ = before;
    for (int col = 0; col < width; ++col)
        AddNewCandyByCol(col, type);

    // Portals: an empty cell fed through passable cells from an exit gets its piece from the exit's
    // entrance.
    const TopSpawner& tops = scene_.tops();
    for (int col = 0; col < width; ++col) {
        if (columnFull(col))
            continue;
        for (int row = 0; row < height; ++row) {
            if (isNullGrid(row, col) || candies.CandyAt(row, col))
                continue;
            for (int u = row; u < height; ++u) {
                if (const TopObj* top = tops.TopAt(u, col); top && top->kind->isDoorOut) {
                    Door(u, col);
                    break;
                }
                if (!isCanMove(u, col))
                    break;
            }
        }
    }
    DropFunctionMerge2();
    dropping_ = false;
}

void DropController::fallExistingByCol(int col, int type) {
    if (columnFull(col) || columnRemoving(col))
        return;
    CandySpawner& candies = scene_.candies();
    const TopSpawner& tops = scene_.tops();
    const GribSpawner& grib = scene_.grib();
    const int height = scene_.height();
    for (int r = 0; r < height; ++r) {
        if (isNullGrid(r, col) || candies.CandyAt(r, col))
            continue;
        int u = r;
        bool fell = false;
        for (; u < height; ++u) {
            CandyObj* piece = candies.CandyAt(u, col);
            const TopObj* top = tops.TopAt(u, col);
            if (!movable(grib.SubAt(u, col), piece, top))
                break;
            if (piece == nullptr) {
                if ((top && top->top1) || lower(u + 1, col))
                    break;
                continue;
            }
            if ((top && top->top2) || upper(u - 1, col))
                break;
            piece->DropTo(r, col, type, 1);
            fell = true;
            break;
        }
        // Nothing reached r: the empty cells up to where the scan stopped see no more than it did.
        if (!fell)
            r = u;
    }
}

void DropController::AddNewCandyByCol(int col, int type) {
    const int width = scene_.width(), height = scene_.height();
    CandySpawner& candies = scene_.candies();
    // Within one pass nothing but a fall changes the board, so a sweep of falls that moved nothing
    // would move nothing again until the grid changes.
    const std::uint64_t before = candies.CandyObjArray.revision();
    const bool sweepDue = !dropping_ || !fallsQuiet_ || before != quietAt_;
    // No sweep to make and no cell to fill: the column's removals change nothing of that.
    if (!sweepDue && columnFull(col))
        return;
    if (columnRemoving(col))
        return;
    if (sweepDue) {
        for (int c = 0; c < width; ++c)
            fallExistingByCol(c, type);
        fallsQuiet_ = candies.CandyObjArray.revision() == before;
        quietAt_ = before;
    }
    if (columnFull(col))
        return;
    const TopSpawner& tops = scene_.tops();
    const GribSpawner& grib = scene_.grib();
    int k = 0;
    // Once one empty cell is open to the top, so is every empty cell above it.
    bool openToTop = false;
    for (int r = 0; r < height; ++r) {
        if (isNullGrid(r, col) || candies.CandyAt(r, col))
            continue;
        for (int u = r; !openToTop; ++u) {
            if (u >= height) {
                openToTop = true;
                break;
            }
            // Open through an empty cell that lets pieces pass, no portal exit, no fence above it
            // and none below the cell above.
            const CandyObj* piece = candies.CandyAt(u, col);
            const TopObj* top = tops.TopAt(u, col);
            if (piece || !movable(grib.SubAt(u, col), piece, top) ||
                (top && (top->kind->isDoorOut || top->top1)) || lower(u + 1, col))
                break;
        }
        if (openToTop)
            candies.createAndDropObjByPoint(++k, r, col, type);
    }
}

void DropController::Door(int mrow, int mcol) {
    CandySpawner& candies = scene_.candies();
    if (candies.CandyAt(mrow, mcol))
        return;
    const TopSpawner& tops = scene_.tops();
    const TopObj* exit = tops.TopAt(mrow, mcol);
    CandyObj* piece = nullptr;
    int fromCol = 0;
    for (int col = 0; col < scene_.width() && !piece; ++col) {
        for (int row = 0; row < scene_.height(); ++row) {
            const TopObj* entrance = tops.TopAt(row, col);
            CandyObj* candidate = candies.CandyAt(row, col);
            if (entrance && entrance->kind->isDoorIn && entrance->index == exit->index && candidate &&
                candidate->candy.State == CandyState::NONE && candidate->kind->iscanmovedown) {
                piece = candidate;
                fromCol = col;
                break;
            }
        }
    }
    if (piece == nullptr || piece->IsHighShaking())
        return;
    EffectSpawner& effects = scene_.effects();
    effects.PlayDoorEffect(mrow, mcol, EffectSpawner::kDoorOut);
    effects.PlayDoorEffect(piece->candy.Position.r(), piece->candy.Position.c(), EffectSpawner::kDoorIn);
    piece->DropTo(mrow, mcol, CandyObj::kDoor, 1);
    fallExistingByCol(fromCol, 1);
}

bool DropController::noPieceBusy() const {
    bool idle = true;
    scene_.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        if (isSettling(piece.candy.State) || piece.candy.isShake || piece.IsHighShaking())
            idle = false;
    });
    return idle;
}

bool DropController::settledForActions() const {
    const PassLevel& flags = scene_.passLevel();
    return scene_.isCanUseSkill(true) && !flags.isWinFlag && !flags.isRestChange;
}

Sequence DropController::IEcheckUserMove() {
    ++checkingUserMove_;
    co_await PollUntil{0.01, [this] { return noPieceBusy(); }};
    Drop(1);
    co_await Wait{0.01};
    isUserTransfer = true;
    --checkingUserMove_;
}

Sequence DropController::UserMoveAction() {
    co_await Wait{0.1};
    co_await PollUntil{0.1, [this] { return settledForActions(); }};
    scene_.remove()._checkAction();
    co_await Wait{0.1};
    scene_.candies().CandyObjArray.forEach([](CandyObj& piece) {
        if (piece.candy.Key == "QP")
            piece.isQingpingList = {};
    });
    co_await Wait{0.1};
    co_await PollUntil{0.1, [this] { return settledForActions(); }};
    co_await Wait{0.001};
    useTransfer();
    nowUserTransfer = false;
}

} // namespace sl
