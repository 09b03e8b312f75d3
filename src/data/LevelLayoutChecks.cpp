/*
 * Checks two layers of a loaded level: portal ends on the top layer need a partner with the same
 * index, and belt and pipe pieces on the transfer layer need a path from a start cell. The two
 * checks share only the report, so their order decides nothing but the order of the messages.
 */
#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/LevelChecks.h"
#include "data/LevelManager.h"
#include "data/PathTrace.h"

#include <map>
#include <set>

namespace sl::LevelChecks {

namespace {

void portals(const Report& report) {
    const LevelManager& level = report.level;
    std::map<std::string, std::vector<std::pair<int, int>>> entrances, exits;
    for (int r = 0; r < level.GribVisibleSize.height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c) {
            const std::string& top = level.top.at(r, c);
            const std::string_view key = CellText::field(top, 0);
            if (key == "I" || key == "O")
                (key == "I" ? entrances : exits)[std::string(CellText::field(top, 1))].emplace_back(r, c);
        }
    // Tests only that the other side has the index, not how many cells carry it. Two entrances
    // with index 3 and no exit 3 give two reports; two entrances and one exit give none.
    auto unpaired = [&](const auto& ends, const auto& others, const char* end, const char* other) {
        for (const auto& [index, cells] : ends)
            if (!others.contains(index))
                for (auto [r, c] : cells)
                    report.cell("top", r, c,
                                std::string("portal ") + end + " " + index + " has no " + other + " " +
                                    index);
    };
    unpaired(entrances, exits, "entrance", "exit");
    unpaired(exits, entrances, "exit", "entrance");
}

// Works in two passes: the first follows each start cell and gathers the visited cells in onPath,
// the second reports the pieces left over. The second has to wait for all traces, because a piece
// can come before its start cell in reading order.
void paths(const Report& report) {
    const LevelManager& level = report.level;
    const int height = level.GribVisibleSize.height;
    std::set<std::pair<int, int>> onPath;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c) {
            const std::string& text = level.transfer.at(r, c);
            if (CellText::field(text, 0) == "N" || CellText::field(text, 1) != "1")
                continue;
            const PathTrace trace = PathTrace::Follow(report.tables, level.transfer, r, c);
            onPath.insert(trace.cells.begin(), trace.cells.end());
            // The message counts rows from the opposite edge to r: with height 9, r = 0 is named
            // row 8.
            const std::string from = std::string(trace.pipe ? "the pipe" : "the conveyor") + " from row " +
                                     std::to_string(height - 1 - r) + ", column " + std::to_string(c);
            // Needs a trace of at least one cell. The last cell is where the walk stopped, and the
            // reports below point at it.
            const auto [er, ec] = trace.cells.back();
            const std::string endKey(CellText::field(level.transfer.at(er, ec), 0));
            switch (trace.end) {
            case PathTrace::End::Closed:
                break;
            case PathTrace::End::LeftPath:
                // Running onto this cell does not count as covering it, so a piece here is also
                // reported by the second pass unless a later trace adds the cell again.
                onPath.erase({er, ec});
                report.cell("transfer", er, ec, from + " leaves its path here before its end cell");
                break;
            case PathTrace::End::LeadsNowhere:
                report.cell("transfer", er, ec, "\"" + endKey + "\" leads " + from + " nowhere");
                break;
            case PathTrace::End::LeftBoard:
                report.cell("transfer", er, ec, from + " leaves the board here");
                break;
            }
        }
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c)
            if (const std::string_view key = CellText::field(level.transfer.at(r, c), 0);
                key != "N" && !onPath.contains({r, c}))
                report.cell("transfer", r, c,
                            std::string(report.tables.dDataGameTransfer.get(key, "function") == "1"
                                            ? "pipe"
                                            : "conveyor") +
                                " piece \"" + std::string(key) + "\" lies on no path from a start cell");
}

} // namespace

void Layout(const Report& report) {
    portals(report);
    paths(report);
}

} // namespace sl::LevelChecks
