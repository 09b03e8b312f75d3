#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "bot (--level N | --level-file F | --levels A-B) --runs K [--policy greedy|lookahead] [--jobs J]
// [--seed S] [--json]": a simulated player plays each level K times in the game itself
// (SimulatedPlayer), run i with seed S + i, shared out over J processes, and prints per level the
// runs, the wins, the win rate, the mean moves left on the wins, the score's spread and the stars;
// with --json one object per level, one to a line (LevelRating). A level that cannot be played
// prints its data error and exits 1; a wrong flag exits 2.
void addBotCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
