/*
 * Checks how the board refills itself once cells are empty: straight falls, sideways slides round
 * locks and fences, portals, belts and pipes, and the timing that ties them together. A test
 * describes its board as text layers, calls build() to create it, opens gaps, then either runs one
 * drop pass directly or advances the fixture's clock. The record of which piece owns which cell
 * changes at once in a pass, while the pictures travel there over the following frames. That is
 * why assertions right after a pass look at cells and start positions, and those after settle() or
 * seconds() look at resting state.
 */
#include "BoardFixture.h"
#include "board/BoardSpace.h"
#include "board/DropController.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"

#include <gtest/gtest.h>
#include <set>

namespace sl::test {
namespace {

// Every piece stands in the slot its record names.
::testing::AssertionResult gridConsistent(BoardFixture& f) {
    // Empty cells pass, since only a piece can disagree with its slot. The float comparison is
    // exact because rows and columns are small whole numbers. The scan stops at the first
    // mismatch, so the message names one piece only.
    for (int r = 0; r < f.board().height(); ++r)
        for (int c = 0; c < f.board().width(); ++c)
            if (const CandyObj* piece = f.candies().CandyAt(r, c);
                piece && !(piece->candy.Position == Position{static_cast<float>(r), static_cast<float>(c)}))
                return ::testing::AssertionFailure()
                       << "piece at " << r << "," << c << " thinks it is at " << piece->candy.Position.row
                       << "," << piece->candy.Position.col;
    return ::testing::AssertionSuccess();
}

// Runs a single drop pass without advancing the clock, so a test sees the new cell assignments
// before any picture has moved. It does not go through the heartbeat, which would run further
// passes as time goes by.
void pass(BoardFixture& f) {
    f.board().drop().DropAndSpawn();
}

// The last text line is row 0, the bottom of the board. A dot here yields a cell with a piece of
// no stated kind, whereas at() returns a dot for an empty cell, so the same sign means opposite
// things in input and output.
constexpr const char* kFiveByThree = R"(
    . . .
    . . .
    . . .
    . . .
    . . .
)";

TEST(Fall, PiecesAboveAGapCloseItFromTheBottomAndNewOnesEnterAbove) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    f.build();
    // Gravity alone: debug play keeps match resolution out, so the falls counted are these.
    f.data.isPlayDebug = true;
    // Pointers are kept so that the test can tell a moved piece from a new one of the same kind.
    // Entries 1 and 3 belong to pieces destroyed below and are not used again.
    std::vector<CandyObj*> before;
    for (int r = 0; r < 5; ++r)
        before.push_back(f.candies().CandyAt(r, 1));
    f.candies().DestroyCandy(1, 1);
    f.candies().DestroyCandy(3, 1);
    pass(f);
    EXPECT_EQ(f.candies().CandyAt(0, 1), before[0]);
    // With rows 1 and 3 gone, the piece from row 2 has one gap below it and drops one cell, while
    // the piece from row 4 has two and drops to row 2. That leaves rows 3 and 4 for new pieces.
    EXPECT_EQ(f.candies().CandyAt(1, 1), before[2]);
    EXPECT_EQ(f.candies().CandyAt(2, 1), before[4]);
    EXPECT_EQ(before[2]->candy.State, CandyState::MOVING);
    EXPECT_EQ(before[2]->candy.iDropCount, 1);
    EXPECT_EQ(before[0]->candy.State, CandyState::NONE) << "the piece under the gap stays put";
    // The two new pieces are already entered at their cells; their pictures start above the board.
    ASSERT_NE(f.candies().CandyAt(3, 1), nullptr);
    ASSERT_NE(f.candies().CandyAt(4, 1), nullptr);
    // Cells are 0.76 apart and row 0 lies at height 0, so 4 * 0.76 is the centre of the top row; a
    // greater height means the picture has yet to enter.
    EXPECT_GT(f.candies().CandyAt(3, 1)->node.position.y, 4 * 0.76f);
    EXPECT_TRUE(gridConsistent(f));

