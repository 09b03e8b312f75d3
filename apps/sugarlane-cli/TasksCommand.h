#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "tasks [--now T] [--json] list|claim SLOT|replace SLOT": the daily tasks on the player's save as
// the map's task panel shows and changes them: `list` shows the three slots, `claim` takes the
// rewards of a finished task, `replace` swaps an unfinished one for 10 gold (once a day). Exit 0 when
// done, 1 when the game refused (with the reason) or a table or the save cannot be used, 2 for a bad
// flag or slot.
void addTasksCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
