#pragma once

#include "platform/Geometry.h"

namespace sl {

class Node;

// Fits the game screen's display to wide screens: above a width/height ratio of 0.564 (wider than
// 9 : 16) its display object is drawn at 0.9, so the board and the bars keep clear of each other.
class GameScreenUI final {
  public:
    static constexpr float kWideRatio = 0.564f;
    static constexpr float kWideScale = 0.9f;

    GameScreenUI(Node& node, Vec2 screenSize);

    static bool isWide(Vec2 screenSize);
    Node& node() const { return node_; }

  private:
    Node& node_;
};

} // namespace sl
