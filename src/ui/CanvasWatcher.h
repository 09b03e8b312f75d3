#pragma once

namespace sl {

class UICanvas;

// Told when a canvas goes away with its screen, before its nodes are destroyed, so whatever keeps
// nodes of it (the panel stack, the reward display) forgets them instead of touching dead ones.
class CanvasWatcher {
  public:
    virtual void canvasGone(UICanvas& canvas) = 0;

  protected:
    ~CanvasWatcher() = default;
};

} // namespace sl
