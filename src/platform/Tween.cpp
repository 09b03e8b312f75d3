/*
 * Chainable setters for a tween's timing, rounds and callback; negative times count as zero.
 */
#include "platform/Tween.h"

#include <algorithm>

namespace sl {

Tween& Tween::interval(double seconds) {
    // A trailing interval also lengthens each round, since it extends length_ itself.
    length_ += std::max(0.0, seconds);
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::loops(int count, LoopMode mode) {
    // Any negative count means endless (-1), and 0 still plays one round.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopMode_ = mode;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

} // namespace sl