    ASSERT_TRUE(f.settle());
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(f.candies().CandyAt(r, 1)->candy.State, CandyState::NONE);
    EXPECT_FLOAT_EQ(before[4]->node.position.y, 2 * 0.76f);
    // Four pieces fell in this column: two old ones and two new ones. The piece that stayed in row
    // 0 adds no landing sound.
    EXPECT_EQ(f.sounds.count("candy_fall4"), 4u);
    for (const auto& [key, gap] : f.sounds.played)
        EXPECT_EQ(gap, 500);
}

TEST(Fall, TwoEmptyTopCellsTakeTwoNewPiecesOneAndTwoCellsAboveTheBoard) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    f.build();
    f.candies().DestroyCandy(3, 2);
    f.candies().DestroyCandy(4, 2);
    pass(f);
    const CandyObj* lower = f.candies().CandyAt(3, 2);
    const CandyObj* upper = f.candies().CandyAt(4, 2);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    // Placed where row index + height - 1 lies, before the fall has moved them.
    EXPECT_FLOAT_EQ(lower->node.position.y, GetPositionByRowCol(5, 2).y);
    EXPECT_FLOAT_EQ(upper->node.position.y, GetPositionByRowCol(6, 2).y);
    EXPECT_FLOAT_EQ(lower->node.position.x, GetPositionByRowCol(0, 2).x);
}

TEST(Fall, LandingBouncesThenRests) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    f.build();
    f.candies().DestroyCandy(0, 0);
    CandyObj* falling = f.candies().CandyAt(1, 0);
    pass(f);
    ASSERT_EQ(f.candies().CandyAt(0, 0), falling);
    // A piece in mid-fall cannot be dragged, and one moving piece is enough to block skills for
    // the whole board.
    EXPECT_FALSE(falling->candy.isCanTouchMove);
    EXPECT_FALSE(f.board().isCanUseSkill(false));
    // One cell: class 1, straight style, √1 × 0.26 × 0.9 s; then the 0.25 s bounce.
    const double fall = CandyObj::DropDuration(CandyObj::kStraight, 0.76f);
    // The extra 0.02 s steps just past the landing, early enough to catch the 0.25 s bounce still
    // running. Touch comes back at this point, although the state stays MOVING until the bounce is
    // over.
    f.seconds(fall + 0.02);
    EXPECT_TRUE(falling->candy.isShake);
    EXPECT_EQ(falling->candy.State, CandyState::MOVING);
    EXPECT_FALSE(falling->IsHighShaking());
    EXPECT_TRUE(falling->candy.isCanTouchMove);
    EXPECT_FALSE(f.board().isCanUseSkill(false)) << "still moving while it bounces";
    // Together with the 0.02 s already spent, this passes the end of the 0.25 s bounce.
    f.seconds(0.26);
    EXPECT_FALSE(falling->candy.isShake);
    EXPECT_EQ(falling->candy.State, CandyState::NONE);
    EXPECT_TRUE(falling->candy.PlayMoveEndAnim);
}

TEST(Fall, AHighFallShakesHarderOnLanding) {
    BoardFixture f;
    f.pieces(". . .\n. . .\n. . .\n. . .\n. . .\n. . .\n. . .\n. . .\n. . .");
    f.build();
    // Emptying the whole column makes the lowest new piece start at row 9 and land in row 0, which
    // is 9 * 0.76 = 6.84 units, the longest fall on this board.
    for (int r = 0; r < 9; ++r)
        f.candies().DestroyCandy(r, 1);
    pass(f);
    CandyObj* bottom = f.candies().CandyAt(0, 1);
    EXPECT_TRUE(bottom->isHighFall) << "nine cells is fall class 9";
    // Fall class 9 (6.84 units): √9 × 0.234 s.
    f.seconds(CandyObj::DropDuration(CandyObj::kStraight, 6.84f) + 0.02);
    EXPECT_TRUE(bottom->IsHighShaking());
    // The cell may not move its piece while the hard shake lasts, even though the fall itself has
    // ended.
    EXPECT_FALSE(f.board().drop().isCanMove(0, 1));
    ASSERT_TRUE(f.settle());
    EXPECT_FALSE(bottom->IsHighShaking());
}

