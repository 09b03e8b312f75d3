#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// One drag the window plays by itself (the --drag flag): "R C DIR@SECONDS" drags the piece at row R,
// column C (row 0 at the bottom) one cell up, down, left or right, SECONDS of game time after the
// game screen's first frame. "4 3 up@2.5"; "4 3 up@f90" at the game screen's frame 90.
struct ScriptedDrag {
    enum class Direction { Up, Down, Left, Right };

    int row = 0;
    int col = 0;
    Direction direction = Direction::Up;
    double at = 0;
    // "R C DIR@fFRAME": the game screen's frame (0 its first) instead of a time, so a run can repeat
    // a headless run's swaps to the frame.
    std::optional<std::uint64_t> frame;

    // The drag a text describes; nothing, with the reason in `error`, for a malformed one.
    static std::optional<ScriptedDrag> parse(std::string_view text, std::string* error = nullptr);
};

} // namespace sl
