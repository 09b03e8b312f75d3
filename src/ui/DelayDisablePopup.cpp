#include "ui/DelayDisablePopup.h"

#include "platform/GameClock.h"
#include "platform/Node.h"

namespace sl {

DelayDisablePopup::DelayDisablePopup(UICanvas& canvas, Node& node, GameClock& clock)
    : canvas_(canvas), node_(node), sequences_(clock.sequences()) {
    sequences_.start(run());
}

Sequence DelayDisablePopup::run() {
    Node* node = &node_;
    co_await PollUntil{0.0, [node] { return node->shown(); }};
    co_await Wait{2.5};
    canvas_.destroy(node_); // destroys this behaviour too: nothing of it is touched after
}

} // namespace sl
