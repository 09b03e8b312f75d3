#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "spin [--now T] (--video | --gold) [--json]": one spin of the prize wheel on the player's save, as
// a player makes it: the map's lottery button, a video (watched to its end at once) or 50 gold, Stop
// after two seconds of turning, and the wheel left to settle. --video is for the day's first three
// spins and --gold for the later ones; a spin paid for earlier and never stopped is resumed by
// either without a charge. Prints the prize, the spin of the day and the rest that follows. Exit 0
// when the wheel paid out, 1 when the game refused (the button rests, the other way of paying is due,
// too little gold, no video) or a table or the save cannot be used, 2 for a bad flag.
void addSpinCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
