#pragma once

#include "board/CandyState.h"

namespace sl {

// The groups of piece states more than one rule asks about, kept in one place so the gravity, the
// reshuffle, the blasts and the boosters agree on them.

// The piece is swapping, falling, being removed or waiting: the board has not come to rest under it.
constexpr bool isSettling(CandyState state) {
    switch (state) {
    case CandyState::MOVE:
    case CandyState::MOVING:
    case CandyState::REMOVE:
    case CandyState::REMOVING:
    case CandyState::REMOVEEND:
    case CandyState::WAIT:
        return true;
    default:
        return false;
    }
}

// A blast or a booster may take the piece now: it rests or moves, and is not turning into a special,
// marked, being removed or waiting.
constexpr bool isTakeable(CandyState state) {
    switch (state) {
    case CandyState::CHANGE:
    case CandyState::REMOVE:
    case CandyState::REMOVING:
    case CandyState::REMOVEEND:
    case CandyState::WAIT:
    case CandyState::WAITREMOVE:
        return false;
    default:
        return true;
    }
}

} // namespace sl
