/*
 * Turns what a level check finds into LevelFault entries, added to the end of the list that the
 * report refers to.
 */
#include "data/LevelChecks.h"

#include "data/LevelManager.h"

namespace sl::LevelChecks {

void Report::cell(const char* layer, int row, int col, std::string message) const {
    faults.push_back(
        LevelFault::OnBoardCell(file, layer, level.GribVisibleSize.height, row, col, std::move(message)));
}

void Report::field(std::string path, std::string message) const {
    faults.push_back(LevelFault::OnField(file, std::move(path), std::move(message)));
}

} // namespace sl::LevelChecks
