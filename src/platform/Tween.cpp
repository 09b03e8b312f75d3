#include "platform/Tween.h"

#include <algorithm>

namespace sl {

Tween Tween::of(TweenStep step) {
    Tween tween;
    tween.then(step);
    return tween;
}

Tween& Tween::then(TweenStep step) {
    return at(length_, step);
}

Tween& Tween::join(TweenStep step) {
    return at(lastStart_, step);
}

Tween& Tween::at(double time, TweenStep step) {
    step.at = std::max(0.0, time);
    step.duration = std::max(0.0, step.duration);
    lastStart_ = step.at;
    length_ = std::max(length_, step.at + step.duration);
    steps_.push_back(step);
    return *this;
}

Tween& Tween::interval(double seconds) {
    length_ += std::max(0.0, seconds);
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::loops(int count, LoopMode mode) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopMode_ = mode;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

} // namespace sl
