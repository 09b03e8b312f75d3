#pragma once

#include "BoosterChoice.h"
#include "shell/Game.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace sl {

// One simulated player's go at a level, in the game itself as the play command runs it: on a fresh
// save in memory, every continue offer declined. It plays until the win screen or the lose panel, or
// gives up when the board takes none of its swaps or the level runs on past an hour of game time.
//   Greedy: every swap the one the board's own hint search rates best.
//   Lookahead: every swap that could make a line is played out to rest on a copy of the running
//   game (a forked process), and the one with the most goal progress is kept, then the one with the
//   most score, then the first in the hint's order.
// Boosters only from the bag it is given: the save holds them (unlocked) and BoosterChoice spends
// them, whichever the policy.
class SimulatedPlayer final {
  public:
    enum class Policy { Greedy, Lookahead };

    struct Result {
        // "won", "lost", or "stuck" when the run was given up.
        std::string outcome;
        // Moves left as the last goal was met (before they turn into specials); -1 unless won.
        int movesLeftAtWin = -1;
        // The level's score at the end, the win's bonus included.
        int score = 0;
        // The stars the win earned; 0 unless won.
        int stars = 0;
        int swaps = 0;
        int boostersUsed = 0;
    };

    static Result Play(const std::filesystem::path& dataDir, std::uint64_t seed, Game::DirectLevel level,
                       Policy policy = Policy::Greedy, BoosterBag boosters = {});
};

} // namespace sl
