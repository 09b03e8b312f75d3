#pragma once

#include <cstdint>

namespace sl {

// Where the clock is inside a frame. The runners read it to decide whether "later this frame" is
// still possible (an end-of-frame wait started during the tweens runs this frame, one started while
// drawing runs in the next).
enum class FramePhase : std::uint8_t { Between, Input, Hooks, Sequences, Animation, EndOfFrame, Draw };

// The clock's reading, shared by reference with the runners it drives.
struct FrameTime {
    std::uint64_t frame = 0; // frames begun so far; 0 before the first
    double time = 0;         // game seconds at the start of the current frame
    double delta = 0;        // seconds the current frame advanced the game
    FramePhase phase = FramePhase::Between;
};

// Two game times closer than this count as equal, so waits and tweens end on the frame that reaches
// their end time in exact arithmetic (0.1 s at 1/60 s ends on the sixth frame, not the seventh).
inline constexpr double kTimeEpsilon = 1e-6;

} // namespace sl
