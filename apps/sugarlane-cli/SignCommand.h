#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "sign [--now T] [--json]": claims today's sign-in on the player's save as a player would, through
// the map's sign-in button and the calendar's continue button, and prints the day claimed, what it
// paid and the streak. Exit 0 when claimed, 1 when the game refused (today claimed already) or a
// table or the save cannot be used, 2 for a bad flag.
void addSignCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
