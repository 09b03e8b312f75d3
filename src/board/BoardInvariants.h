#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sl {

class BoardScene;

// What must hold of a board between any two settle steps, whatever the level and the moves made:
// every object of the board's grids stands in exactly one slot and its position names that slot;
// no removed piece stays in the grid; pieces and layers lie only on cells that exist (or on a pipe's
// way, which may pass where the field has none); the counters
// the rules keep from going below zero are not below it; the timed sequences and tweens running are
// bounded by the board's size. A board that breaks one of them has gone wrong in a way no player
// could see at once and every later step would build on.
class BoardInvariants final {
  public:
    // Each rule the board breaks now, one line per break naming the cell or the counter; empty when
    // the board is sound.
    static std::vector<std::string> Broken(const BoardScene& board);
    // Builds with assertions check every settle step: a break is written to the error stream with the
    // level and the game time, and the run aborts there, where the fault still shows.
    static void Enforce(const BoardScene& board);
    // Timed sequences and tweens a board of this many cells may have running at once: far above any
    // real cascade, low enough that a run that starts work without end is caught within seconds.
    static std::size_t LiveBound(int cells);

#ifdef NDEBUG
    static constexpr bool kEnforced = false;
#else
    static constexpr bool kEnforced = true;
#endif
};

} // namespace sl
