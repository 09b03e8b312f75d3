#pragma once

#include "shell/Game.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace sl::soak {

// One random go at a level in the game itself, headless, on a fresh save in memory: random
// pre-level boosters, random board boosters aimed at random cells, swaps that are sometimes the
// hint's and sometimes any drag at all, and random answers to the continue offers (decline, pay with
// gold, watch a video). It plays until the level is won or lost, an offer is left open, or the board
// goes on for longer than the bound after the last swap, counted in frames of the fixed step.
struct SoakRun {
    // Game time a level may run on after the player's last swap (or booster) before it counts as a
    // runaway.
    static constexpr std::uint64_t kBoundFrames = 600 * 60;

    struct Result {
        // "won", "lost", "offer" (a continue that could not be made), "refused" (the level is not
        // one the game plays: its data error), or "runaway" (past the bound).
        std::string outcome;
        std::string detail;
        int swaps = 0;
        int boosters = 0;
        std::uint64_t frames = 0;
        // The most detection passes in a row that removed something, after one swap or booster.
        int longestCascade = 0;
    };

    static Result Play(const std::filesystem::path& dataDir, std::uint64_t seed, Game::DirectLevel level);
};

} // namespace sl::soak
