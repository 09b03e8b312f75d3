#pragma once

#include "platform/DueFrames.h"
#include "platform/FrameTime.h"

#include <cstddef>
#include <vector>

namespace sl {

class ClipPlayer;

// Advances every playing ClipPlayer in the clock's animation phase (after the tweens), in the order
// they started playing. A player that starts during the animation phase first advances next frame.
class ClipRunner final {
  public:
    explicit ClipRunner(const FrameTime& time) : time_(time) {}
    ~ClipRunner();
    ClipRunner(const ClipRunner&) = delete;
    ClipRunner& operator=(const ClipRunner&) = delete;

    void update();
    // Between frames: the first coming frame at which a playing clip raises an event or ends.
    std::uint64_t nextDueFrame(const DueFrames& due) const;
    std::size_t playingCount() const { return live_; }
    const FrameTime& time() const { return time_; }

  private:
    friend class ClipPlayer;

    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);
    void compact();

    const FrameTime& time_;
    std::vector<ClipPlayer*> players_; // nullptr where a player left
    std::size_t live_ = 0;
    bool updating_ = false;
};

} // namespace sl
