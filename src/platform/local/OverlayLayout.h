#pragma once

#include "platform/Geometry.h"
#include "platform/Node.h"

#include <string>
#include <unordered_map>

namespace sl {

// The rectangles of an overlay the window draws above the game (the local store's dialog, the local
// advertisements): each node's picture fills its rectangle and taps hit it.
class OverlayLayout final {
  public:
    Node& add(Node& parent, std::string name, Vec2 position, Vec2 size, std::string picture = {}) {
        Node& node = parent.createChild(std::move(name));
        node.position = {position.x, position.y, 0};
        node.picture = std::move(picture);
        sizes_[&node] = size;
        return node;
    }
    // The rectangle of a node added here; {} for any other node.
    Vec2 sizeOf(const Node& node) const {
        const auto found = sizes_.find(&node);
        return found == sizes_.end() ? Vec2{} : found->second;
    }
    // Whether a point of the canvas lies on a node's rectangle where it is shown now.
    bool hits(const Node& node, Vec2 canvasPoint) const {
        const Vec3 at = node.worldPosition();
        const Vec2 size = sizeOf(node);
        return canvasPoint.x >= at.x - size.x / 2 && canvasPoint.x <= at.x + size.x / 2 &&
               canvasPoint.y >= at.y - size.y / 2 && canvasPoint.y <= at.y + size.y / 2;
    }

  private:
    std::unordered_map<const Node*, Vec2> sizes_;
};

} // namespace sl
