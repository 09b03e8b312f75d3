#pragma once

#include "platform/FrameTime.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sl {

// Between two frames of the fixed step: the numbers and game times of the frames to come, so whoever
// waits on the clock can say at which frame it next has work. A frame's time is base + n × step, as
// the clock counts it, so a frame found here reads exactly the time it will have when it runs.
class DueFrames final {
  public:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    DueFrames(std::uint64_t frame, double base, std::uint64_t stepsSinceBase, double step)
        : frame_(frame), base_(base), steps_(stepsSinceBase), step_(step) {}

    // The coming frame: whoever has work every frame is due then.
    std::uint64_t next() const { return frame_ + 1; }
    double timeAt(std::uint64_t frame) const {
        return base_ + static_cast<double>(steps_ + (frame - frame_)) * step_;
    }

    // The first coming frame whose time satisfies `reached`, a test that once true stays true for
    // every later time. `near` is a time close to the answer: the search starts from its frame and
    // walks to the exact one, so `reached` alone decides, with the same arithmetic its owner uses.
    template <class Reached>
    std::uint64_t first(double near, Reached&& reached) const {
        std::uint64_t frame = next();
        const double ahead = std::ceil((near - timeAt(frame)) / step_);
        if (std::isfinite(ahead) && ahead > 0)
            frame += ahead >= kFarAhead ? kFarAhead : static_cast<std::uint64_t>(ahead);
        while (frame > next() && reached(timeAt(frame - 1)))
            --frame;
        while (!reached(timeAt(frame)))
            ++frame;
        return frame;
    }
    // The first coming frame whose time has reached `time`, as a wait reads it (within kTimeEpsilon).
    std::uint64_t firstAt(double time) const {
        return first(time, [time](double now) { return now + kTimeEpsilon >= time; });
    }

  private:
    // A wake-up further ahead than this (about two years of frames) is as good as never.
    static constexpr double kFarAhead = 4e9;

    std::uint64_t frame_;
    double base_;
    std::uint64_t steps_;
    double step_;
};

} // namespace sl
