/*
 * Binds the toast's nodes at construction; Show sets the text and starts a sequence that plays the
 * movement and then destroys the node.
 */
#include "ui/ShortMessage.h"

#include "platform/GameClock.h"
#include "platform/Node.h"
#include "ui/PanelBinder.h"

namespace sl {

ShortMessage::ShortMessage(UICanvas& canvas, Node& node, GameClock& clock)
    : canvas_(canvas), node_(node), clock_(clock), sequences_(clock.sequences()) {
    const PanelBinder bind(canvas, node);
    bind(SM, "SM");
    bind(SMText, "SM/SMText");
}

void ShortMessage::Show(const std::string& text) {
    SMText->setText("    " + text + "    ");
    sequences_.start(run());
}

Sequence ShortMessage::run() {
    clock_.tweens().play(*SM, Tween::of(TweenStep::moveY(-450, 1, Ease::OutSine))
                                  .interval(1)
                                  .then(TweenStep::fade(0, 1, Ease::OutSine)));
    // The 3 covers the tween, 1 s slide + 1 s interval + 1 s fade; the 2 is the wait after it.
    co_await Wait{3 + 2};
    canvas_.destroy(node_); // destroys this behaviour too: nothing of it is touched after
}

} // namespace sl
