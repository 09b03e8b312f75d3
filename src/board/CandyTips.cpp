#include "board/CandyTips.h"

#include "board/BoardScene.h"
#include "board/CandyObj.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

namespace {

// The arrow is drawn pointing down; the node turns counter-clockwise.
float arrowRotation(OrientationType orientation) {
    switch (orientation) {
    case OrientationType::Right:
        return 90;
    case OrientationType::Up:
        return 180;
    case OrientationType::Left:
        return 270;
    default:
        return 0;
    }
}

// Drawn over the piece's picture.
constexpr int kTipsOrder = 5;

void show(TweenRunner& tweens, CandyObj& candy, OrientationType orientation) {
    Node* tips = candy.node.findChild(CandyTips::kTipsNode);
    if (tips == nullptr) {
        tips = &candy.node.createChild(CandyTips::kTipsNode);
        tips->sortingOrder = kTipsOrder;
    }
    const bool arrow = orientation != OrientationType::NONE;
    tips->picture = arrow ? "Effect/tip/0" : "Effect/hint/0";
    tips->rotation = arrow ? arrowRotation(orientation) : 0;
    tips->alpha = 1;
    tips->visible = true;
    tweens.kill(*tips);
    // IEHideTips: the wait is a tween of the hint object itself, so it cannot outlive it.
    tweens.play(*tips,
                Tween::of(TweenStep::fade(1, CandyTips::kShownSeconds, Ease::Linear)).onComplete([tips] {
                    tips->visible = false;
                }));
}

} // namespace

CandyTips::CandyTips(BoardScene& scene) : scene_(scene) {}

void CandyTips::CandyTip(CandyObj& candy, OrientationType orientation) {
    Tween blink = Tween::of(TweenStep::fade(0, kFadeSeconds, Ease::Linear));
    for (int fade = 1; fade < kFades; ++fade)
        blink.then(TweenStep::fade(fade % 2 == 0 ? 0.0f : 1.0f, kFadeSeconds, Ease::Linear));
    // The blink goes with the piece's node: a piece taken off the board (pooled) has its tweens ended
    // without the callback, so the hint object never shows on a piece's next life.
    TweenRunner* tweens = &scene_.tweens();
    blink.onComplete([tweens, &candy, orientation] { show(*tweens, candy, orientation); });
    scene_.tweens().play(candy.node, std::move(blink));
}

void CandyTips::ShowTips(CandyObj& candy, OrientationType orientation) {
    show(scene_.tweens(), candy, orientation);
}

void CandyTips::HideTips(CandyObj& candy) {
    if (Node* tips = candy.node.findChild(kTipsNode)) {
        scene_.tweens().kill(*tips);
        tips->visible = false;
    }
}

bool CandyTips::TipsShown(const CandyObj& candy) {
    const Node* tips = candy.node.findChild(kTipsNode);
    return tips != nullptr && tips->visible;
}

} // namespace sl