TEST(Fall, DurationsFollowTheStyleAndFallClass) {
    struct Case {
        int type;
        float d;
        double seconds;
    };
    // This is the straight-fall time for class 1, 0.234 s. Higher classes multiply it by the
    // square root of the class, so class 4 takes twice as long, not four times.
    const double step = 0.26 * 0.9;
    // Styles 2 and 4 grow in proportion to distance, with a surcharge of 1.2 for short moves: 0.5
    // * 1.05 = 0.525 gets it, 1.0748 * 1.05 does not. Styles 3 and 5 take a flat 0.1207 s whatever
    // the distance.
    for (const Case& c :
         {Case{1, 0.76f, 1 * step}, Case{1, 1.52f, std::sqrt(2.0) * step},
          Case{1, 3.4f, std::sqrt(4.0) * step}, Case{1, 4.9f, std::sqrt(6.0) * step}, Case{1, 6.5f, 3 * step},
          Case{2, 1.0748f, 1.0748 * 1.05 * 0.14 * 0.9}, Case{2, 0.5f, 0.525 * 0.14 * 0.9 * 1.2},
          Case{4, 1.52f, 1.368 * 0.18 * 0.9}, Case{4, 0.76f, 0.684 * 0.18 * 0.9 * 1.2},
          Case{5, 0.76f, 0.1207}, Case{3, 9, 0.1207}})
        EXPECT_NEAR(CandyObj::DropDuration(c.type, c.d), c.seconds, 1e-6) << c.type << " " << c.d;
    struct Class {
        float d;
        int n;
    };
    // Classes are steps of uneven width, not a count of cells, and a lower bound belongs to its
    // own class: 0.99 is still class 1, but 1 is already class 2.
    for (const Class& c : {Class{0.99f, 1}, Class{1, 2}, Class{2.9f, 3}, Class{3.4f, 4}, Class{3.9f, 5},
                           Class{4.9f, 6}, Class{5.4f, 7}, Class{6.4f, 8}, Class{6.5f, 9}})
        EXPECT_EQ(CandyObj::FallClass(c.d), c.n) << c.d;
}

TEST(Fall, AColumnWithAPieceBeingRemovedWaitsWhileItsNeighboursGoOn) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    f.build();
    // The piece under removal sits in row 2, above the gap in row 0. Even the piece in row 1,
    // which lies below it and has a free cell underneath, must wait, so the hold covers the whole
    // column.
    f.candies().CandyAt(2, 1)->candy.State = CandyState::REMOVING;
    f.candies().DestroyCandy(0, 0);
    f.candies().DestroyCandy(0, 1);
    pass(f);
    EXPECT_NE(f.at(0, 0), ".");
    EXPECT_EQ(f.at(0, 1), ".") << "the column waits for its removal";
    EXPECT_EQ(f.candies().CandyAt(1, 1)->candy.State, CandyState::NONE);
    // The removal ends: the column closes on the next pass.
    f.candies().DestroyCandy(2, 1);
    pass(f);
    EXPECT_NE(f.at(0, 1), ".");
    EXPECT_NE(f.at(4, 1), ".");
    EXPECT_TRUE(gridConsistent(f));
}

TEST(Slide, AGapUnderATopThatHoldsItsPieceIsFilledOnlyFromTheSide) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    f.top(R"(
        . . .
        . . .
        . Z .
        . . .
        . . .
    )");
    f.build();
    CandyObj* locked = f.candies().CandyAt(2, 1);
    // The gap in row 1 can be reached diagonally from row 2 on either side. Which side wins is a
    // random choice, so both pieces are accepted.
    const std::set<CandyObj*> sources{f.candies().CandyAt(2, 0), f.candies().CandyAt(2, 2)};
    f.candies().DestroyCandy(0, 1);
    f.candies().DestroyCandy(1, 1);
    pass(f);
    CandyObj* slid = f.candies().CandyAt(1, 1);
    ASSERT_NE(slid, nullptr);
    EXPECT_TRUE(sources.count(slid)) << "the piece came from the upper left or right";
    EXPECT_TRUE(slid->candy.binclinedDrop);
    EXPECT_EQ(f.at(0, 1), ".") << "one slide per pass into the gap";
    EXPECT_TRUE(gridConsistent(f));
    // Further passes fill both cells under the lock, and none of those pieces can have come
    // straight down through it.
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.candies().CandyAt(2, 1), locked) << "the locked piece never moves";
    EXPECT_NE(f.at(0, 1), ".");
    EXPECT_NE(f.at(1, 1), ".");
}

