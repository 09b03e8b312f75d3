// Match detection and removal on boards written with their lines ready-made: which pieces one settle
// step takes, what their removal does to their own cell and to their neighbours, and what reaches
// the goals.
#include "BoardFixture.h"
#include "board/BarrierObj.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace sl::test {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Builds the board exactly as written. The refill is DG only, and DG pieces make no line even side
// by side, so what falls in starts no new match and the final board can be written down. In the
// text the last row is row 0, the bottom one.
BoardFixture& written(BoardFixture& f, const char* pieces) {
    f.pieces(pieces).spawnKeys({"DG"});
    f.buildAsWritten();
    return f;
}

// One settle step, then the cells whose pieces it set removing.
Cells tick(BoardFixture& f) {
    // Runs the step directly without advancing the clock, so the pieces are still on their cells,
    // marked as removing, when they are collected.
    f.board().logic().SettleStep();
    Cells removing;
    for (int r = 0; r < f.board().height(); ++r)
        for (int c = 0; c < f.board().width(); ++c)
            if (const CandyObj* piece = f.candies().CandyAt(r, c);
                piece && piece->candy.State == CandyState::REMOVING)
                removing.insert({r, c});
    return removing;
}

// Gives "." for a cell without ground, the same sign the boards are written with.
std::string barrierAt(BoardFixture& f, int row, int col) {
    const BarrierObj* ground = f.board().grib().BarrierArray.get(row, col);
    return ground ? ground->barrier.Key : ".";
}

TEST(Match, AnLOfFiveTakesAllFive) {
    BoardFixture f;
    written(f, R"(
        A B C
        A C B
        A A A
    )");
    // Held by pointer from before the step, so the check follows the five pieces themselves and
    // not whatever their cells hold later.
    std::vector<CandyObj*> five = {f.candies().CandyAt(0, 0), f.candies().CandyAt(0, 1),
                                   f.candies().CandyAt(0, 2), f.candies().CandyAt(1, 0),
                                   f.candies().CandyAt(2, 0)};
    tick(f);
    // A match of five may turn one of its pieces into a special instead of removing it, so either
    // outcome is accepted.
    for (const CandyObj* piece : five)
        EXPECT_TRUE(piece->candy.State == CandyState::REMOVING || piece->candy.skillType != SkillType::NONE)
            << "no piece of the L stays as it was";
    EXPECT_EQ(f.candies().CandyAt(1, 1)->candy.State, CandyState::NONE);
}

// Each row and column of the square has only two A, one short of a line, so nothing may go even
// after the board has settled.
TEST(Match, ASquareOfFourIsNoLine) {
    BoardFixture f;
    written(f, R"(
        B C
        A A
        A A
    )");
    EXPECT_TRUE(tick(f).empty());
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.text(), "B C\nA A\nA A\n");
}

