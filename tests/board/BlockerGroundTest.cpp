// Ground layers and the objects buried under them: which cells an object covers, and that it is
// collected (once) only when the last of its cells has lost its ground layer.
#include "BlockerHelpers.h"
#include "board/IceCreamObj.h"

#include <gtest/gtest.h>
#include <set>

namespace sl::test {
namespace {

using CellSet = std::set<std::pair<int, int>>;

// Clears the four covered cells one at a time. The anchor (1, 0) goes first, so losing the ground
// there must not be enough to collect the object. After three cells nothing is reported and the
// object is still stored; the fourth reports it and empties its entry.
TEST(Buried, ATwoByTwoIsCollectedWhenItsLastCellLosesItsGround) {
    BoardFixture f;
    f.pieces("C D C\nA B D\nB C A").spawnKeys({"DG"}).barrier(". . .\nCO1 CO1 .\nCO1 CO1 .");
    f.level.ice.at(1, 0) = "ICE4#0#N#";
    for (auto [r, c] : {std::pair{1, 1}, {0, 0}, {0, 1}})
        f.level.ice.at(r, c) = "ICE4#1#N#";
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    Reports reports(f);
    const std::pair<int, int> order[] = {{1, 0}, {1, 1}, {0, 0}, {0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [row, col] = order[i];
        SCOPED_TRACE(i);
        // Guards the count: if an earlier round had already broken this ground, the later checks
        // would prove nothing.
        ASSERT_EQ(groundAt(f, row, col), "CO1");
        // Looked up afresh each round, because pieces above a gap fall. Once A at (1, 0) is gone,
        // the C over it drops into its place.
        CandyObj* piece = f.candies().CandyAt(row, col);
        ASSERT_NE(piece, nullptr);
        ASSERT_LE(piece->candy.CandyType, 6) << "a colour piece breaks the ground under it";
        piece->Destroy();
        ASSERT_TRUE(f.settle());
        EXPECT_EQ(groundAt(f, row, col), ".");
        EXPECT_EQ(reports.count(GameLogic::kBuried, "ICE4"), i == 3 ? 1 : 0);
        EXPECT_EQ(f.board().grib().IceArray.get(1, 0) == nullptr, i == 3);
    }
    EXPECT_EQ(reports.count(GameLogic::kGround, "CO1"), 4);
}

// Rows count upward from the bottom, so reaching down means smaller row numbers. V shapes are
// taller than wide and H shapes the reverse: ICE6V covers three rows of two cells, ICE6H two rows
// of three. ICE8V needs all four rows, which is why the anchor sits in row 3.
TEST(Buried, ShapesReachDownAndRightFromTheirAnchor) {
    struct Case {
        const char* key;
        CellSet cells;
    };
    // Anchored at the top-left cell (3, 0) of a 4 x 4 board.
    const Case cases[] = {
        {"ICE1", {{3, 0}}},
        {"ICE2V", {{3, 0}, {2, 0}}},
        {"ICE2H", {{3, 0}, {3, 1}}},
        {"ICE6V", {{3, 0}, {3, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}}},
        {"ICE6H", {{3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {"ICE8V", {{3, 0}, {3, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}}},
        {"ICE12",
         {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        BoardFixture f;
        f.pieces(". . . .\n. . . .\n. . . .\n. . . .");
        f.level.ice.at(3, 0) = std::string(c.key) + "#0#N#";
        f.buildGrid();
        const IceCreamObj* object = f.board().grib().IceArray.get(3, 0);
        ASSERT_NE(object, nullptr);
        // A set makes the comparison independent of the order in which the object lists its cells.
        CellSet cells;
        for (const IceCreamObj::Cell& cell : object->Cells())
            cells.insert({cell.row, cell.col});
        EXPECT_EQ(cells, c.cells);
    }
}

} // namespace
} // namespace sl::test
