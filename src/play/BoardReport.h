#pragma once

#include "data/LevelTypes.h"

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <vector>

namespace sl {

class BoardScene;
class LevelManager;
class LevelRun;

// The state of a level as the headless tool prints it and the window prints it at exit
// (--print-board): the board top row first (each cell's key, "*N" its special kind, "^KEY" its top
// layer, "_KEY" its ground layer, "x" no cell, "." no piece), the moves left, the score, the stars and
// the goal counters as shown. The same run prints the same text in both.
namespace BoardReport {

// "level", "board:", the rows, "moves:", "score:" and "stars:" lines.
void printBoard(std::ostream& out, const BoardScene& board, const LevelManager& level);
// The "goals:" line.
void printGoals(std::ostream& out, const std::vector<LevelObject>& goals);
// width, height, cells (rows top first, null for no cell), moves, score and stars.
nlohmann::ordered_json boardJson(const BoardScene& board, const LevelManager& level);
nlohmann::ordered_json goalsJson(const std::vector<LevelObject>& goals);
// The counters as shown (on floor-cover levels the open floor cells), or the level's goals before
// they are set up or without a level run.
std::vector<LevelObject> shownGoals(const LevelRun* run, const LevelManager& level);

} // namespace BoardReport

} // namespace sl
