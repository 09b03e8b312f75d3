#pragma once

namespace sl {

// The life state of one board piece. MOVEEND, DROP and WAIT exist in the numbering but nothing
// enters them; readers still test WAIT as busy.
enum class CandyState {
    NONE = 0,
    MOVE = 1,
    MOVING = 2,
    MOVEEND = 3,
    DROP = 4,
    CHANGE = 5,
    REMOVE = 6,
    REMOVING = 7,
    REMOVEEND = 8,
    WAIT = 9,
    WAITREMOVE = 10,
};

} // namespace sl
