#pragma once

#include "platform/Node.h"

#include <string>

namespace sl {

// A picture on a canvas node. The picture is the node's; the image adds whether it takes taps
// (a picture that takes taps also blocks them from whatever lies below).
class Image final {
  public:
    explicit Image(Node& node) : node_(node) {}

    Node& node() const { return node_; }
    const std::string& sprite() const { return node_.picture; }
    void setSprite(std::string picture) { node_.picture = std::move(picture); }

    bool raycastTarget = true;

  private:
    Node& node_;
};

} // namespace sl
