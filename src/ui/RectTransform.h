#pragma once

#include "platform/Geometry.h"

namespace sl {

class Node;

// The rectangle of a canvas node, centred on the node's position, in the node's own units. Pictures
// are drawn to fill it and taps are tested against it.
class RectTransform final {
  public:
    explicit RectTransform(Node& node) : node_(node) {}

    Node& node() const { return node_; }
    Vec2 sizeDelta;

    // Whether a point on the canvas falls inside the rectangle as the node is placed now (scaled,
    // rotated with its ancestors). An empty rectangle contains nothing.
    bool contains(Vec2 canvasPoint) const;

  private:
    Node& node_;
};

} // namespace sl
