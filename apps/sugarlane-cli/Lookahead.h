#pragma once

#include "board/MoveType.h"

#include <functional>
#include <optional>
#include <vector>

namespace sl {

class HeadlessGame;

// A swap the simulated player may make: the piece at (row, col) dragged one cell in a direction.
struct Swap {
    int row = 0;
    int col = 0;
    MoveType direction = MoveType::NONE;
    bool operator==(const Swap&) const = default;
};

// The lookahead player's choice on a board ready for a swap. The game cannot be copied while it runs
// (its managers are reached through single handles), so each candidate is played in a forked copy of
// this process: the swap, the board run to rest, and the goal still open and the score sent back.
// Kept: the least goal left (a won level counts as none), then the most score, then the candidate
// that comes first — the hint's swap before every other, the rest column by column from the bottom.
namespace Lookahead {

// Every swap on the board that could be taken: two neighbouring pieces of which one is special, or
// whose exchange lines up three of a colour. The board may still refuse one (a lock, a fence).
std::vector<Swap> Candidates(HeadlessGame& headless);

std::optional<Swap> Choose(HeadlessGame& headless, const std::optional<Swap>& hint);

// The goal still open: the sum of the goal counters.
long long GoalLeft(HeadlessGame& headless);

// What an action on the board came to once the board was at rest again.
struct Outcome {
    long long goalLeft = 0;
    long long score = 0;
    // The board took the action.
    bool taken = false;

    // Less goal left, or as much and more score.
    bool Better(const Outcome& other) const {
        return goalLeft < other.goalLeft || (goalLeft == other.goalLeft && score > other.score);
    }
};

// The action (true when the board took it) made in a forked copy of this process and the board run
// to rest there; this game is left as it was.
Outcome PlayOut(HeadlessGame& headless, const std::function<bool()>& act);

} // namespace Lookahead
} // namespace sl
