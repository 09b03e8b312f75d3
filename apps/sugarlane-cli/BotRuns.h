#pragma once

#include "SimulatedPlayer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace sl {

// The runs of a rating: every level played `runs` times, run k of a level with seed + k, shared out
// over `jobs` processes. Each run starts a game of its own on a fresh save, so how the runs are
// shared out never changes what they come to. With one job the runs are played in this process; with
// more, each job is a forked process that sends its results back through a pipe, and a job that fails
// (a level that cannot be loaded) has printed its error and makes the whole rating fail.
struct BotRuns {
    std::filesystem::path dataDir;
    std::vector<Game::DirectLevel> levels;
    int runs = 1;
    std::uint64_t seed = 0;
    SimulatedPlayer::Policy policy = SimulatedPlayer::Policy::Greedy;
    // What every run is given to spend.
    BoosterBag boosters;
    int jobs = 1;
    // Called after every finished run with the runs done and the runs in all.
    std::function<void(int done, int total)> progress;

    // The results level by level, run by run; nothing when a job failed.
    std::optional<std::vector<std::vector<SimulatedPlayer::Result>>> Play() const;
};

// A bar on standard error while a rating runs, drawn only when standard error is a terminal.
std::function<void(int done, int total)> TerminalProgressBar();

} // namespace sl
