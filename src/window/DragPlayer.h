#pragma once

#include "platform/Geometry.h"
#include "platform/sdl/SdlWindow.h"
#include "window/ScriptedDrag.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace sl {

// Plays scripted drags as the window's own mouse events, so they reach the game through exactly the
// path a player's mouse takes (window points, the letterbox, the input phase). A drag presses on its
// cell's centre, moves one step a frame to kDistance screen pixels away, holds a frame and lets go.
class DragPlayer final {
  public:
    static constexpr float kDistance = 60;
    static constexpr int kMoveSteps = 3;

    // Where the centre of a cell is on the reference screen, or nothing when there is no such cell.
    using CellCentre = std::function<std::optional<Vec2>(int row, int col)>;

    DragPlayer(const SdlWindow& window, std::vector<ScriptedDrag> drags);

    // Call once per frame before the input phase, with the game time and the frames since the game
    // screen's first frame: queues the mouse events of this frame.
    void update(double gameScreenTime, std::uint64_t gameScreenFrame, const CellCentre& cellCentre);
    bool finished() const { return pending_.empty() && steps_.empty(); }

  private:
    struct Step {
        SdlWindow::Mouse action;
        Vec2 screen;
    };

    void push(const Step& step) const;
    // When a drag is due, in seconds of the game screen (a frame's at the fixed step), for its order.
    static double dueTime(const ScriptedDrag& drag);

    const SdlWindow& window_;
    std::deque<ScriptedDrag> pending_; // by time
    std::deque<Step> steps_;           // one per frame
};

} // namespace sl
