/*
 * Scales and shifts a node so that its left end stays put as it shrinks.
 */
#include "ui/HudFillBar.h"

#include "platform/Node.h"

#include <algorithm>

namespace sl {

HudFillBar::HudFillBar(Node& fill, float width)
    : fill_(fill), width_(width), left_(fill.position.x - width / 2) {
    set(1);
}

void HudFillBar::set(float amount) {
    amount_ = std::clamp(amount, 0.0f, 1.0f);
    fill_.scale.x = amount_;
    // With left_ -50 and width_ 100, 0.5 centres it at -25.
    fill_.position.x = left_ + width_ * amount_ / 2;
    fill_.visible = amount_ > 0;
}

} // namespace sl
