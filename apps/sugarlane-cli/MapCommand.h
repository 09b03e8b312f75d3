#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "map [--now T] [--json]": opens the world map on the player's save as a launch of the app does and
// prints what it shows: the highest passed level, the total stars, gold, lives with the time to the
// next one (or the infinite lives left), the prize wheel's rest, the sign-in calendar's day, and the
// panels the map opened by itself, in the order the player meets them. Exit 0, 1 when a table or the
// save cannot be used, 2 for a bad flag.
void addMapCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