TEST(Slide, ALowerFenceHoldsItsPieceAndTheCellBelowFillsFromTheSide) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    // The four digits switch fences on the sides of a cell: the first is the upper side, the
    // second the lower and the fourth the right. Here 0100 closes the lower side of (2, 1), so its
    // piece cannot fall though nothing locks it.
    f.top(R"(
        . . .
        . . .
        . SZ1:0100 .
        . . .
        . . .
    )");
    f.build();
    CandyObj* held = f.candies().CandyAt(2, 1);
    f.candies().DestroyCandy(1, 1);
    pass(f);
    EXPECT_EQ(f.candies().CandyAt(2, 1), held);
    EXPECT_EQ(held->candy.State, CandyState::NONE);
    ASSERT_NE(f.candies().CandyAt(1, 1), nullptr);
    EXPECT_TRUE(f.candies().CandyAt(1, 1)->candy.binclinedDrop);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.candies().CandyAt(2, 1), held);
}

TEST(Slide, AFenceOnBothWaysRoundTheCornerStopsTheSlide) {
    // The gap (0, 1) sits under a lock; its upper fence walls the way over the lock. The upper left
    // source is fenced on its right and lower sides; the upper right source's lower side decides.
    struct Case {
        const char* rightSource;
        bool filled;
    };
    // A slide from the upper right can go left and then down, or down and then left. The gap's
    // upper fence closes the first way in both cases. A lower fence on the source, 0100, closes
    // the second as well; a right fence, 0001, leaves it open.
    for (const Case& c : {Case{"SZB:0100", false}, Case{"SZB:0001", true}}) {
        BoardFixture f;
        f.pieces(". . .\n. . .\n. . .");
        f.top(std::string(". . .\nSZB:0101 Z ") + c.rightSource + "\n. SZB:1000 .");
        f.build();
        f.candies().DestroyCandy(0, 1);
        // Two seconds allow many passes, so a cell that is still empty is truly cut off and not
        // merely late.
        f.seconds(2);
        EXPECT_EQ(f.at(0, 1) != ".", c.filled) << c.rightSource << "\n" << f.text();
    }
}

TEST(Slide, LeftAndRightSourcesAreChosenEvenly) {
    int fromLeft = 0;
    const int trials = 80;
    BoardFixture f;
    f.pieces(". . .\n. . .\n. . .");
    f.top(". . .\n. Z .\n. . .");
    for (int seed = 1; seed <= trials; ++seed) {
        // Reseeding before build() makes each trial repeatable, and a different seed each time
        // varies the choice of side.
        f.randoms.rules.reseed(static_cast<std::uint64_t>(seed));
        f.build();
        CandyObj* left = f.candies().CandyAt(1, 0);
        f.candies().DestroyCandy(0, 1);
        pass(f);
        fromLeft += f.candies().CandyAt(0, 1) == left;
    }
    // The accepted range is 25 to 55 out of 80. It is wide enough for ordinary random spread but
    // fails when one side is strongly preferred.
    EXPECT_GT(fromLeft, trials * 3 / 10);
    EXPECT_LT(fromLeft, trials * 7 / 10);
}

