#pragma once

#include "LevelChoice.h"
#include "LevelRating.h"
#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sl {

// What the bot and the report are told to rate: the levels (--level, --level-file or --levels A-B),
// the runs per level, the player's policy and the jobs the runs are shared out over.
struct RatingFlags {
    LevelChoice level;
    std::string levels;
    int runs = 0;
    std::string policy = "greedy";
    int jobs = 1;
    // "spoon=2,brush=1": the boosters every run is given; none when empty.
    std::string boosters;

    // Adds the flags to the command; --runs is required when `runsRequired`.
    void addOptions(CLI::App& command, bool runsRequired);
    // Whether any level flag was given.
    bool anyLevel(const CLI::App& command) const;

    // Plays the runs (a progress bar on a terminal) and rates each level; nothing when a job failed.
    // Ends the program with 2 and a message naming `command` when the flags do not make a rating.
    std::optional<std::vector<LevelRating>> Rate(const LaunchOptions& options, const CLI::App& command) const;
};

} // namespace sl
