/*
 * Checks the parts of a board other than its play: where rows, cells and the root sit, how the
 * camera fits a screen, which outline corners a shape gets, how the layers are read, and what is
 * left after a refused level or a destroyed board. The geometry cases call the placement functions
 * directly. The others write layers into a fixture, call buildGrid() when cells and layers are
 * enough or build() when pieces or the first frame matter, and read the spawners back.
 */
#include "BoardFixture.h"
#include "board/BoardSpace.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/Resolution.h"
#include "board/TopSpawner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace sl::test {
namespace {

TEST(BoardGrid, FileRowsCountFromTheBottomAndCellsSitOnTheGrid) {
    BoardFixture f;
    f.pieces(R"(
        A B A
        D A F
        x C B
    )");
    f.build();
    // The file's first row is the board's top row.
    EXPECT_EQ(f.at(2, 1), "B");
    EXPECT_EQ(f.at(1, 1), "A");
    EXPECT_EQ(f.at(0, 1), "C");
    EXPECT_EQ(f.candies().CandyAt(0, 0), nullptr);
    EXPECT_EQ(f.board().grib().CellAt(0, 0), nullptr);

    const CellObj* topRight = f.board().grib().CellAt(2, 2);
    ASSERT_NE(topRight, nullptr);
    EXPECT_EQ(topRight->cell.Position, (Position{2, 2}));
    // Cells are 0.76 apart and (0, 0) sits at the origin: column 2 gives x = 1.52 and row 2 gives
    // y = 1.52.
    EXPECT_FLOAT_EQ(topRight->node.position.x, 2 * 0.76f);
    EXPECT_FLOAT_EQ(topRight->node.position.y, 2 * 0.76f);
    const CandyObj* piece = f.candies().CandyAt(2, 1);
    // Position holds the row first, while x comes from the column: (2, 1) stands at x = 0.76, y =
    // 1.52.
    EXPECT_EQ(piece->candy.Position, (Position{2, 1}));
    EXPECT_FLOAT_EQ(piece->node.position.y, 2 * 0.76f);
    EXPECT_FLOAT_EQ(piece->node.position.x, 0.76f);

    // The checkerboard alternates with row + column.
    EXPECT_EQ(f.board().grib().CellAt(1, 1)->node.picture, CellObj::CellSprite(0));
    // 1 + 2 is odd and takes sprite 1, where 1 + 1 above is even and takes sprite 0.
    EXPECT_EQ(f.board().grib().CellAt(1, 2)->node.picture, CellObj::CellSprite(1));
    // The two checks above would prove nothing if both sprites had the same name; the std::string
    // makes this compare text and not pointers.
    EXPECT_NE(std::string(CellObj::CellSprite(0)), CellObj::CellSprite(1));
}

TEST(BoardGrid, TopRowOfANineRowBoardSitsEightCellsAboveTheRoot) {
    const Vec3 top = GetPositionByRowCol(8, 3);
    EXPECT_FLOAT_EQ(top.y, 8 * 0.76f);
    EXPECT_FLOAT_EQ(top.x, 3 * 0.76f);
    EXPECT_FLOAT_EQ(top.z, 0);
}

TEST(BoardGrid, RootPlacementSharesTheCentreLineForAnyWidth) {
    struct Case {
        int width, height;
        float x, y;
    };
    // x is (9 - width) * 0.38, so 9 columns give 0, 8 give 0.38 and 7 give 0.76; y is -height *
    // 0.38 - 1.5, so 5 rows give -3.4.
    for (const Case& c : {Case{9, 9, 0, -9 * 0.38f - 1.5f}, Case{7, 7, 0.76f, -7 * 0.38f - 1.5f},
                          Case{8, 5, 0.38f, -5 * 0.38f - 1.5f}}) {
        const auto scale = Resolution::setScale(540, 960, c.width, c.height);
        EXPECT_FLOAT_EQ(scale.rootX, c.x) << c.width;
        EXPECT_FLOAT_EQ(scale.rootY, c.y) << c.width;
    }
    // The final flag replaces the height rule: 7 rows give 1.0 here, not -4.16.
    EXPECT_FLOAT_EQ(Resolution::setScale(540, 960, 7, 7, Resolution::kDefaultHalfHeight, true).rootY, 1.0f);

    // The built board takes its place on the first frame.
    BoardFixture f;
    f.pieces(R"(
        . . . . . . .
        . . . . . . .
    )");
    f.build();
    EXPECT_FLOAT_EQ(f.board().root().position.x, 0.76f);
    EXPECT_FLOAT_EQ(f.board().root().position.y, -2 * 0.38f - 1.5f);
    // 540 × 960 is a 0.5625 screen: the play area moves down by 0.5 once the grid stands.
    EXPECT_FLOAT_EQ(f.board().screenPlay().position.y, -0.5f);
    EXPECT_TRUE(f.board().logic().GameReday);
}

TEST(BoardGrid, CameraShowsAtLeastSevenPointTwoUnitsAcross) {
    struct Case {
        float w, h;
        float halfHeight, fhshipei, playDrop;
    };
    // 540×960 is exactly 7.2 wide at the default camera; a narrower screen raises the camera; a wide
    // one fixes it at 6.
    for (const Case& c :
         {Case{540, 960, 6.4f, 0, 0.5f}, Case{480, 1040, 7.2f / (2 * (480.0f / 1040)), 0.2f, 0.8f},
          Case{768, 1024, 6, 0, 0}}) {
        const auto scale = Resolution::setScale(c.w, c.h, 9, 9);
        EXPECT_NEAR(scale.cameraHalfHeight, c.halfHeight, 1e-4) << c.w;
        EXPECT_FLOAT_EQ(scale.fhshipei, c.fhshipei) << c.w;
        EXPECT_FLOAT_EQ(Resolution::playAreaDrop(c.w, c.h), c.playDrop) << c.w;
        // The width shown is twice the half height times w / h: 2 * 6.4 * 0.5625 = 7.2 for 540 ×
        // 960, and 2 * 6 * 0.75 = 9 for 768 × 1024. The tolerance covers the cases that land
        // exactly on 7.2.
        EXPECT_GE(2 * scale.cameraHalfHeight * c.w / c.h, 7.2f - 1e-4) << c.w;
    }
}

using Corner = std::tuple<int, int, CornerType, CornerDirectionType, CornerABType>;

// Sorts by row, column, type, direction and half, so that tests can compare whole lists without
// relying on the order in which corners were made.
std::vector<Corner> cornersOf(const GribSpawner& grib) {
    std::vector<Corner> out;
    for (const auto& corner : grib.Corners)
        out.emplace_back(corner->row, corner->col, corner->cornerType, corner->cornerDirectionType,
                         corner->cornerABType);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(BoardOutline, AnIsolatedCellGetsItsFourOuterCornersOnly) {
    BoardFixture f;
    f.pieces(R"(
        x x x
        x A x
        x x x
    )");
    f.buildGrid();
    const auto& grib = f.board().grib();
    ASSERT_EQ(grib.Corners.size(), 4u);
    const float h = 0.38f;
    std::vector<std::tuple<CornerDirectionType, float, float>> placed;
    for (const auto& corner : grib.Corners) {
        EXPECT_EQ(corner->cornerType, CornerType::OutSide);
        EXPECT_EQ(corner->cornerABType, CornerABType::A);
        // The cell is at (1, 1), so taking 0.76 off both axes leaves the corner's offset from the
        // cell's centre.
        placed.emplace_back(corner->cornerDirectionType, corner->node.position.x - 0.76f,
                            corner->node.position.y - 0.76f);
    }
    std::sort(placed.begin(), placed.end());
    using D = CornerDirectionType;
    // The directions go clockwise from the upper left: Left is (-h, h), Top (h, h), Right (h, -h)
    // and Bot (-h, -h).
    const std::vector<std::tuple<D, float, float>> expected{
        {D::Left, -h, h}, {D::Top, h, h}, {D::Right, h, -h}, {D::Bot, -h, -h}};
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::get<0>(placed[i]), std::get<0>(expected[i]));
        EXPECT_NEAR(std::get<1>(placed[i]), std::get<1>(expected[i]), 1e-5);
        EXPECT_NEAR(std::get<2>(placed[i]), std::get<2>(expected[i]), 1e-5);
    }
}

