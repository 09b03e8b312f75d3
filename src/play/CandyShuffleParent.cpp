/*
 * Plays the shuffle banner as a chain in which each finished clip starts the next step: Show plays
 * "open", its completion starts shake(), and that one's completion starts close(), which removes
 * the banner. The two flags are raised along the way and stay raised until the next Show.
 */
#include "play/CandyShuffleParent.h"

#include "platform/ClipPlayer.h"
#include "platform/Node.h"

namespace sl {

CandyShuffleParent::CandyShuffleParent(Node& parent, ClipRunner& clips, const ClipTable& table,
                                       SequenceRunner& runner)
    : parent_(parent), clips_(clips), table_(table), sequences_(runner) {}

CandyShuffleParent::~CandyShuffleParent() {
    remove();
}

// The players go before the banner, because they are attached to its child nodes.
void CandyShuffleParent::remove() {
    left_.reset();
    right_.reset();
    if (banner_ != nullptr) {
        parent_.destroyChild(*banner_);
        banner_ = nullptr;
    }
}

void CandyShuffleParent::Show(Vec3 at) {
    remove();
    // A wait left over from an earlier showing would otherwise shake or close the new banner.
    sequences_.stopAll();
    candy_in = false;
    candy_out = false;
    banner_ = &parent_.createChild("CandyShuffleParent");
    banner_->position = at;
    banner_->position.z = -3;
    banner_->sortingOrder = 400;
    Node& left = banner_->createChild("Shuffle1");
    Node& right = banner_->createChild("Shuffle2");
    left.position = {-1.2f, 0, 0};
    right.position = {1.2f, 0, 0};
    left.picture = right.picture = "UI/icon/shuffle";
    left_ = std::make_unique<ClipPlayer>(clips_, table_, kFigure);
    right_ = std::make_unique<ClipPlayer>(clips_, table_, kFigure);
    left_->attach(&left);
    right_->attach(&right);
    // Only the left figure carries the callback, so the chain advances once for the pair.
    ClipCallbacks opened;
    opened.onComplete = [this] {
        candy_in = true;
        sequences_.start(shake());
    };
    left_->play("open", ClipLoop::Once, std::move(opened));
    right_->play("open", ClipLoop::Once);
}

Sequence CandyShuffleParent::shake() {
    co_await Wait{kBeforeShake};
    ClipCallbacks shaken;
    shaken.onComplete = [this] {
        candy_out = true;
        sequences_.start(close());
    };
    left_->play("shake", ClipLoop::Once, std::move(shaken));
    right_->play("shake", ClipLoop::Once);
}

Sequence CandyShuffleParent::close() {
    co_await Wait{kBeforeClose};
    // The flag lives in this suspended sequence, which polls it. That way remove(), which destroys
    // left_, runs here and not inside left_'s own callback.
    bool closed = false;
    ClipCallbacks done;
    done.onComplete = [&closed] { closed = true; };
    left_->play("close", ClipLoop::Once, std::move(done));
    right_->play("close", ClipLoop::Once);
    co_await PollUntil{0.0, [&closed] { return closed; }};
    remove();
}

} // namespace sl