TEST(Portal, TheCellUnderAnExitIsFedFromItsEntranceNotFromAbove) {
    BoardFixture f;
    f.pieces(R"(
        A x B A
        B _ A B
        A B A A
    )");
    f.top(R"(
        I/1 . . .
        .   O/1 . .
        .   . . .
    )");
    f.build();
    CandyObj* traveller = f.candies().CandyAt(2, 0);
    pass(f);
    EXPECT_EQ(f.candies().CandyAt(1, 1), traveller);
    EXPECT_EQ(traveller->candy.State, CandyState::MOVING);
    // The picture comes out one cell above the exit.
    EXPECT_FLOAT_EQ(traveller->node.position.y, GetPositionByRowCol(2, 1).y);
    // Two effects play while one piece crosses, and both must be gone once the board has settled.
    EXPECT_EQ(f.board().effects().playingCount(), 2u);
    // Landing on a portal cell skips the bounce.
    f.seconds(CandyObj::DropDuration(CandyObj::kDoor, 0) + 0.02);
    EXPECT_EQ(traveller->candy.State, CandyState::NONE);
    EXPECT_FALSE(traveller->candy.isShake);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.candies().CandyAt(1, 1), traveller);
    EXPECT_FALSE(traveller->candy.isShake);
    EXPECT_TRUE(traveller->candy.PlayMoveEndAnim) << "set again for the next fall";
    EXPECT_NE(f.at(2, 0), ".") << "the entrance column refills";
    EXPECT_EQ(f.board().effects().playingCount(), 0u);
}

TEST(Portal, AnExitWithCellsAboveStillTakesNoRefillFromAbove) {
    BoardFixture f;
    f.pieces(R"(
        A A B
        B _ A
        A B A
    )");
    // A fence under the top row's middle cell keeps the straight fall out; only the refill could
    // reach the exit, and the exit refuses it.
    f.top(R"(
        I/1 SZB:0100 .
        .   O/1 .
        .   . .
    )");
    f.build();
    CandyObj* traveller = f.candies().CandyAt(2, 0);
    pass(f);
    EXPECT_EQ(f.candies().CandyAt(1, 1), traveller);
}

TEST(Portal, AnExitTakesOnlyFromTheEntranceOfItsOwnPair) {
    BoardFixture f;
    // The entrance of pair 2 comes first in the search; the exit of pair 1 must pass it by.
    f.pieces(R"(
        A x B C
        B _ A B
        A B A A
    )");
    // The exit of pair 2 at (0, 1) already holds a piece, so its entrance at (2, 0) has nowhere to
    // send its own. If that piece moves, pair 1 has taken it.
    f.top(R"(
        I/2 .   . I/1
        .   O/1 . .
        .   O/2 . .
    )");
    f.build();
    CandyObj* otherPair = f.candies().CandyAt(2, 0);
    CandyObj* ownPair = f.candies().CandyAt(2, 3);
    pass(f);
    EXPECT_EQ(f.candies().CandyAt(1, 1), ownPair);
    EXPECT_EQ(f.candies().CandyAt(2, 0), otherPair) << "the other pair's entrance keeps its piece";
}

TEST(Portal, AnExitInTheTopRowTakesNoRefillButItsEntrancesPiece) {
    BoardFixture f;
    f.pieces(R"(
        A _ B
        B A C
        A B A
    )");
    // An empty top-row cell would normally receive a new piece from above the board. Being an exit
    // rules that out, so the test checks for the entrance's own piece by pointer.
    f.top(R"(
        I/1 O/1 .
        .   .   .
        .   .   .
    )");
    f.build();
    CandyObj* traveller = f.candies().CandyAt(2, 0);
    pass(f);
    EXPECT_EQ(f.candies().CandyAt(2, 1), traveller);
}

TEST(Settle, DropPassWaitsWhileASpecialHoldsTheBoardOrAReshuffleRuns) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    f.build();
    f.candies().DestroyCandy(0, 0);
    // The pass is called directly here, so it is the drop pass itself that declines to move
    // anything. It still reports its end through isDropEnd.
    f.board().logic().mGameState = GameState::WAITREMOVE;
    pass(f);
    EXPECT_EQ(f.at(0, 0), ".");
    EXPECT_TRUE(f.board().drop().isDropEnd);
    f.board().logic().mGameState = GameState::NONE;
    f.board().passLevel().isRestChange = true;
    // Half a second covers about ten heartbeats, so the gap stays open because of the hold and not
    // for lack of a pass. After the release, 0.1 s is enough to fill it.
    f.seconds(0.5);
    EXPECT_EQ(f.at(0, 0), ".");
    f.board().passLevel().isRestChange = false;
    f.seconds(0.1);
    EXPECT_NE(f.at(0, 0), ".");
}