TEST(BoardOutline, AStraightLeftEdgeGetsLineHalvesTowardsItsNeighbours) {
    BoardFixture f;
    f.pieces(R"(
        A
        B
        C
    )");
    f.buildGrid();
    // A single column has a right edge too, so only the Left lines are kept. Row 1 has neighbours
    // both ways and gives two halves, rows 0 and 2 give one each, four in all.
    std::vector<Corner> left;
    for (const Corner& corner : cornersOf(f.board().grib()))
        if (std::get<2>(corner) == CornerType::Line && std::get<3>(corner) == CornerDirectionType::Left)
            left.push_back(corner);
    using T = CornerType;
    using D = CornerDirectionType;
    using V = CornerABType;
    // B halves point up (a cell above), A halves point down (a cell below).
    EXPECT_EQ(left, (std::vector<Corner>{{0, 0, T::Line, D::Left, V::B},
                                         {1, 0, T::Line, D::Left, V::A},
                                         {1, 0, T::Line, D::Left, V::B},
                                         {2, 0, T::Line, D::Left, V::A}}));
    // The top and bottom cells close with outer corners; nothing turns inward on a straight edge.
    for (const Corner& corner : cornersOf(f.board().grib()))
        EXPECT_NE(std::get<2>(corner), T::Interior);
}