// A flea over column 2 splits the four A into two and one, and neither is a line. Over column 3 it
// leaves three together, and those three go.
TEST(Match, APieceUnderAFleaBreaksTheLine) {
    struct Case {
        const char* top;
        Cells removed;
    };
    const Case cases[] = {
        {". . . .\n. . T .", {}},
        {". . . .\n. . . T", {{0, 0}, {0, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        BoardFixture f;
        f.pieces("B C B C\nA A A A").spawnKeys({"DG"}).top(c.top);
        f.buildAsWritten();
        EXPECT_EQ(tick(f), c.removed);
    }
}

// Three A_B alone stay, but one plain A among them makes the line, in the middle or at the end.
TEST(Match, PiecesOfSpecialtypeHundredLineUpOnlyWithAnOrdinaryPiece) {
    struct Case {
        const char* row;
        Cells removed;
    };
    const Case cases[] = {
        {"A_B A_B A_B", {}},
        {"A_B A A_B", {{0, 0}, {0, 1}, {0, 2}}},
        {"A A_B A_B", {{0, 0}, {0, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        BoardFixture f;
        // The joined text is a temporary that lives until this statement ends, which is long
        // enough because the board is built inside the call. The row above has three different
        // pieces, so it adds no match.
        written(f, (std::string("B C D\n") + c.row).c_str());
        EXPECT_EQ(tick(f), c.removed);
    }
}

TEST(Match, AColourLockedNeighbourBreaksOnlyForItsOwnColour) {
    struct Case {
        const char* pieces;
        bool broken;
    };
    // The blue crate C_L (type 15) over the left end of the line.
    for (const Case& c : {Case{"C_L B D\nA A A", false}, Case{"C_L B D\nC C C", true}}) {
        SCOPED_TRACE(c.pieces);
        BoardFixture f;
        written(f, c.pieces);
        CandyObj* crate = f.candies().CandyAt(1, 0);
        // Taken while the crate is still there: after settling, the raw pointer need not stand for
        // the same piece, so the last check asks by this ref.
        const PieceRef life = crate->ref();
        tick(f);
        f.frames(2); // the removals reach their neighbours one frame on
        EXPECT_EQ(crate->candy.State == CandyState::REMOVING, c.broken);
        ASSERT_TRUE(f.settle());
        EXPECT_EQ(f.candies().Find(life) != nullptr, !c.broken) << "a whole crate falls into the gap";
    }
}

// The locked A still counts towards the line, so both ends go, but the lock takes the hit in its
// place and the piece stays where it was.
TEST(Match, ATopThatDoesNotGoWithItsPieceSavesIt) {
    BoardFixture f;
    f.pieces("B C D\nA A A").spawnKeys({"DG"}).top(". . .\n. Z .");
    f.buildAsWritten();
    CandyObj* locked = f.candies().CandyAt(0, 1);
    const PieceRef life = locked->ref();
    EXPECT_EQ(tick(f), (Cells{{0, 0}, {0, 2}}));
    EXPECT_EQ(locked->candy.State, CandyState::NONE);
    EXPECT_TRUE(locked->candy.isCanTouchMove);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.candies().Find(life), locked) << "the same piece, still on its cell";
    EXPECT_EQ(f.at(0, 1), "A");
}

// Both lines are cleared, but only the bottom one has a jam cell, at 0:1, and the jam spreads from
// there to 0:0 and 0:2. The line in row 2 shows that clearing alone lays no jam.
TEST(Match, ALineTouchingJamCoversEveryCellOfIt) {
    BoardFixture f;
    f.pieces("C C C\nD E F\nA A A").spawnKeys({"DG"}).barrier(". . .\n. . .\n. PDB .");
    f.buildAsWritten();
    ASSERT_TRUE(f.settle());
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(barrierAt(f, 0, col), "PDB") << col;
        EXPECT_EQ(barrierAt(f, 2, col), ".") << "the line far from jam lays none";
    }
}

TEST(Match, CascadesRunUntilTheBoardIsStill) {
    BoardFixture f;
    // Clearing the A row drops the three B of the middle column into a line.
    written(f, R"(
        C B D
        D B C
        A A A
        C B D
    )");
    // The keys arrive in the order of removal, so three A followed by three B prove that there
    // were two passes.
    std::vector<std::string> reported;
    f.board().logic().addRemoveObjListener(
        [&](const GameLogic::RemovedObject& removed) { reported.push_back(removed.key); });
    ASSERT_TRUE(f.settle());
    // The middle column lost its A and all three B, so it is refilled from bottom to top; the
    // other two lost one piece each. DG stands four deep here and still does not match.
    EXPECT_EQ(f.text(), "DG DG DG\n"
                        "C DG D\n"
                        "D DG C\n"
                        "C DG D\n");
    EXPECT_EQ(reported, (std::vector<std::string>{"A", "A", "A", "B", "B", "B"}));
}

TEST(Match, RemovalsReportPiecesAndTheGroundTheyBreakOnceEach) {
    BoardFixture f;
    f.pieces("B C D\nA A A").spawnKeys({"DG"}).barrier(". . .\nCO1 CO2 .");
    f.buildAsWritten();
    std::vector<std::pair<int, std::string>> reported;
    f.board().logic().addRemoveObjListener(
        [&](const GameLogic::RemovedObject& removed) { reported.emplace_back(removed.kind, removed.key); });
    ASSERT_TRUE(f.settle());
    // The cookie breaks, the double cookie loses a level.
    EXPECT_EQ(barrierAt(f, 0, 0), ".");
    EXPECT_EQ(barrierAt(f, 0, 1), "CO1");
    // The order is part of the check: the ground is reported before the pieces. The double cookie
    // is reported under the key it had when hit, CO2, although CO1 is left on the cell.
    const std::vector<std::pair<int, std::string>> expected = {{GameLogic::kGround, "CO1"},
                                                               {GameLogic::kGround, "CO2"},
                                                               {GameLogic::kPiece, "A"},
                                                               {GameLogic::kPiece, "A"},
                                                               {GameLogic::kPiece, "A"}};
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(f.sounds.count("cookie_break"), 2u);
}

// Two lines of different colours go, and each must count for its own task alone.
TEST(Match, ClearedCandiesCountForTheDaysTasksOfTheirColour) {
    BoardFixture f;
    f.pieces("B C B\nD D D\nA A A").spawnKeys({"DG"});
    f.buildAsWritten();
    // Shipped tasks 6, 5 and 7: clear red (A), green (D) and yellow (B) candies.
    f.data.setSettingsStore(f.store.get());
    // The slots 1 to 3 take the task ids 6, 5 and 7, the same ids the counts are read back with
    // below.
    f.data.SaveDBKey(DbKeys::DB_ChallengeID(1), 6);
    f.data.SaveDBKey(DbKeys::DB_ChallengeID(2), 5);
    f.data.SaveDBKey(DbKeys::DB_ChallengeID(3), 7);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.data.getChallenge("killhong", 6), 3);
    EXPECT_EQ(f.data.getChallenge("killlv", 5), 3);
    EXPECT_EQ(f.data.getChallenge("killhuang", 7), 0) << "the yellow candies were not in a line";
}

TEST(Match, AMultiLevelNeighbourIsReplacedByItsNextLevel) {
    BoardFixture f;
    written(f, "STONE2 D E\nA A A");
    std::vector<std::string> reported;
    f.board().logic().addRemoveObjListener(
        [&](const GameLogic::RemovedObject& removed) { reported.push_back(removed.key); });
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.at(1, 0), "STONE1");
    // The hit is reported once, under the old key; the STONE1 that takes its place is not
    // reported.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "STONE2"), 1);
    EXPECT_EQ(f.candies().CandyAt(1, 0)->candy.State, CandyState::NONE) << "the next level stands still";
}

TEST(Match, ACakeOnItsPlateIsCollected) {
    BoardFixture f;
    // Two cakes lie at 0:0 and 0:2, and only the first has the plate "S" on its cell. No line is
    // needed for it to go.
    f.pieces("B C D\nDG B DG").spawnKeys({"B"}).top(". . .\nS . .");
    f.buildAsWritten();
    EXPECT_EQ(tick(f), (Cells{{0, 0}})) << "only the cake on the plate";
}

TEST(Match, TheSwappedPairIsMatchedAfterOneCellOfTravel) {
    BoardFixture f;
    written(f, R"(
        D E F D
        A B A E
        F A C F
        E D A C
    )");
    f.start(20);
    // The A rises from 1:1 to 2:1, between the two A of row 2. It is followed by pointer because
    // its cell changes.
    CandyObj* moved = f.candies().CandyAt(1, 1);
    ASSERT_TRUE(f.swap(1, 1, MoveType::UP));
    EXPECT_TRUE(f.board().remove().isChange) << "the ticks leave the swap alone";
    // The drag took some frames already; the line goes once 0.76 / 4 - 0.02 s have passed.
    f.seconds(0.1);
    EXPECT_EQ(moved->candy.State, CandyState::NONE);
    // 0.76 / 4 - 0.02 is 0.17 s. The check above comes after 0.1 s and a few frames of drag, still
    // short of that; this one comes after 0.2 s, past it.
    f.seconds(0.1);
    EXPECT_EQ(moved->candy.State, CandyState::REMOVING);
    EXPECT_FALSE(f.board().remove().isChange);
    EXPECT_TRUE(f.board().remove().isJelly);
}

} // namespace
} // namespace sl::test