TEST(Settle, TheHeartbeatRunsOneDropPassPerTwentiethOfASecond) {
    BoardFixture f;
    f.pieces(kFiveByThree);
    f.build();
    GameLogic& logic = f.board().logic();
    int passes = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The flag is cleared before each frame, so finding it set afterwards means that a pass
        // ran in that very frame. Twenty passes in 60 frames is one pass every third frame.
        f.board().drop().isDropEnd = false;
        f.frames(1);
        passes += f.board().drop().isDropEnd;
    }
    EXPECT_EQ(passes, 20);
    EXPECT_GT(logic.checkTime, 0.9);
    // Without a level controller nothing settles.
    f.board().passLevel().present = false;
    f.board().drop().isDropEnd = false;
    // Six frames would hold two heartbeats, so a flag that stays false shows that settling is off.
    f.frames(6);
    EXPECT_FALSE(f.board().drop().isDropEnd);
}

constexpr const char* kBeltBoard = R"(
    A B A
    B A B
    _ C D
)";

TEST(Conveyor, MovesOnlyWhenItsStartHoldsAPiece) {
    BoardFixture f;
    f.pieces(kBeltBoard);
    // The number after the slash gives the role on the belt: 1 is the start, 2 the end and 0 a
    // cell between. The start at (0, 0) is empty in the pieces layer.
    f.transfer(R"(
        . . .
        . . .
        LHLR/1 LHLR/0 LHLR/2
    )");
    f.barrier(R"(
        . . .
        . . .
        . CO1 .
    )");
    f.build();
    DropController& drop = f.board().drop();
    const std::string before = f.text();
    drop.useTransfer();
    EXPECT_EQ(f.text(), before) << "an empty start cell holds the belt";
    EXPECT_EQ(f.board().grib().BeltArray.get(0, 0)->moves, 0);

    f.candies().createCandyByRowAndCol(0, 0, "E");
    CandyObj* first = f.candies().CandyAt(0, 0);
    CandyObj* last = f.candies().CandyAt(0, 2);
    // One turn changes E C D into D E C: each piece moves one cell to the right and the last one
    // returns to the start.
    drop.useTransfer();
    EXPECT_EQ(f.at(0, 0), "D") << "the end cell's piece comes round to the start";
    EXPECT_EQ(f.at(0, 1), "E");
    EXPECT_EQ(f.at(0, 2), "C");
    EXPECT_EQ(f.candies().CandyAt(0, 1), first);
    EXPECT_EQ(f.candies().CandyAt(0, 0), last);
    EXPECT_TRUE(gridConsistent(f));
    // The barrier rides along from column 1 to column 2. Its own recorded position must change
    // with its slot, or the two would disagree on the next turn.
    EXPECT_EQ(f.board().grib().BarrierArray.get(0, 1), nullptr);
    ASSERT_NE(f.board().grib().BarrierArray.get(0, 2), nullptr);
    EXPECT_EQ(f.board().grib().BarrierArray.get(0, 2)->barrier.Position, (Position{0, 2}));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(f.board().grib().BeltArray.get(0, c)->moves, 1);
    ASSERT_TRUE(f.settle());
    EXPECT_FLOAT_EQ(first->node.position.x, GetPositionByRowCol(0, 1).x);
}

// A board with a move whose bottom row is one belt running right: its end piece comes round to the
// start.
void buildRowBelt(BoardFixture& f) {
    f.pieces(R"(
        A B A
        B A B
        E C D
    )");
    f.transfer(R"(
        . . .
        . . .
        LHLR/1 LHLR/0 LHLR/2
    )");
    f.build();
}

