#include "board/BoardDriver.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "platform/Camera.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/headless/ScriptedFinger.h"

namespace sl {

namespace {

// Frames the finger takes from the press to the full drag distance.
constexpr int kDragSteps = 3;

} // namespace

BoardDriver::BoardDriver(BoardScene& board, GameClock& clock, ScriptedFinger& finger)
    : board_(board), clock_(clock), finger_(finger) {}

Vec2 BoardDriver::CellCentre(int row, int col) const {
    const Vec3 local = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    // The cell position is local to the board's root, so it goes through the root's world matrix
    // before the camera maps it to pixels.
    return board_.camera().worldToScreen(board_.root().worldMatrix().apply(local));
}

bool BoardDriver::still() const {
    return board_.logic().BoardStill();
}

bool BoardDriver::Ready() const {
    // CanSelect asks for a still board itself.
    return finger_.idle() && board_.logic().CanSelect();
}

bool BoardDriver::WaitUntilReady(double maxSeconds) {
    const double until = clock_.time() + maxSeconds;
    while (!Ready()) {
        if (clock_.time() >= until)
            return false;
        clock_.advanceToDue(until);
    }
    return true;
}

bool BoardDriver::Drag(int row, int col, MoveType direction, float pixels) {
    const int movesBefore = board_.passLevel().iMoveCount;
    const bool freeSwapOn = board_.data().isPanda;
    const Vec2 from = CellCentre(row, col);
    Vec2 to = from;
    switch (direction) {
    case MoveType::UP:
        to.y -= pixels; // screen y grows downward
        break;
    case MoveType::DOWN:
        to.y += pixels;
        break;
    case MoveType::lEFT:
        to.x -= pixels;
        break;
    case MoveType::RIGHT:
        to.x += pixels;
        break;
    case MoveType::NONE:
        break;
    }
    finger_.drag(from, to, kDragSteps);
    while (!finger_.idle())
        clock_.advanceFrame();
    // The frame that reads the release.
    clock_.advanceFrame();
    // The free-swap mode's exchange costs no move but is taken all the same.
    return board_.passLevel().iMoveCount != movesBefore || (freeSwapOn && !board_.data().isPanda);
}

bool BoardDriver::Swap(int row, int col, MoveType direction, double maxWaitSeconds) {
    return WaitUntilReady(maxWaitSeconds) && Drag(row, col, direction);
}

bool BoardDriver::AtRest() const {
    return still();
}

bool BoardDriver::RunToRest(double maxSeconds) {
    const double until = clock_.time() + maxSeconds;
    // A settle step ran on the still board and found nothing to do.
    while (!(board_.logic().Settled() && still())) {
        if (clock_.time() >= until)
            return false;
        clock_.advanceToDue(until);
    }
    return true;
}

} // namespace sl
