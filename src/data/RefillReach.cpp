/*
 * Spreads a mark over the board from the top row and the pipes until a whole pass adds nothing.
 * collectPaths first traces the pipes and conveyors; pipe cells count as fed from the outset,
 * while a belt waits until one of its cells is reached. Marks are only ever added, so the passes
 * must come to an end.
 */
#include "data/RefillReach.h"

#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/PathTrace.h"

#include <set>
#include <vector>

namespace sl::RefillReach {

namespace {

using Cells = std::vector<std::pair<int, int>>;

// The ways of the level's pipes and conveyors, from their start cells, as far as each leads.
void collectPaths(const DataManager& tables, const Grid<std::string>& transfer, std::vector<Cells>& pipes,
                  std::vector<Cells>& belts) {
    for (int r = 0; r < transfer.rows(); ++r)
        for (int c = 0; c < transfer.columns(); ++c) {
            const std::string& text = transfer.at(r, c);
            if (CellText::field(text, 0) == "N" || CellText::field(text, 1) != "1")
                continue;
            PathTrace trace = PathTrace::Follow(tables, transfer, r, c);
            // PathTrace lists the cell that broke the path as its last one; it is not part of this
            // pipe or belt and must not be fed by it.
            if (trace.end == PathTrace::End::LeftPath)
                trace.cells.pop_back();
            (trace.pipe ? pipes : belts).push_back(std::move(trace.cells));
        }
}

} // namespace

Grid<char> Find(const DataManager& tables, const Grid<std::string>& sub, const Grid<std::string>& top,
                const Grid<std::string>& transfer) {
    const int rows = sub.rows(), columns = sub.columns();
    Grid<char> reached(rows, columns, 0);
    auto kind = [&](int r, int c) { return tables.dDataGameSub.find(CellText::field(sub.at(r, c), 0)); };
    auto isCell = [&](int r, int c) { return sub.inside(r, c) && !kind(r, c)->isYes("isnull"); };
    // Answers false off the board, so the scan can ask about the row above and both diagonals at
    // the edges.
    auto wasReached = [&](int r, int c) { return reached.inside(r, c) && reached.at(r, c) != 0; };
    auto topKey = [&](int r, int c) { return CellText::field(top.at(r, c), 0); };

    std::vector<Cells> pipes, belts;
    collectPaths(tables, transfer, pipes, belts);
    Grid<char> fed(rows, columns, 0);
    for (const Cells& pipe : pipes)
        for (auto [r, c] : pipe)
            fed.at(r, c) = 1;

    // A portal exit brings pieces once its entrance gets them, and a belt once any of its cells does,
    // wherever those lie: repeat until nothing more is reached.
    for (bool more = true; more;) {
        more = false;
        // Entrances and turning belts are gathered at the start of each pass. An entrance first
        // reached in row 0 therefore opens its exit in the next pass, which runs because that mark
        // set more.
        std::set<std::string, std::less<>> entrances;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (wasReached(r, c) && topKey(r, c) == "I")
                    entrances.emplace(CellText::field(top.at(r, c), 1));
        Grid<char> turning(rows, columns, 0);
        for (const Cells& belt : belts) {
            bool any = false;
            for (auto [r, c] : belt)
                any = any || wasReached(r, c);
            for (auto [r, c] : belt)
                turning.at(r, c) = any ? 1 : 0;
        }
        // Going from the top down lets a mark fall through a whole open column in a single pass.
        for (int r = rows - 1; r >= 0; --r) {
            for (int c = 0; c < columns; ++c) {
                if (wasReached(r, c) || !isCell(r, c))
                    continue;
                // Only the straight fall asks whether the cell above lets pieces through; the
                // diagonals do not. If (5, 3) is reached but blocks falling, (4, 2) and (4, 4) are
                // still marked from it, while (4, 3) needs another source.
                const bool fall = wasReached(r + 1, c) && kind(r + 1, c)->isYes("ismovedown");
                const bool portal =
                    topKey(r, c) == "O" && entrances.count(CellText::field(top.at(r, c), 1)) > 0;
                if (r == rows - 1 || fall || wasReached(r + 1, c - 1) || wasReached(r + 1, c + 1) || portal ||
                    fed.at(r, c) != 0 || turning.at(r, c) != 0) {
                    reached.at(r, c) = 1;
                    more = true;
                }
            }
        }
    }
    return reached;
}

} // namespace sl::RefillReach
