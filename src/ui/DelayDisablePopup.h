#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "ui/UICanvas.h"

namespace sl {

class GameClock;
class Node;

// A notice that removes itself: once its node is shown, the node is destroyed 2.5 s later.
//     DelayDisablePopup::AddTo(canvas, notice, clock);
class DelayDisablePopup final : public NodeBehaviour {
  public:
    DelayDisablePopup(UICanvas& canvas, Node& node, GameClock& clock);

    static DelayDisablePopup& AddTo(UICanvas& canvas, Node& node, GameClock& clock) {
        return canvas.attach<DelayDisablePopup>(node, canvas, node, clock);
    }

  private:
    Sequence run();

    UICanvas& canvas_;
    Node& node_;
    SequenceOwner sequences_;
};

} // namespace sl
