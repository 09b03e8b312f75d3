#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cstdint>

namespace sl {

// The seed the shipped pack is drawn from.
inline constexpr std::uint64_t kPackSeed = 2027;

// "generate [--levels A-B] [--pack-seed S] [--out DIR]": draws the files of the pack's levels past the
// hand-made ones (LevelPlan, LevelMaker), each drawn again until the level checks find nothing, and
// writes them with their level-select rows. The shipped files are this command's output for the
// shipped seed.
void addGenerateCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
