// Tops over the pieces: what a hit on the cell, next to it or by a blast does to cages, locks,
// fleas and chained tops, how long they stay, what their piece may do meanwhile and what reaches
// the goals.
#include "BlockerHelpers.h"
#include "SpecialHelpers.h"
#include "board/SkillController.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

TEST(Cage, LosesALevelPerNeighbouringHitAndItsPieceMatchesOnlyOnceItIsGone) {
    BoardFixture f;
    // The column of B over the cage is a line, and its refill makes the same line once more.
    f.pieces(R"(
        C B D
        D B C
        C B D
        A A A
    )")
        .spawnKeys({"DG"})
        .top(". . .\n. . .\n. . .\n. X2 .");
    f.data.bRemindSwitch = false;
    f.data.level2 = {"B", "B", "B"};
    f.buildAsWritten();
    Reports reports(f);
    CandyObj* caged = f.candies().CandyAt(0, 1);
    const PieceRef life = caged->ref();

    bool matchedUnderCage = false;
    auto watch = [&](const char* until) {
        return [&, until] {
            if (topAt(f, 0, 1) != "." && f.candies().Find(life) != caged)
                matchedUnderCage = true;
            return topAt(f, 0, 1) == until;
        };
    };
    ASSERT_TRUE(runUntil(f, watch("X1"), 3)) << "the first line next to it lowers the cage";
    EXPECT_EQ(reports.count(GameLogic::kTop), 0) << "a lowered cage is still on the board";
    ASSERT_TRUE(runUntil(f, watch("."), 5)) << "the refill's line opens it";
    EXPECT_FALSE(matchedUnderCage) << "the row of A waits for the cage";
    EXPECT_EQ(reports.count(GameLogic::kTop, "X1"), 1);
    ASSERT_TRUE(runUntil(
        f, [&] { return f.candies().Find(life) == nullptr; }, 3))
        << "with the cage gone the row of A is a line";
    EXPECT_EQ(reports.count(GameLogic::kPiece, "A"), 3);
}

TEST(Cage, TwoNeighboursGoneInOnePassLowerItOnlyOnce) {
    BoardFixture f;
    // Both columns beside the cage go in the same pass.
    f.pieces("B C D\nB A D\nB C D").spawnKeys({"DG"}).top(". . .\n. X2 .\n. . .");
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    ASSERT_TRUE(runUntil(
        f, [&] { return topAt(f, 1, 1) != "X2"; }, 2));
    ASSERT_TRUE(f.settle());
    f.seconds(1);
    EXPECT_EQ(topAt(f, 1, 1), "X1");
    EXPECT_EQ(f.at(1, 1), "A");
}

TEST(Cage, ABlastOnItsPieceHitsTheTopInsteadAndThePieceStays) {
    struct Case {
        const char* top;
        const char* soon;  // at once
        const char* later; // a second on
    };
    const Case cases[] = {
        {"X2", "X1", "X1"}, {"X1", "X1", "."}, // the cage opens, then goes
        {"T", "T", "."},                       // the flea plays its removal
        {"Z", "Z", "."},    {"T2", "T2", "T"}, // split: a small flea stays on the cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        BoardFixture f;
        f.pieces("DG DG DG\nA B DG").spawnKeys({"DG"}).top(std::string(". . .\n. ") + c.top + " .");
        f.data.bRemindSwitch = false;
        f.buildAsWritten();
        const PieceRef life = f.candies().CandyAt(0, 1)->ref();
        f.board().skills().PDestroyRow(0, 0, -1, false, false, false);
        f.frames(2);
        EXPECT_EQ(topAt(f, 0, 1), c.soon);
        f.seconds(1.1);
        EXPECT_EQ(topAt(f, 0, 1), c.later);
        EXPECT_NE(f.candies().Find(life), nullptr) << "the piece under the top survives the blast";
    }
}

TEST(Cage, KeepsTheBoardBusyWhileItOpens) {
    BoardFixture f;
    f.pieces("C B D\nA A A").spawnKeys({"DG"}).top(". X1 .\n. . .");
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    ASSERT_TRUE(runUntil(
        f, [&] { return f.board().tops().TopAt(1, 1)->isRemove; }, 1));
    f.seconds(0.5);
    EXPECT_FALSE(f.board().isCanUseSkill(true)) << "its piece may line up once it has gone";
    ASSERT_TRUE(runUntil(
        f, [&] { return topAt(f, 1, 1) == "."; }, 1));
    EXPECT_TRUE(f.settle());
}

