#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "validate [FILES...]": checks level files (by default every file of the data folder's level
// directory, Data/level/) against the format, the tables and what the game needs of them (see
// LevelValidator), and prints every fault as "file:LAYER:ROW:COL: message" for a cell (the row and
// column of that layer's array in the file, from 0) or "file: FIELD: message" for anything else,
// then a one-line summary. Exits 0 when no file has a fault, 1 otherwise (also when the tables
// themselves cannot be used).
void addValidateCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
