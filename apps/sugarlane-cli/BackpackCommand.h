#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// sugarlane-cli backpack [--now T] [--json] list|use ID: the backpack as its panel shows it, and the
// use of a life item.
void addBackpackCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
