#pragma once

#include "data/LevelTypes.h"

namespace sl {

class LevelManager;

// A level of open cells with nothing on them, for boards laid out in code rather than read from a
// level file (benchmarks, tests), which then write their own cells into it.
namespace OpenLevel {

// An open cell's text in each layer: a plain cell, no piece placed (the deal brings one), no top, no
// buried object, no conveyor, no ground layer.
inline constexpr const char* kSub = "X#@#0#@#";
inline constexpr const char* kObj = "@#@#0#@#";
inline constexpr const char* kTop = "@#0#0#";
inline constexpr const char* kIce = "X#0#N#";
inline constexpr const char* kTransfer = "N#0#";
inline constexpr const char* kBarrier = "N#0#";

// Sets the level's size and fills all six layers with open cells; the rest of the level stays.
void fill(LevelManager& level, Size size);

} // namespace OpenLevel
} // namespace sl
