#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// sugarlane-cli video [--now T] [--json] PLACE: watches the rewarded video of a map place to its end
// and prints what it granted.
void addVideoCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