TEST(BoardOutline, ANotchTurnsTheOutlineInward) {
    // The top right cell is missing: the cell below it and the cell left of it meet at an inner corner.
    BoardFixture f;
    f.pieces(R"(
        A x
        B C
    )");
    f.buildGrid();
    const auto corners = cornersOf(f.board().grib());
    using T = CornerType;
    using D = CornerDirectionType;
    using V = CornerABType;
    std::vector<Corner> interior;
    for (const Corner& corner : corners)
        if (std::get<2>(corner) == T::Interior)
            interior.push_back(corner);
    // The upper cell has no right neighbour but one below that: the inner corner is its.
    EXPECT_EQ(interior, (std::vector<Corner>{{1, 0, T::Interior, D::Top, V::A}}));
    // The upper cell closes with two outer corners, the lower left cell with one and the lower
    // right cell with two.
    EXPECT_EQ(std::count_if(corners.begin(), corners.end(),
                            [](const Corner& c) { return std::get<2>(c) == T::OutSide; }),
              5);
    // The notch's offset: half a cell right of and below the upper cell's centre.
    for (const auto& corner : f.board().grib().Corners)
        if (corner->cornerType == T::Interior) {
            EXPECT_NEAR(corner->node.position.x, 0.38f, 1e-5);
            EXPECT_NEAR(corner->node.position.y, 0.76f - 0.38f, 1e-5);
        }
}

TEST(BoardGrid, CheckSubNullTakesTheColumnFirst) {
    BoardFixture f;
    f.pieces(R"(
        A B C D
        x E F A
    )");
    f.buildGrid();
    const GribSpawner& grib = f.board().grib();
    // The 4 × 2 shape tells the argument orders apart: (3, 1) read as row 3, column 1 would be off
    // the board.
    EXPECT_TRUE(grib.CheckSubNull(0, 0));  // column 0, row 0: the missing cell
    EXPECT_FALSE(grib.CheckSubNull(3, 1)); // column 3, row 1 exists
    EXPECT_TRUE(grib.CheckSubNull(1, 3));  // row 3 is off the board even though column 1 exists
    EXPECT_TRUE(grib.CheckSubNull(-1, 0));
    EXPECT_TRUE(grib.CheckSubNull(4, 0));
}

