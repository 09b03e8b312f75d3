#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// "play (--level N | --level-file PATH) [--seed S] [--save S] [--swap "R C DIR"]...
//  [--booster "NAME R C"]... [--pre NAME]... [--decline | --continue]... [--video] [--json]":
// plays a level headless as the game does, on the fixed frame step with a 540×960 screen: the level's
// board, its level run and its panels, with the save prepared as start-up does. The ready banner opens
// and lets the board take moves after its second; each --swap is a drag of the scripted finger from
// the centre of cell (R, C) (row 0 at the bottom) 60 pixels toward up, down, left or right, made as
// soon as the board takes input; one that cannot be made within 60 s of game time is reported as not
// accepted. After the last swap the level's own sequences run on (goal icons, the win sequence to the
// win screen, the result check) until the next step needs a player: the win screen's next button shown
// ("won"), a continue offer left open ("offer", below), the lose panel open ("lost"), or the board
// waiting a second for the next swap, or 600 s of game time ("playing"). Each --decline and --continue
// answers one continue offer, in the order given, as soon as it is in front: --continue pays 50 gold
// from the save, or with --video takes the offer's video (watched to its end at once) when the offer
// shows one; an offer no answer is left for is left alone until its countdown opens the lose panel. A
// continue short of gold opens the gold shop, and the run stops there with "offer". Printed: the
// board, the moves left, the score, the stars, the goal counters as shown (on floor-cover levels the
// open floor cells) and the result, as JSON with --json ("goals": [{"key", "value"}...], "result").
// The save first gets the first-run grants and booster unlocks; the level panel and its lives check
// are skipped. Each --pre (play1, play2, play3) is chosen before the level as on the level panel; each
// --booster (spoon, dropper, brush, xipai, cream), in order with the swaps, taps its button and
// presses and releases on cell (R, C); the JSON adds "boosters": [{"applied"}...] and "pre": [{"name",
// "applied"}...]. The same seed and steps always give the same output. A level or table that cannot be
// used prints the data error and exits with 1; a malformed --swap, --booster or --pre exits with 2.
void addPlayCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
