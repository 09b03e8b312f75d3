#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "ui/UICanvas.h"

#include <string>

namespace sl {

class GameClock;
class Node;
class Text;

// The toast on its node: the moving part "SM" carries the text "SM/SMText". Shown, it slides down
// 450 in 1 s, waits 1 s, fades out over 1 s and is destroyed 2 s after that.
class ShortMessage final : public NodeBehaviour {
  public:
    // Binds SM and SMText below the toast's node; a template without them throws.
    ShortMessage(UICanvas& canvas, Node& node, GameClock& clock);

    void Show(const std::string& text);

    Node* SM = nullptr;
    Text* SMText = nullptr;

  private:
    Sequence run();

    UICanvas& canvas_;
    Node& node_;
    GameClock& clock_;
    SequenceOwner sequences_;
};

} // namespace sl
