/*
 * Registers the flags that pick the levels and the way they are played, then turns the parsed
 * values into one BotRuns plan and its results into ratings. The command given to anyLevel and
 * Rate must be one that addOptions has prepared, since both look the options up on it by name.
 * Rate fills the plan's levels and a parallel list of names, adds the boosters, plays the plan and
 * joins each result to its name by index. A flag value that cannot be used ends the process there
 * with code 2.
 */
#include "RatingFlags.h"

#include "BotRuns.h"
#include "LevelRange.h"

#include <cstdlib>
#include <iostream>

namespace sl {

namespace {

// Being noreturn, it lets Rate use a parsed optional right after its check without a further
// branch.
[[noreturn]] void wrongFlag(const CLI::App& command, const std::string& message) {
    std::cerr << "sugarlane-cli " << command.get_name() << ": " << message << '\n';
    std::exit(2);
}

} // namespace

void RatingFlags::addOptions(CLI::App& command, bool runsRequired) {
    // Must come first: excludes() below finds --level and --level-file by name, and CLI11 throws
    // for a name not yet registered.
    level.addOptions(command);
    command.add_option("--levels", levels, "A range of level numbers \"A-B\", each played")
        ->excludes("--level")
        ->excludes("--level-file");
    auto* runsOption = command.add_option("--runs", runs, "Runs per level; run i plays with seed --seed + i")
                           ->check(CLI::Range(1, 100000));
    // When not required, a missing --runs leaves `runs` at 0, because the range check sees only
    // values that were given. The caller then has to test for the flag itself.
    if (runsRequired)
        runsOption->required();
    command
        .add_option("--policy", policy,
                    "greedy: the swap the hint search rates best; lookahead: every swap played out on a copy "
                    "of the game, the most goal progress kept")
        ->capture_default_str()
        ->check(CLI::IsMember({"greedy", "lookahead"}));
    command.add_option("--jobs", jobs, "Processes the runs are shared out over (results never change)")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    command.add_option("--boosters", boosters,
                       "Boosters every run is given, e.g. \"spoon=2,brush=1\" (spoon, dropper, brush, xipai, "
                       "cream); the player keeps them for its last moves. None without it");
}

bool RatingFlags::anyLevel(const CLI::App& command) const {
    return command.get_option("--levels")->count() > 0 || command.get_option("--level")->count() > 0 ||
           command.get_option("--level-file")->count() > 0;
}

std::optional<std::vector<LevelRating>> RatingFlags::Rate(const LaunchOptions& options,
                                                          const CLI::App& command) const {
    BotRuns plan{.dataDir = options.dataDir,
                 .runs = runs,
                 .seed = options.seed,
                 .policy = policy == "lookahead" ? SimulatedPlayer::Policy::Lookahead
                                                 : SimulatedPlayer::Policy::Greedy,
                 .jobs = jobs,
                 .progress = TerminalProgressBar()};
    // Grows in step with plan.levels, one name per level in the same order; the results are
    // matched to it by index.
    std::vector<std::string> names;
    if (command.get_option("--levels")->count() > 0) {
        const std::optional<LevelRange> range = LevelRange::Parse(levels);
        if (!range)
            wrongFlag(command, "--levels \"" + levels + "\" is not \"FIRST-LAST\" with 1 <= FIRST <= LAST");
        // Both ends are played: a range of 3 to 5 adds levels 3, 4 and 5.
        for (int number = range->first; number <= range->last; ++number) {
            plan.levels.push_back({.number = number});
            names.push_back(std::to_string(number));
        }
    } else if (level.fromFile()) {
        plan.levels.push_back(
            {.number = level.fileNumber(), .text = level.fileText(), .fileName = level.file()});
        names.push_back(level.file());
    } else if (command.get_option("--level")->count() > 0) {
        plan.levels.push_back({.number = level.number()});
        names.push_back(std::to_string(level.number()));
    } else {
        wrongFlag(command, "give --level N, --level-file PATH or --levels A-B");
    }
    if (!boosters.empty()) {
        const std::optional<BoosterBag> bag = BoosterBag::Parse(boosters);
        if (!bag)
            wrongFlag(command, "--boosters \"" + boosters +
                                   "\" is not NAME=COUNT[,NAME=COUNT...] with NAME one of spoon, dropper, "
                                   "brush, xipai, cream (each once) and COUNT 0-99");
        plan.boosters = *bag;
    }
    const auto results = plan.Play();
    if (!results)
        return std::nullopt;
    std::vector<LevelRating> ratings;
    // Relies on Play giving one result per level in the order the levels were added.
    for (std::size_t i = 0; i < names.size(); ++i)
        ratings.push_back(LevelRating::Of(names[i], policy, (*results)[i]));
    return ratings;
}

} // namespace sl
