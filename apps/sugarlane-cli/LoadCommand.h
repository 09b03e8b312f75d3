#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "load (--level N | --level-file PATH) [--save S]": prepares the store as start-up does, loads the
// tables and the level, and prints the level's name, goals, moves, star thresholds, spawn keys and
// its six layers (board row 0 at the bottom, printed last). A level or table that cannot be used
// prints the data error and ends the program with 1; a good one ends it with 0. Without --save the
// command works on a fresh store in memory, so the player's save is left alone.
void addLoadCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
