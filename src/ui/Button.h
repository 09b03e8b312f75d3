#pragma once

#include <functional>
#include <string>

namespace sl {

class Node;

// A tappable canvas node. A tap is a press and a release both on the button; the canvas finds the
// button (see UICanvas::pick). A button that is not interactable still swallows taps.
class Button final {
  public:
    explicit Button(Node& node) : node_(node) {}

    Node& node() const { return node_; }

    bool interactable = true;
    std::function<void()> onClick;
    // The picture the button shows while a finger holds it down (empty: it keeps its own).
    std::string pressedPicture;

    // What a tap does; also how tests and tools press a button directly.
    void click() const {
        if (interactable && onClick)
            onClick();
    }

  private:
    Node& node_;
};

} // namespace sl
