#pragma once

namespace sl {

class Node;

// A bar picture that fills from its left end: the fill amount (0 … 1) narrows the node and keeps its
// left edge in place, as a horizontally filled image does.
class HudFillBar final {
  public:
    // `width`: the picture's width in its parent's units at a fill of 1.
    HudFillBar(Node& fill, float width);

    // Clamps to 0 … 1.
    void set(float amount);
    float amount() const { return amount_; }
    Node& node() const { return fill_; }

  private:
    Node& fill_;
    float width_;
    float left_;
    float amount_ = 1;
};

} // namespace sl
