#pragma once

#include "data/LevelFault.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class DataManager;
class LevelManager;

// The checks of a level that its reader cannot make cell by cell: whether its goals can be met,
// whether its board hangs together, whether the map's row for it tells the truth. Each runs on a
// level LevelManager has loaded (so every key is known to the tables) and adds what it finds.
namespace LevelChecks {

// Where the faults of one level go.
struct Report {
    const DataManager& tables;
    const LevelManager& level;
    const std::string& file;
    std::vector<LevelFault>& faults;

    // A cell given by its board row (row 0 the bottom row).
    void cell(const char* layer, int row, int col, std::string message) const;
    void field(std::string path, std::string message) const;
};

// Values the reader takes but the game reads as something else or never uses well: a level kind
// outside 1-4, star scores that do not rise, an animal the goals do not know, a boss that never
// attacks.
void Fields(const Report& report);
// Every goal can be counted: something on the board, in the spawn keys, the scripted drops or the
// refill can become what it names, a cake goal has a plate to serve the cakes on, and every cell
// whose ground layer a goal counts receives pieces again once emptied.
void Goals(const Report& report);
// Portal exits and entrances in pairs; every conveyor and pipe closed, leading from its start to its
// end (a conveyor then hands its end cell's contents back to its start), and no path piece outside a
// path.
void Layout(const Report& report);
// The guided tutorial of a level that asks for one (isOpenGuide "1"): its guide file is there, reads
// as the game reads it with masks of the board's size, and every swap it waits for is between two
// neighbouring cells. text: the guide's text, when it is not read from the data files.
void Guide(const Report& report, int levelNumber, std::optional<std::string_view> text = std::nullopt);
// The level-select row of the level named by the file ("lv7_1" is row "7_1"): its move count is the
// file's and its goal kind the one the file's level kind and goals make.
void SelectRow(const Report& report);

} // namespace LevelChecks
} // namespace sl
