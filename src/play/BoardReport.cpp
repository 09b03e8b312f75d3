/*
 * Reports a level's board, counters and goals as text or as JSON. Both board forms read each
 * position through cellAt, which gathers the cell, piece, top and barrier from their separate
 * owners, so the two agree on what a cell holds. Goals come from shownGoals, whose list can be
 * passed to printGoals or goalsJson. Nothing here changes the board or the level.
 */
#include "play/BoardReport.h"

#include "board/BarrierObj.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "data/LevelManager.h"
#include "play/LevelGoals.h"
#include "play/LevelRecord.h"
#include "play/LevelRun.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string>

namespace sl::BoardReport {

namespace {

// One cell as it stands: no cell, or its piece, special kind and layers.
struct CellView {
    bool exists = false;
    const CandyObj* piece = nullptr;
    const TopObj* top = nullptr;
    const BarrierObj* barrier = nullptr;
};

// The pointers are borrowed from the board, so a view is good only while its pieces and layers
// live.
CellView cellAt(const BoardScene& board, int row, int col) {
    CellView view;
    view.exists = board.grib().CellAt(row, col) != nullptr;
    view.piece = board.candies().CandyAt(row, col);
    view.top = board.tops().TopAt(row, col);
    view.barrier = board.grib().BarrierArray.get(row, col);
    return view;
}

// "x" no cell, "." an empty cell, else the key; "*N" its special kind, "^KEY" its top, "_KEY" its
// ground layer.
std::string cellText(const CellView& cell) {
    // A missing cell ends here, so whatever else the view holds at that position is not printed.
    if (!cell.exists)
        return "x";
    std::string text = cell.piece ? cell.piece->candy.Key : ".";
    // A piece with key "a", skill value 3 and a barrier with key "b" reads "a*3_b"; an empty cell
    // under a top with key "k" reads ".^k".
    if (cell.piece && cell.piece->candy.skillType != SkillType::NONE)
        text += "*" + std::to_string(static_cast<int>(cell.piece->candy.skillType.get()));
    if (cell.top)
        text += "^" + cell.top->top.Key;
    if (cell.barrier)
        text += "_" + cell.barrier->barrier.Key;
    return text;
}

} // namespace

void printBoard(std::ostream& out, const BoardScene& board, const LevelManager& level) {
    const int height = board.height(), width = board.width();
    std::vector<std::string> cells;
    std::size_t cellWidth = 1;
    // The texts are gathered before any is printed, because the column width depends on the
    // longest of them. The printing loop below must walk rows and columns in this same order,
    // since it takes the texts by a running index.
    for (int row = height - 1; row >= 0; --row)
        for (int col = 0; col < width; ++col) {
            cells.push_back(cellText(cellAt(board, row, col)));
            cellWidth = std::max(cellWidth, cells.back().size());
        }
    out << "level " << level.LevelName << "\n";
    out << "board: " << width << " columns x " << height << " rows (top row first, r0 is the bottom row)\n";
    std::size_t i = 0;
    for (int row = height - 1; row >= 0; --row) {
        // The label is joined into one string first, as setw pads only the next item written: row
        // 3 gives "   r3 |".
        out << std::setw(5) << ("r" + std::to_string(row)) << " |";
        // The alignment stays set on the stream, so it is put back to right for the next row's
        // label.
        for (int col = 0; col < width; ++col)
            out << ' ' << std::left << std::setw(static_cast<int>(cellWidth)) << cells[i++] << std::right;
        out << '\n';
    }
    out << "moves: " << level.iNowMove << "\nscore: " << level.LevelScore << "\nstars: " << level.iStarResult
        << '\n';
}

void printGoals(std::ostream& out, const std::vector<LevelObject>& goals) {
    // An empty list still prints the label, on a line of its own.
    out << "goals:";
    for (const LevelObject& goal : goals)
        out << ' ' << goal.key << '=' << goal.value;
    out << '\n';
}

nlohmann::ordered_json boardJson(const BoardScene& board, const LevelManager& level) {
    using Json = nlohmann::ordered_json;
    Json out;
    out["width"] = board.width();
    out["height"] = board.height();
    Json rows = Json::array();
    // Top row first, so on a board 9 rows high the first array is row 8 and the last is row 0.
    for (int row = board.height() - 1; row >= 0; --row) {
        Json cells = Json::array();
        for (int col = 0; col < board.width(); ++col) {
            const CellView cell = cellAt(board, row, col);
            if (!cell.exists) {
                // The null holds the column's place, so an index in the array remains the column
                // number.
                cells.push_back(nullptr);
                continue;
            }
            Json entry;
            // Both branches are made Json so that the conditional has one type, and a missing
            // piece gives null instead of an empty string.
            entry["key"] = cell.piece ? Json(cell.piece->candy.Key) : Json(nullptr);
            entry["skill"] = cell.piece ? static_cast<int>(cell.piece->candy.skillType.get()) : 0;
            entry["top"] = cell.top ? Json(cell.top->top.Key) : Json(nullptr);
            entry["barrier"] = cell.barrier ? Json(cell.barrier->barrier.Key) : Json(nullptr);
            cells.push_back(std::move(entry));
        }
        rows.push_back(std::move(cells));
    }
    out["cells"] = std::move(rows);
    out["moves"] = level.iNowMove;
    out["score"] = level.LevelScore;
    out["stars"] = level.iStarResult;
    return out;
}

nlohmann::ordered_json goalsJson(const std::vector<LevelObject>& goals) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // The nested braces become an object, as each inner pair starts with a string: key "a" with
    // value 5 gives {"key":"a","value":5}.
    for (const LevelObject& goal : goals)
        out.push_back({{"key", goal.key}, {"value", goal.value}});
    return out;
}

std::vector<LevelObject> shownGoals(const LevelRun* run, const LevelManager& level) {
    std::vector<LevelObject> goals;
    if (run)
        for (const LevelRecord::Goal& goal : run->goals().Shown())
            goals.push_back({goal.key, goal.left});
    // Covers both a missing run and one with no counters to show. Wolf levels keep their targets
    // in a list of their own.
    if (goals.empty())
        goals = level.levelTpye == LevelsType::WOLF ? level.ObjWolfTarget : level.ObjTarget;
    return goals;
}

} // namespace sl::BoardReport
