#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "report (--level N | --level-file F | --levels A-B) --runs K [--policy P] [--jobs J] --out DIR":
// rates the levels as the bot does and writes the difficulty report (DifficultyReport) into DIR.
// "report --merge FILE... --out DIR": joins ratings written apart (the bot's --json lines or a
// report's ratings.jsonl; runs of the same level are added together) into one report. A file that
// cannot be read or holds something else is named with its line and exits 1; a wrong flag exits 2.
void addReportCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