TEST(BoardGrid, APlaceWithoutACellStillTakesItsOtherLayers) {
    BoardFixture f;
    f.pieces(R"(
        A B A
        B x B
        A B A
    )");
    f.top(R"(
        . . .
        . Z .
        . . .
    )");
    f.barrier(R"(
        . . .
        . CO1 .
        . . .
    )");
    f.transfer(R"(
        . . .
        . JR/0 .
        . . .
    )");
    // The fixture has no setter for ice, so the text goes straight into the level, after pieces()
    // has filled it and before the build reads it.
    f.level.ice.at(1, 1) = "ICE1#0#N#";
    f.buildGrid();
    const GribSpawner& grib = f.board().grib();
    EXPECT_EQ(grib.CellAt(1, 1), nullptr);
    // The Z top goes with its cell, while the barrier, belt and ice checked next are still made.
    EXPECT_EQ(f.board().tops().TopAt(1, 1), nullptr);
    EXPECT_EQ(f.candies().CandyAt(1, 1), nullptr);
    ASSERT_NE(grib.BarrierArray.get(1, 1), nullptr);
    EXPECT_EQ(grib.BarrierArray.get(1, 1)->barrier.Type, 2);
    ASSERT_NE(grib.BeltArray.get(1, 1), nullptr);
    EXPECT_FLOAT_EQ(grib.BeltArray.get(1, 1)->node.rotation, 0);
    ASSERT_NE(grib.IceArray.get(1, 1), nullptr);
    EXPECT_EQ(grib.IceArray.get(1, 1)->iceCream.shape, 1);
}

TEST(BoardGrid, FenceSidesAreReadOnlyForFenceHolders) {
    BoardFixture f;
    f.pieces(R"(
        A B A
        B A B
    )");
    f.top(R"(
        SZ1:1001 Z:1111 .
        . . SZB:0110
    )");
    f.buildGrid();
    const TopSpawner& tops = f.board().tops();
    const TopObj* fence = tops.TopAt(1, 0);
    ASSERT_NE(fence, nullptr);
    // The mask digits stand for top1 to top4 in order: 1001 sets the first and the last. The key
    // is copied to the sides that are set, and an unset side keeps an empty key.
    EXPECT_EQ(std::tuple(fence->top1, fence->top2, fence->top3, fence->top4),
              std::tuple(true, false, false, true));
    EXPECT_EQ(fence->topKey1, "SZ1");
    EXPECT_EQ(fence->topKey4, "SZ1");
    EXPECT_EQ(fence->topKey2, "");
    const TopObj* lock = tops.TopAt(1, 1);
    // Z is not a fence, so its mask 1111 sets no side.
    EXPECT_FALSE(lock->top1 || lock->top2 || lock->top3 || lock->top4);
    const TopObj* iron = tops.TopAt(0, 2);
    EXPECT_EQ(std::tuple(iron->top1, iron->top2, iron->top3, iron->top4),
              std::tuple(false, true, true, false));
}

TEST(BoardGrid, AnUnknownKeyIsReportedWithItsCell) {
    BoardFixture f;
    f.pieces(R"(
        A B
        B NOPE
    )");
    try {
        f.build();
        FAIL() << "an unknown piece key was built";
    } catch (const DataError& error) {
        // NOPE is in the last written row, which is board row 0.
        EXPECT_NE(std::string(error.what()).find("obj layer, board row 0, column 1"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("NOPE"), std::string::npos);
    }
    EXPECT_FALSE(f.board().logic().GameReday);
    // The refusal leaves no cell behind here, although this one was written with a valid key.
    EXPECT_EQ(f.board().grib().CellAt(0, 0), nullptr);
}

TEST(BoardGrid, HandlesAreSetWhileTheBoardLivesAndClearedAfter) {
    {
        // The inner block ends the fixture, so the checks after it see the state left by its
        // destructor.
        BoardFixture f;
        f.pieces("A B A\nB A B\nA C A");
        f.build();
        EXPECT_EQ(GribSpawner::spawn, &f.board().grib());
        EXPECT_EQ(TopSpawner::spawn, &f.board().tops());
        EXPECT_EQ(CandySpawner::spawn, &f.candies());
        EXPECT_EQ(GameLogic::instance, &f.board().logic());
    }
    EXPECT_EQ(GribSpawner::spawn, nullptr);
    EXPECT_EQ(TopSpawner::spawn, nullptr);
    EXPECT_EQ(CandySpawner::spawn, nullptr);
    EXPECT_EQ(GameLogic::instance, nullptr);
}

} // namespace
} // namespace sl::test
