#pragma once

#include "platform/Node.h"

namespace sl {

// The fader of a canvas subtree: its alpha (the node's, which the children inherit), and whether the
// subtree takes taps at all. A panel refuses taps through its group while it moves away.
class CanvasGroup final {
  public:
    explicit CanvasGroup(Node& node) : node_(node) {}

    Node& node() const { return node_; }
    float alpha() const { return node_.alpha; }
    void setAlpha(float alpha) { node_.alpha = alpha; }

    // False: buttons below are not interactable (they still block taps).
    bool interactable = true;
    // False: nothing below takes or blocks taps.
    bool blocksRaycasts = true;

  private:
    Node& node_;
};

} // namespace sl