TEST(Conveyor, RunsOnceAfterAPlayerMoveHasSettled) {
    BoardFixture f;
    buildRowBelt(f);
    DropController& drop = f.board().drop();
    f.board().logic().isUserMove = true;
    // Three frames reach one heartbeat, which consumes the move flag. Clearing it there is what
    // keeps one player move from turning the belt twice, as the count of 1 below confirms.
    f.frames(3);
    EXPECT_FALSE(f.board().logic().isUserMove);
    f.seconds(0.1);
    EXPECT_TRUE(drop.nowUserTransfer) << "input stays blocked while the after-move actions run";
    f.seconds(2);
    EXPECT_FALSE(drop.nowUserTransfer);
    EXPECT_FALSE(drop.isUserTransfer);
    EXPECT_EQ(f.at(0, 0), "D");
    EXPECT_EQ(f.at(0, 1), "E");
    EXPECT_EQ(f.board().grib().BeltArray.get(0, 0)->moves, 1);
}

TEST(Conveyor, TheFingerIsReadOnlyOnceASettleStepHasSeenTheBeltsPiecesAtRest) {
    BoardFixture f;
    buildRowBelt(f);
    f.start(20);
    GameLogic& logic = f.board().logic();
    ASSERT_TRUE(f.driver().RunToRest(2));
    ASSERT_TRUE(logic.CanSelect());
    // The belt turns: its pieces slide one cell on and may have made a line the next settle step
    // finds. A drag read before that step would start a swap the removal then swallows.
    f.board().drop().useTransfer();
    EXPECT_FALSE(logic.CanSelect());
    // Minus one means that the pieces have not come to rest yet; only the first still frame is
    // recorded.
    double restedAt = -1;
    bool readable = false;
    // The loop gives up after 120 frames, about two seconds, so a board that never becomes
    // readable fails the test instead of hanging it.
    for (int frame = 0; frame < 120 && !readable; ++frame) {
        f.frames(1);
        if (restedAt < 0 && logic.BoardStill())
            restedAt = f.clock.time();
        readable = logic.CanSelect();
    }
    ASSERT_TRUE(readable);
    EXPECT_GT(logic.checkTime, restedAt) << "a settle step ran after the pieces came to rest";
}

TEST(Pipe, FeedsItsPathIntoTheBoardOneCellAtATime) {
    BoardFixture f;
    f.pieces(R"(
        x x x x x
        x _ x A B
        x _ x B A
        x _ x A B
    )");
    // The path starts at (3, 0), turns down at (3, 1) and ends at (2, 1). Blocked cells on both
    // sides leave the pipe as the only supply for the empty column below.
    f.transfer(R"(
        JR/1 JD/0 . . .
        .    JD/2 . . .
        .    .    . . .
        .    .    . . .
    )");
    f.build();
    for (int frame = 0; frame < 600; ++frame) {
        f.frames(1);
        // Checking after every frame catches a piece whose record and slot differ only briefly
        // during a handover from pipe to board.
        ASSERT_TRUE(gridConsistent(f)) << "frame " << frame;
    }
    for (int r = 0; r < 3; ++r)
        EXPECT_NE(f.at(r, 1), ".") << r;
    EXPECT_NE(f.at(3, 0), ".") << "the pipe stays full";
    EXPECT_NE(f.at(3, 1), ".");
    EXPECT_TRUE(f.board().isCanUseSkill(true));
    // A piece that turned the corner must also have its picture lined up with the new column.
    EXPECT_FLOAT_EQ(f.candies().CandyAt(3, 1)->node.position.x, GetPositionByRowCol(3, 1).x);
}

TEST(Pipe, APathThatNeverEndsIsRefused) {
    BoardFixture f;
    f.pieces("x x x\nA B A\nB A B\nA C A");
    // The path has a start and a middle cell that points right, off the board, but no cell marked
    // 2 to end it. build() must throw before any pass can run on such a path.
    f.transfer(". JR/1 JR/0\n. . .\n. . .\n. . .");
    EXPECT_THROW(f.build(), DataError);
}

} // namespace
} // namespace sl::test
