// A piece's own movements on a swap: the swap move, the swap-back of a refused swap and the bounce
// against a fence.
#include "board/BoardScene.h"
#include "board/CandyObj.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <cmath>

namespace sl {

namespace {

// Moves a piece's picture for a swap and sets candy.State to MOVE meanwhile, which makes isBusy
// true. MoveTo goes one way and finishes in MoveEnd; SetBackAnimation and SetBackAnimation2 go out
// and come home, and do nothing on a piece already in MOVE. All three kill the tween in move_
// before playing their own. The record's Position is not touched here.
float distance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Drawn above its neighbours while it bounces.
constexpr int kRaisedOrder = 10;

} // namespace

float CandyObj::Speed() const {
    return animStyle == 2 ? kSpeedStyle2 : kSpeedStyle1;
}

void CandyObj::MoveTo(Vec3 target) {
    node.scale = {1, 1};
    move_.kill();
    clips_.stop();
    // The landing clip was just stopped, so its mark goes too; left set, it would keep isBusy true
    // after the piece arrives.
    highShaking_ = false;
    candy.isCanTouchMove = false;
    candy.State = CandyState::MOVE;
    // A step of 1 unit takes 1 / 4 * 0.78 = 0.195 s in style 1 and 0.13 s in style 2.
    const double seconds = distance(node.position, target) / Speed() * 0.78;
    move_ = scene_.tweens().play(
        node, Tween::of(TweenStep::move(target, seconds, Ease::Linear)).onComplete([this] { MoveEnd(); }));
}

void CandyObj::MoveEnd() {
    candy.isCanTouchMove = true;
    // A removal may begin during the slide. Resetting REMOVING to NONE would let Destroy start
    // that removal a second time.
    if (candy.State != CandyState::REMOVING)
        candy.State = CandyState::NONE;
}

void CandyObj::SetBackAnimation(const CandyObj& other) {
    if (candy.State == CandyState::MOVE)
        return;
    candy.State = CandyState::MOVE;
    // Home is read from the picture, so the guard above matters: in mid-move this would be a point
    // between two cells.
    const Vec3 home = node.position;
    // Out until 0.09 s, a punch until 0.17 s, home at 0.26 s.
    Tween back = Tween::of(TweenStep::move(other.node.position, 0.09, Ease::Linear));
    back.at(0.09, TweenStep::punchScale({0.1f, 0.1f}, 0.08, 4));
    back.at(0.17, TweenStep::move(home, 0.09, Ease::Linear));
    back.onComplete([this] {
        if (candy.State == CandyState::MOVE)
            candy.State = CandyState::NONE;
    });
    move_.kill();
    move_ = scene_.tweens().play(node, std::move(back));
}

void CandyObj::SetBackAnimation2(MoveType direction) {
    if (candy.State == CandyState::MOVE)
        return;
    candy.State = CandyState::MOVE;
    // Saved before raising and handed to the callback by value, so the bounce ends on the order it
    // began with.
    const int order = node.sortingOrder;
    node.sortingOrder = order + kRaisedOrder;
    const Vec3 home = node.position;
    Vec3 nudge = home;
    switch (direction) {
    case MoveType::UP:
        nudge.y += 0.1f;
        break;
    case MoveType::DOWN:
        nudge.y -= 0.1f;
        break;
    case MoveType::lEFT:
        nudge.x -= 0.1f;
        break;
    case MoveType::RIGHT:
        nudge.x += 0.1f;
        break;
    case MoveType::NONE:
        break;
    }
    Tween bounce = Tween::of(TweenStep::move(nudge, 0.15, Ease::OutQuad));
    // The nudge ends at 0.15 s, holds until 0.25 s and is home at 0.4 s; the three turns then
    // follow one another and end at angle 0, at 0.61 s.
    bounce.at(0.25, TweenStep::move(home, 0.15, Ease::OutQuad));
    bounce.then(TweenStep::rotate(20, 0.07, Ease::Linear));
    bounce.then(TweenStep::rotate(-15, 0.07, Ease::Linear));
    bounce.then(TweenStep::rotate(0, 0.07, Ease::Linear));
    bounce.onComplete([this, order] {
        node.sortingOrder = order;
        if (candy.State == CandyState::MOVE)
            candy.State = CandyState::NONE;
    });
    move_.kill();
    move_ = scene_.tweens().play(node, std::move(bounce));
}

} // namespace sl
