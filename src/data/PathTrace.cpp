/*
 * Walks a conveyor or pipe cell by cell, letting each key name the step to the next. The start
 * cell's kind decides which step table is used for the whole way.
 */
#include "data/PathTrace.h"

#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/TransferPath.h"

namespace sl {

namespace {

bool isPipe(const DataManager& tables, std::string_view key) {
    return tables.dDataGameTransfer.get(key, "function") == "1";
}

} // namespace

PathTrace PathTrace::Follow(const DataManager& tables, const Grid<std::string>& transfer, int row, int col) {
    PathTrace trace;
    trace.pipe = isPipe(tables, CellText::field(transfer.at(row, col), 0));
    const int cellCount = transfer.rows() * transfer.columns();
    int r = row, c = col;
    for (int steps = 0;; ++steps) {
        trace.cells.emplace_back(r, c);
        const std::string& here = transfer.at(r, c);
        const std::string_view key = CellText::field(here, 0);
        if (key == "N" || isPipe(tables, key) != trace.pipe) {
            trace.end = End::LeftPath;
            return trace;
        }
        // Comes after the kind check, so an end cell of the other kind does not close the path.
        // End keeps its default, Closed.
        if (steps > 0 && CellText::field(here, 1) == "2")
            return trace;
        const PathStep step = trace.pipe ? PipeStep(key) : BeltStep(key);
        // Stops a circle: on a 9 by 9 board the walk gives up at step 82.
        if (!step.valid || steps > cellCount) {
            trace.end = End::LeadsNowhere;
            return trace;
        }
        if (!transfer.inside(r + step.dRow, c + step.dCol)) {
            trace.end = End::LeftBoard;
            return trace;
        }
        r += step.dRow;
        c += step.dCol;
    }
}

} // namespace sl