TEST(Lock, BreaksOnlyWhenItsOwnPieceGoesAndLeavesASecondLater) {
    struct Case {
        const char* name;
        const char* pieces;
        bool broken;
    };
    const Case cases[] = {
        {"its piece in a line", "B C D\nA A A", true},
        // A lock takes no hit from next door ("isground" is not "Y").
        {"a line beside it", "A A A\nC B D", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        f.pieces(c.pieces).spawnKeys({"DG"}).top(". . .\n. Z .");
        f.data.bRemindSwitch = false;
        f.buildAsWritten();
        Reports reports(f);
        const PieceRef life = f.candies().CandyAt(0, 1)->ref();
        f.seconds(0.5);
        EXPECT_EQ(topAt(f, 0, 1), "Z") << "a broken lock stays a second";
        f.seconds(1);
        EXPECT_EQ(topAt(f, 0, 1), c.broken ? "." : "Z");
        EXPECT_EQ(reports.count(GameLogic::kTop, "Z"), c.broken ? 1 : 0);
        EXPECT_NE(f.candies().Find(life), nullptr) << "the locked piece survives its line";
    }
}

TEST(ChainedTop, EachBlastPassingItTakesOneRingAndANeighbourOnlyTheLast) {
    BoardFixture f;
    f.pieces("C D C\nA bgs9 B").spawnKeys({"DG"}).top(". . .\n. bgdj3 .");
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    Reports reports(f);
    SkillController& skills = f.board().skills();
    for (const char* after : {"bgdj2", "bgdj1", "."}) {
        SCOPED_TRACE(after);
        // A booster aimed at the piece beside the chain: the blast cannot take the chain piece.
        skills.PDestroyRow(0, 0, -1, false, false, false);
        EXPECT_EQ(topAt(f, 0, 1), after);
        ASSERT_TRUE(f.settle());
    }
    EXPECT_EQ(reports.count(GameLogic::kTop, "bgdj1"), 1);
    EXPECT_EQ(f.at(0, 1), "bgs9") << "the chain piece itself stays";

    struct Case {
        const char* top;
        const char* after;
    };
    for (const Case& c : {Case{"bgdj1", "."}, Case{"bgdj2", "bgdj2"}}) {
        SCOPED_TRACE(c.top);
        BoardFixture g;
        g.pieces("A A A\nC bgs9 D").spawnKeys({"DG"}).top(std::string(". . .\n. ") + c.top + " .");
        g.data.bRemindSwitch = false;
        g.buildAsWritten();
        ASSERT_TRUE(g.settle());
        EXPECT_EQ(topAt(g, 0, 1), c.after);
    }
}

TEST(Flea, ALineBesideItTakesItAndItsPieceJoinsLinesAfterwards) {
    BoardFixture f;
    f.pieces("C B D\nB C B\nA A A").spawnKeys({"DG"}).top(". . .\n. T .\n. . .");
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    Reports reports(f);
    const PieceRef life = f.candies().CandyAt(1, 1)->ref();
    f.frames(3);
    EXPECT_EQ(topAt(f, 1, 1), "T") << "the flea plays its removal on its cell";
    EXPECT_EQ(f.sounds.count("flea_jump_to_remove"), 1u);
    ASSERT_TRUE(runUntil(
        f, [&] { return topAt(f, 1, 1) == "."; }, 2));
    EXPECT_EQ(reports.count(GameLogic::kTop, "T"), 1);
    // The C under it falls into the row of A's gap and, with the flea gone, lines up nothing yet,
    // but it is a piece like any other again.
    ASSERT_TRUE(f.settle());
    const CandyObj* freed = f.candies().Find(life);
    ASSERT_NE(freed, nullptr);
    EXPECT_EQ(freed->candy.Key, "C");
}

TEST(Flea, ABigFleaSplitsIntoOneOnItsCellAndOneOnAFreeNeighbour) {
    BoardFixture f;
    // Beside the big flea only (0, 1) holds a colour piece; the line above it takes the hit.
    f.pieces("A A A\nDG C DG\nC B D").spawnKeys({"DG"}).top(". . .\n. T2 .\n. . .");
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    Reports reports(f);
    ASSERT_TRUE(runUntil(
        f, [&] { return topAt(f, 1, 1) == "T"; }, 2));
    EXPECT_EQ(reports.count(GameLogic::kTop, "T2"), 1);
    ASSERT_EQ(topAt(f, 0, 1), "T");
    EXPECT_TRUE(f.board().tops().TopAt(0, 1)->noJump && f.board().tops().TopAt(1, 1)->noJump)
        << "new fleas sit out the next jump";
    ASSERT_TRUE(runUntil(
        f, [&] { return !f.board().tops().TopAt(0, 1)->isJump; }, 1))
        << "the second flea lands";
}

} // namespace
} // namespace sl::test
