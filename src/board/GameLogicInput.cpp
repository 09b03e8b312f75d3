// The board's input: which drags become swap attempts, and every gate that must be open first.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/Input.h"

namespace sl {

namespace {

// A drag must travel more than this many screen pixels before it picks a neighbour.
constexpr float kDragThreshold = 40;

} // namespace

// Reads state and changes nothing, so Update, NextBusyFrame and CanSelect can all ask it. A closed
// gate also makes Update clear settled_, so once the gates reopen, input waits until a settle step
// has again found the board still. isOutsideBlocking must hold a callable, as calling an empty
// std::function throws.
bool GameLogic::InputGatesOpen() const {
    const PassLevel& level = scene_.passLevel();
    const DropController& drop = scene_.drop();
    if (isOutsideBlocking())
        return false;
    if (!level.present || !level.isLevelStart || level.isWinFlag)
        return false;
    if (!isTouch || isChange || !level.isLevelSwitch)
        return false;
    if (drop.isUserTransfer || drop.nowUserTransfer)
        return false;
    if (mGameState != GameState::NONE || level.isRestChange)
        return false;
    return level.CheckStartMove();
}

// Covers the pieces alone and is false on an empty board; a swap or transfer under way shows only
// in BoardStill.
bool GameLogic::AnyPieceBusy() const {
    bool busy = false;
    scene_.candies().CandyObjArray.forEach([&](const CandyObj& piece) { busy = busy || piece.isBusy(); });
    return busy;
}

// The same conditions Update puts before CandySelecter, minus the finger, with the possible board
// scan left for last.
bool GameLogic::CanSelect() const {
    return GameReday && settled_ && !scene_.candies().CandyObjArray.empty() &&
           !scene_.passLevel().isWolfSkill && InputGatesOpen() && BoardStill();
}

bool GameLogic::BoardStill() const {
    const DropController& drop = scene_.drop();
    // The flags first: they are cheap and, while a move plays out, usually set.
    return !scene_.remove().isChange && !isUserMove && !drop.isUserTransfer && !drop.nowUserTransfer &&
           !drop.CheckingUserMove() && scene_.isStill();
}

// Applied to both ends of a drag. A top blocks its piece unless its kind has downmove set.
bool GameLogic::Touchable(const CandyObj& piece) const {
    if (!piece.kind->move || piece.candy.State != CandyState::NONE)
        return false;
    const TopObj* top = scene_.tops().TopAt(piece.candy.Position.r(), piece.candy.Position.c());
    return top == nullptr || top->kind->downmove;
}

CandyObj* GameLogic::GetSelectObj(CandyObj& candy, int dRow, int dCol) {
    const int row = candy.candy.Position.r() + dRow, col = candy.candy.Position.c() + dCol;
    CandyObj* target = row >= 0 && col >= 0 && row < scene_.height() && col < scene_.width()
                           ? scene_.candies().CandyAt(row, col)
                           : nullptr;
    // Dropping Pointer as well makes the next read pick the piece then under the finger and
    // measure from there, without a new press.
    if (target == nullptr) {
        // Off the board or onto an empty cell: the drag has to start again.
        Pointer = {};
        Selected = {};
        return nullptr;
    }
    Selected = target->ref();
    return target;
}

// The border between two cells can be fenced from either side, so both holders are asked: UP from
// row 3 tests the upper side of row 3 and the lower side of row 4.
bool GameLogic::FenceBetween(const CandyObj& from, MoveType direction) const {
    const TopSpawner& tops = scene_.tops();
    const int row = from.candy.Position.r(), col = from.candy.Position.c();
    const TopObj* source = tops.TopAt(row, col);
    auto side = [](const TopObj* top, Watched<bool> TopObj::*fence) { return top != nullptr && top->*fence; };
    switch (direction) {
    case MoveType::UP:
        return side(source, &TopObj::top1) || side(tops.TopAt(row + 1, col), &TopObj::top2);
    case MoveType::DOWN:
        return side(source, &TopObj::top2) || side(tops.TopAt(row - 1, col), &TopObj::top1);
    case MoveType::lEFT:
        return side(source, &TopObj::top3) || side(tops.TopAt(row, col - 1), &TopObj::top4);
    case MoveType::RIGHT:
        return side(source, &TopObj::top4) || side(tops.TopAt(row, col + 1), &TopObj::top3);
    case MoveType::NONE:
        break;
    }
    return false;
}

void GameLogic::CandySelecter() {
    // Returns before the drag is touched; a lift that happens meanwhile is kept in fingerLifted_
    // by Update.
    if (!InputGatesOpen())
        return;
    const Input* input = scene_.input();
    if (input == nullptr || !input->isFingerHeld() || fingerLifted_) {
        // Lifted (now, or while the board was busy): the next press starts a new drag.
        ishold = false;
        Pointer = {};
        Selected = {};
        fingerLifted_ = false;
        // A finger lifted and pressed again while the board was busy falls through, and this same
        // frame starts its new drag.
        if (input == nullptr || !input->isFingerHeld())
            return;
    }
    CandySpawner& candies = scene_.candies();
    nowFingerPos = {input->x(), input->y(), 0};

    // Looked up afresh on each read because the piece may have left the board since the drag
    // began.
    CandyObj* pointer = candies.Find(Pointer);
    if (pointer == nullptr) {
        // A firing wheel only stops a new piece from being picked up; a drag that already has its
        // piece goes on.
        bool wheelFiring = false;
        candies.CandyObjArray.forEach(
            [&](const CandyObj& piece) { wheelFiring = wheelFiring || piece.isUseQP; });
        if (wheelFiring)
            return;
        pointer = candies.CandyTouchChecker({input->x(), input->y()});
        if (pointer != nullptr && !Touchable(*pointer))
            pointer = nullptr;
        Pointer = pointer ? pointer->ref() : PieceRef{};
        // While no piece is picked, the start follows the finger, so a press that begins off the
        // board measures from the first touchable piece it reaches.
        startFingerPos = nowFingerPos;
    }
    // One drag makes one attempt: a chosen neighbour or a finished swap blocks the rest until the
    // finger lifts.
    if (pointer == nullptr || Selected || ishold)
        return;

    xMoveDistance = std::abs(nowFingerPos.x - startFingerPos.x);
    yMoveDistance = std::abs(nowFingerPos.y - startFingerPos.y);
    // Screen y grows downward: a rise is a fall in y.
    const float rise = startFingerPos.y - nowFingerPos.y;
    const float across = nowFingerPos.x - startFingerPos.x;
    MoveType direction = MoveType::NONE;
    CandyObj* selected = nullptr;
    // Only the longer axis is tested. From (100, 300) to (110, 250) the distances are 10 and 50
    // and the rise is 50, so the drag goes UP; exactly 40 is still too short.
    if (xMoveDistance <= yMoveDistance) {
        if (rise > kDragThreshold) {
            direction = MoveType::UP;
            selected = GetSelectObj(*pointer, 1, 0);
        } else if (-rise > kDragThreshold) {
            direction = MoveType::DOWN;
            selected = GetSelectObj(*pointer, -1, 0);
        }
    } else if (across > kDragThreshold) {
        direction = MoveType::RIGHT;
        selected = GetSelectObj(*pointer, 0, 1);
    } else if (-across > kDragThreshold) {
        direction = MoveType::lEFT;
        selected = GetSelectObj(*pointer, 0, -1);
    }
    if (selected == nullptr)
        return;
    if (!Touchable(*selected)) {
        // Pointer and the start position stay, so the held finger can still turn towards another
        // neighbour.
        Selected = {};
        return;
    }
    if (FenceBetween(*pointer, direction)) {
        Selected = {};
        pointer->SetBackAnimation2(direction);
        return;
    }
    // On a refusal Selected stays set, so the guide is not asked again every frame of the same
    // drag.
    if (!guideAllowsSwap(*pointer, *selected))
        return;
    TrySwap(*pointer, *selected);
}

// The refusals come first and cost nothing; the move is charged only after RuleChecker accepts the
// pair.
void GameLogic::TrySwap(CandyObj& pointer, CandyObj& selected) {
    CandySpawner& candies = scene_.candies();
    LevelManager& level = scene_.level();
    DataManager& data = scene_.data();
    PassLevel& passLevel = scene_.passLevel();
    if (!candies.DistanceChecker(pointer, selected))
        return;
    if (level.iNowMove <= 0) {
        level.iNowMove = 0;
        return;
    }
    // The free-swap mode: this drag is its one exchange (iPandaCount 1 tells the swap rule).
    const bool freeSwap = data.isPanda;
    // Must come before RuleChecker, which reads iPandaCount.
    if (freeSwap) {
        data.NowPanda = false;
        data.iPandaCount = 1;
    }
    scene_.effects().HideTips(pointer);
    scene_.effects().HideTips(selected);
    // An ordinary refusal charges no move, and Selected stays set so the held drag does not retry.
    // In free-swap mode this branch is the exchange itself, also uncharged; isPanda has to go off
    // here because SettleStep skips CheckRemove while it is set.
    if (!candies.RuleChecker(pointer, selected)) {
        if (freeSwap) {
            // The mode ends with its exchange, so the lines the exchange made are resolved as soon
            // as the pieces arrive rather than after the player's next drag.
            data.isPanda = false;
            data.iPandaCount = 0;
            ishold = true;
            onFreeSwapMade();
        }
        return;
    }
    passLevel.ResetNowbCheckTipTime();
    // Keeps the finger from starting a second swap even if the dragged piece is removed and
    // another is picked up under it.
    ishold = true;
    // With 12 moves left this gives 11, and the listener gets 11 at once together with the delay
    // for showing it.
    level.iNowMove -= 1;
    onMovesShown(level.iNowMove, kMovesViewDelay);
    level.bPowerFlag = false;
    passLevel.iMoveCount += 1;
    // Makes BoardStill false from here on, so the board does not count as settled while the move
    // plays out.
    isUserMove = true;
    scene_.score().ResetCascade();
}

} // namespace sl
