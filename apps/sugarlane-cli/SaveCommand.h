#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "save [--save PATH] dump | get KEY | set KEY VALUE [--kind int|string|float]": look into and edit
// the player's save. The command runs as soon as the command line is parsed and ends the program with
// its exit code: 0 done, 1 no such key, 2 a value that is not of the key's kind (or a bad command
// line), 3 a file that is not a save or cannot be read or written.
void addSaveCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
