// Which cells pieces keep reaching once emptied, on small boards written top row first.
#include "data/RefillReach.h"

#include "data/DataManager.h"
#include "data/OpenLevel.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <sstream>

namespace sl {
namespace {

// The three grids of one board, all the same size, in the order RefillReach::Find takes them.
struct Layers {
    Grid<std::string> sub, top, transfer;
};

// Tokens: "." an open cell, "x" no cell, "I1" / "O1" a portal entrance / exit of index 1 on an open
// cell, "S" / "P" / "E" the start, a middle piece and the end of a pipe running right.
Layers layersOf(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    std::vector<std::vector<std::string>> tokens;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        tokens.emplace_back();
        for (std::string word; words >> word;)
            tokens.back().push_back(word);
    }
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter. Extra tokens in a later row are ignored.
    const int width = static_cast<int>(tokens.front().size());
    // Each grid starts filled with the open-level default, so the loop only writes what a token
    // changes; "." matches no branch and leaves its cell open.
    Layers layers{Grid<std::string>(height, width, OpenLevel::kSub),
                  Grid<std::string>(height, width, OpenLevel::kTop),
                  Grid<std::string>(height, width, OpenLevel::kTransfer)};
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            // For example "I1" becomes "I#1#0#" in the top layer, and "S", "P" and "E" become
            // "JR#1#", "JR#0#" and "JR#2#" in the transfer layer.
            const std::string& token = tokens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Grid row 0 is the bottom of the board while the text starts at the top: with three
            // rows, r = 0 lands on row 2.
            const int row = height - 1 - r;
            if (token == "x")
                layers.sub.at(row, c) = "N#@#0#@#";
            else if (token[0] == 'I' || token[0] == 'O')
                layers.top.at(row, c) = token.substr(0, 1) + "#" + token.substr(1) + "#0#";
            else if (token == "S" || token == "P" || token == "E")
                layers.transfer.at(row, c) = std::string("JR#") +
                                             (token == "S"   ? "1"
                                              : token == "P" ? "0"
                                                             : "2") +
                                             "#";
        }
    return layers;
}

TEST(RefillReach, FollowsFallsSlidesPairedPortalsAndPipes) {
    Log::setLevel("warn");
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    DataManager tables(resources);
    tables.LocalStaticLoadData();
    Log::setLevel("info");
    struct Case {
        const char* what;
        std::vector<std::string> board;
        // Top row first: 1 reached, 0 not (and no cell).
        std::vector<std::string> reached;
    };
    // A full row of "x" cuts off the bottom row, so whatever is reached there came through a
    // portal or a pipe. The two portal cases differ only in the exit's index, 1 against 2.
    const std::vector<Case> cases{
        {"a missing cell is passed by the slides", {". . .", ". x .", ". . ."}, {"111", "101", "111"}},
        {"a row without cells shuts off the rows below", {". . .", "x x x", ". . ."}, {"111", "000", "000"}},
        {"an exit gets what its entrance gets", {"I1 . .", "x x x", "O1 . ."}, {"111", "000", "100"}},
        {"an exit without its entrance gets nothing", {"I1 . .", "x x x", "O2 . ."}, {"111", "000", "000"}},
        {"a pipe feeds every cell of its way", {". . .", "x x x", "S P E"}, {"111", "000", "111"}},
    };
    for (const Case& c : cases) {
        const Layers layers = layersOf(c.board);
        const Grid<char> reached = RefillReach::Find(tables, layers.sub, layers.top, layers.transfer);
        std::vector<std::string> got;
        // Walks from the highest row down to 0 so that the text lines up with the expected rows.
        for (int row = reached.rows() - 1; row >= 0; --row) {
            got.emplace_back();
            for (int col = 0; col < reached.columns(); ++col)
                got.back() += reached.at(row, col) != 0 ? '1' : '0';
        }
        EXPECT_EQ(got, c.reached) << c.what;
    }
}

} // namespace
} // namespace sl
