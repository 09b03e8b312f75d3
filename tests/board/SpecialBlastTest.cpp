// The blast of every special kind on small boards: which cells go, in which RemoveIndex order, what
// stops a blast, jam along it, and specials that set each other off.
#include "SpecialHelpers.h"
#include "board/BarrierObj.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/SkillController.h"

#include <gtest/gtest.h>
#include <map>

namespace sl::test {
namespace {

using Order = std::map<std::pair<int, int>, float>;

// The removal delay of every piece being removed, read right after a blast.
Order order(BoardFixture& f) {
    // The map is sorted by cell, so comparing two of them checks which cells are hit and the delay
    // of each one, not the sequence in which the blast visited them. CandyAt needs no null check
    // here because removing() lists only cells that hold a piece.
    Order indices;
    for (const auto& cell : removing(f))
        indices[cell] = f.candies().CandyAt(cell.first, cell.second)->candy.RemoveIndex;
    return indices;
}

// Has no line of three, and a plain A in the centre at (2, 2), so whatever is removed from it was
// taken by the blast under test.
constexpr const char* kFiveByFive = R"(
    B C D B C
    C D B C D
    D B A C B
    B C D B C
    C D B C D
)";

TEST(LineBlast, WalksLeftThenRightCountingEachSide) {
    BoardFixture f;
    written(f, "B C A/1 D B C");
    f.board().skills().PDestroyRow(0, 2, -1, false, false, true);
    // The count starts again at 1 on each side of column 2, so neighbours at equal distance go
    // together: columns 1 and 3 first, 0 and 4 next, and 5 alone at the end.
    EXPECT_EQ(order(f), (Order{{{0, 1}, 1}, {{0, 0}, 2}, {{0, 3}, 1}, {{0, 4}, 2}, {{0, 5}, 3}}));
    EXPECT_EQ(f.candies().CandyAt(0, 2)->candy.State, CandyState::NONE)
        << "the special itself is not its target";
    for (int col : {0, 1, 3, 4, 5}) {
        const CandyObj& hit = *f.candies().CandyAt(0, col);
        EXPECT_TRUE(hit.candy.isSkillRemove);
        EXPECT_EQ(hit.removeBySkillKey, "A") << "the blast's colour as a plain key";
    }
    // The sound belongs to the blast, not to its pieces: five are hit and it plays once.
    EXPECT_EQ(f.sounds.count("line_blast"), 1u);
}

TEST(LineBlast, AColumnBlastWalksDownThenUp) {
    BoardFixture f;
    written(f, "B\nC\nA/2\nD");
    f.board().skills().PDestroyCollumn(1, 0, -1, false, false, true);
    // The special is at row 1 because row 0 is the last line written. Below it is one piece with
    // delay 1, above it two with delays 1 and 2.
    EXPECT_EQ(order(f), (Order{{{0, 0}, 1}, {{2, 0}, 1}, {{3, 0}, 2}}));
}

TEST(LineBlast, WhatStopsItAndWhatItPasses) {
    struct Case {
        const char* name;
        const char* pieces;
        int origin;
        Order hit;
    };
    // In the first case the B at column 0 stays, shielded by the stone at column 1, which itself
    // takes delay 2. In the second the end pieces are two cells from the origin yet get delay 1,
    // because the piece between was skipped.
    const Case cases[] = {
        // A stone is hit and ends its side; the other side goes on.
        {"a stone", "B STONE1 C A/1 D B", 3, {{{0, 2}, 1}, {{0, 1}, 2}, {{0, 4}, 1}, {{0, 5}, 2}}},
        // Cakes and chain pieces cannot be blasted: the walk passes them without counting.
        {"pieces a blast cannot take", "B DG A/1 bgs9 C", 2, {{{0, 0}, 1}, {{0, 4}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        written(f, c.pieces);
        f.board().skills().PDestroyRow(0, c.origin, -1, false, false, true);
        EXPECT_EQ(order(f), c.hit);
    }
}

TEST(LineBlast, ProtectedAndBusyPiecesAreLeft) {
    BoardFixture f;
    written(f, "B C A/1 D B");
    // One neighbour is protected and the other is already in state REMOVE. Neither stops the walk
    // nor uses up a count, so the pieces at columns 0 and 4 get delay 1 rather than 2.
    f.candies().CandyAt(0, 1)->candy.isProtect = true;
    f.candies().CandyAt(0, 3)->candy.State = CandyState::REMOVE;
    f.board().skills().PDestroyRow(0, 2, -1, false, false, true);
    EXPECT_EQ(order(f), (Order{{{0, 0}, 1}, {{0, 4}, 1}}));
    EXPECT_FALSE(f.board().skills().CheckRemove(0, 1));
}

TEST(LineBlast, ABoosterAimedAtAPlainPieceTakesItFirst) {
    BoardFixture f;
    written(f, "B C D");
    // The origin holds a plain B C D piece, not a special, so the blast takes it as well, with
    // delay 0, ahead of its neighbours. With a special at the origin the same call leaves the
    // origin alone.
    f.board().skills().PDestroyRow(0, 1, -1, false, false, false);
    EXPECT_EQ(order(f), (Order{{{0, 1}, 0}, {{0, 0}, 1}, {{0, 2}, 1}}));
}

TEST(Rays, GoAlongTheFourDiagonalsByDistanceAndPassStones) {
    BoardFixture f;
    written(f, R"(
        B C D B C
        C STONE1 B C D
        D B A/4 C B
        B C D B C
        C D B C D
    )");
    f.board().skills().PDestroyT(2, 2, -1, false);
    // The delay is the number of diagonal steps from (2, 2). The stone at (3, 1) takes delay 1 and
    // the ray still reaches (4, 0) behind it, where a line blast would have ended.
    EXPECT_EQ(order(f), (Order{{{1, 1}, 1},
                               {{0, 0}, 2},
                               {{3, 1}, 1},
                               {{4, 0}, 2},
                               {{1, 3}, 1},
                               {{0, 4}, 2},
                               {{3, 3}, 1},
                               {{4, 4}, 2}}));
    EXPECT_EQ(f.candies().CandyAt(3, 1)->candy.Key, "STONE1");
}

TEST(Explosion, TakesTheEightAroundAndOnlyShakesTheRingBeyond) {
    BoardFixture f;
    written(f, kFiveByFive);
    f.board().skills().PDestroyL(2, 2, -1, false);
    // The eight cells around (2, 2). The centre is left out although it holds a plain piece: this
    // blast does not take its own origin.
    Cells inner;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            if (r != 2 || c != 2)
                inner.insert({r, c});
    EXPECT_EQ(removing(f), inner);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (r == 0 || c == 0 || r == 4 || c == 4) {
                // The outer ring is marked MOVING while it shakes, so those sixteen pieces are
                // busy but not on their way out.
                EXPECT_EQ(f.candies().CandyAt(r, c)->candy.State, CandyState::MOVING) << r << "," << c;
            }
    // The corner (4, 4) lies up and to the right of the blast, so being pushed away shows as a
    // larger x. The home position is kept to prove that the piece comes back to exactly the same
    // place once the shake is over, 0.55 s after the blast.
    const Vec3 home = f.candies().CandyAt(4, 4)->node.position;
    f.seconds(0.25);
    EXPECT_GT(f.candies().CandyAt(4, 4)->node.position.x, home.x) << "pushed away from the blast";
    f.seconds(0.3);
    EXPECT_EQ(f.candies().CandyAt(4, 4)->candy.State, CandyState::NONE);
    EXPECT_FLOAT_EQ(f.candies().CandyAt(4, 4)->node.position.x, home.x);
}

TEST(Explosion, AStoneEndsItsRowOfTheSquare) {
    BoardFixture f;
    written(f, R"(
        B C D
        C A/3 B
        STONE1 B C
    )");
    f.board().skills().PDestroyL(1, 1, -1, false);
    // The bottom row is walked from the left: the stone at (0, 0) is hit and ends it, so (0, 1)
    // and (0, 2) stay. The other two rows of the square are not affected.
    EXPECT_EQ(removing(f), (Cells{{0, 0}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST(SmallPatterns, DiagonalAndOrthogonalNeighboursInScanOrder) {
    BoardFixture f;
    written(f, "B C D\nC A/1 B\nD B C");
    f.board().skills().PDestroySmallX(1, 1, -1, false);
    // The delays run on from 1 to 4 although the four cells are equally far away. They follow the
    // scan, column by column from the left and upwards within a column; the cross of neighbours
    // below is counted the same way.
    EXPECT_EQ(order(f), (Order{{{0, 0}, 1}, {{2, 0}, 2}, {{0, 2}, 3}, {{2, 2}, 4}}));
    // A second board, because the corners of the first are already being removed.
    BoardFixture g;
    written(g, "B C D\nC A/1 B\nD B C");
    g.board().skills().PDestroyCL(1, 1, -1, false);
    EXPECT_EQ(order(g), (Order{{{1, 0}, 1}, {{0, 1}, 2}, {{2, 1}, 3}, {{1, 2}, 4}}));
    EXPECT_EQ(g.level.LevelScore, 0) << "the cross of neighbours pays nothing";
}

TEST(ThreeLines, HoldInputWhileTheOverlayGrowsAndKeepTheCentreInside) {
    BoardFixture f;
    written(f, "B C D B\nC D B C\nD B C D\nB C D B");
    SkillController& skills = f.board().skills();
    // The centre is asked for on row 0, where a band of three rows would hang over the edge, so
    // the rows taken are 0 to 2 around row 1.
    skills.PDestroy3H(0, 1, 1, false);
    // The state is set by the call itself and released when the lines fire, somewhere between 0.5
    // s and 0.65 s.
    EXPECT_EQ(f.board().logic().mGameState, GameState::WAITREMOVE);
    f.seconds(0.5);
    EXPECT_TRUE(removing(f).empty()) << "the lines wait for the overlay";
    f.seconds(0.15);
    EXPECT_EQ(f.board().logic().mGameState, GameState::NONE);
    Cells rows;
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c < 4; ++c)
            rows.insert({r, c});
    EXPECT_EQ(removing(f), rows) << "a centre on the bottom row moves up one";
    // The centre is held between 1 and size - 2, which for a size of 4 leaves 1 and 2. A centre
    // already inside is returned unchanged.
    EXPECT_EQ(SkillController::CentreInside(3, 4), 2);
    EXPECT_EQ(SkillController::CentreInside(0, 4), 1);
    EXPECT_EQ(SkillController::CentreInside(2, 4), 2);
}

TEST(Jam, FollowsALineBlastUntilACellThatCannotTakeIt) {
    BoardFixture f;
    // Set up by hand instead of through written(), which has no place for the ground layer. The
    // only jam lies under the special at column 2.
    f.pieces("B C A/1 D C_L B").spawnKeys({"DG"}).barrier(". . PDB . . .");
    f.buildAsWritten();
    f.candies().CandyAt(0, 2)->Destroy();
    ASSERT_TRUE(f.settle());
    // Draws the row as text, J for jam. Columns 0, 1 and 3 got it from the blast; 4 is the crate
    // and 5 lies behind it. A cell without ground gives a null pointer and counts as no jam.
    std::string jam;
    for (int c = 0; c < 6; ++c) {
        const BarrierObj* ground = f.board().grib().BarrierArray.get(0, c);
        jam += ground && ground->barrier.Key == "PDB" ? 'J' : '.';
    }
    EXPECT_EQ(jam, "JJJJ..") << "the crate takes no jam and stops it on its side";
}

TEST(Chain, ALineBlastSetsOffTheSpecialsItTakes) {
    BoardFixture f;
    written(f, R"(
        B C D B
        C D B C
        A/1 B C A/2
    )");
    // Must exist before the special is destroyed, since it records only reports made after it was
    // registered.
    GoalRecord goals(f);
    f.candies().CandyAt(0, 0)->Destroy();
    ASSERT_TRUE(f.settle());
    // The row blast from (0, 0) reaches the vertical special at (0, 3), which adds (1, 3) and (2,
    // 3) above it.
    EXPECT_EQ(goals.cells(), (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}));
}

TEST(Chain, AColourBombCaughtInARowBlastTakesThatColour) {
    BoardFixture f;
    written(f, R"(
        A D A C
        C B D B
        A/1 C A/7 B
    )");
    GoalRecord goals(f);
    f.candies().CandyAt(0, 0)->Destroy();
    f.frames(2);
    EXPECT_EQ(f.candies().CandyAt(0, 2)->candy.CandyType, 1) << "the bomb took the red of the blast";
    ASSERT_TRUE(f.settle(10));
    // The row, then every red piece (two of them fallen meanwhile), then the bomb.
    EXPECT_EQ(goals.count("A"), 3);
    EXPECT_EQ(goals.count("G"), 1);
    EXPECT_EQ(goals.count("B"), 1);
    EXPECT_EQ(goals.count("C"), 1);
    EXPECT_EQ(goals.count("D"), 0);
}

TEST(SquareSpecial, ShakesForASecondThenTakesItsFourNeighbours) {
    BoardFixture f;
    written(f, "B C D\nC A B\nD B C");
    CandyObj& square = *f.candies().CandyAt(1, 1);
    square.ChangeToSkill(SkillType::F_SKILL, false, false, false);
    EXPECT_EQ(square.candy.State, CandyState::WAITREMOVE);
    f.seconds(0.9);
    EXPECT_TRUE(removing(f).empty());
    // Registered after the change, so it holds only what the blast reports. The four corner pieces
    // must not appear in it.
    GoalRecord goals(f);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(goals.cells(), (Cells{{1, 1}, {0, 1}, {1, 0}, {1, 2}, {2, 1}}));
    EXPECT_EQ(f.sounds.count("skill_x"), 1u);
}

} // namespace
} // namespace sl::test
