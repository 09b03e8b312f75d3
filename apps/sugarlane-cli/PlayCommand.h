#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "play (--level N | --level-file PATH) [--seed S] [--save S] [--swap "R C DIR"]... [--json]":
// prepares the store as start-up does, builds the level's board, starts the level as the ready banner
// does when it closes and plays it on the fixed frame step with a 540×960 headless screen. Each
// --swap is a drag of the scripted finger from the centre of cell (R, C) (row 0 at the bottom) 60
// pixels toward up, down, left or right, made as soon as the board takes input; one that cannot be
// made within 60 s of game time is reported as not accepted. After the last swap the board runs to
// rest, and the board, the moves left, the score and the stars are printed (as JSON with --json).
// The same seed and swaps always give the same output. A level or table that cannot be used prints
// the data error and exits with 1; a malformed --swap exits with 2.
void addPlayCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
