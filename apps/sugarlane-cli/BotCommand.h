#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "bot (--level N | --level-file F | --levels A-B) --runs K [--policy greedy|lookahead] [--seed S]
// [--json]": a simulated player plays each level K times in the game itself (GreedyPlayer), run i
// with seed S + i, and prints per level the runs, the wins, the win rate, the mean moves left on the
// wins and the mean score; with --json one object. The greedy player takes the swap the board's hint
// search rates best; lookahead (each swap tried on a copy of the game) is not built, and asking for
// it exits 2 like any wrong flag. A level that cannot be played prints its data error and exits 1.
void addBotCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
