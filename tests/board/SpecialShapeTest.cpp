// Which special a match shape makes, on which piece, and what the transformation does.
#include "SpecialHelpers.h"
#include "board/BarrierObj.h"
#include "board/BoardKinds.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

// Lays small boards from text and checks which special a matched shape turns into, on which cell,
// and what is removed and reported around it. Shape values are asked straight from
// checkSearchSkill on an unresolved board. Swap tests call start(), swap, then resolveSwap, while
// cascade tests run a single SettleStep with no swap at all, so the board itself decides the
// creation point. Both look at the pieces while they are still in the REMOVING state, before
// running on would take them away. The last test calls ChangeToSkill directly, without a match.
SkillType skillAt(BoardFixture& f, int row, int col) {
    const CandyObj* piece = f.candies().CandyAt(row, col);
    return piece ? piece->candy.skillType.get() : SkillType::NONE;
}

// The shape value of every piece of a board written as it stands, before anything is resolved.
TEST(ShapeValue, FollowsTheShapeTableAndItsPrecedence) {
    // The text lists the top row first, but row 0 is the bottom one: in "B C D B C\nA A A A A" the
    // cell (0, 2) is the middle A of the second line.
    struct Case {
        const char* name;
        const char* pieces;
        int row, col;
        SkillType value;
    };
    const Case cases[] = {
        {"five across, asked in the middle", "B C D B C\nA A A A A", 0, 2, SkillType::C_SKILL},
        {"six across", "B C D B C D\nA A A A A A", 0, 5, SkillType::C_SKILL},
        {"five down", "A\nA\nA\nA\nA", 2, 0, SkillType::C_SKILL},
        {"a T: the crossing inside the row", "A A A\nB A C\nC A B", 2, 1, SkillType::T_SKILL},
        {"a T: the crossing inside the column", "A B C\nA A A\nA C B", 1, 0, SkillType::T_SKILL},
        {"an L corner", "A B C\nA C B\nA A A", 0, 0, SkillType::L_SKILL},
        {"a four and a three crossing", "B A C D\nA A A A\nC A B C\nD B C D", 2, 1, SkillType::T_SKILL},
        {"a horizontal four makes the vertical special", "B C D B\nA A A A", 0, 1, SkillType::V_SKILL},
        {"a vertical four makes the horizontal special", "A B\nA C\nA B\nA C", 1, 0, SkillType::H_SKILL},
        {"a plain three", "B C D\nA A A", 0, 1, SkillType::NONE},
        {"a square of four", "A A\nA A", 0, 0, SkillType::NONE},
        {"an arm of an L is no corner", "A B C\nA C B\nA A A", 0, 2, SkillType::NONE},
        {"sugar-dusted pieces make no shape", "B C D B\nA_B A A A", 0, 1, SkillType::NONE},
    };
    // Each case gets its own fixture, and neither start() nor SettleStep runs, so the value is
    // read from the board exactly as laid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        written(f, c.pieces);
        EXPECT_EQ(f.board().remove().checkSearchSkill(*f.candies().CandyAt(c.row, c.col)),
                  static_cast<int>(c.value));
    }
}

TEST(ShapeValue, AMovingPieceInALineMakesNothingYet) {
    BoardFixture f;
    written(f, "B C D B\nA A A A");
    // At rest this row is a horizontal four, worth V_SKILL. Marking its right end as MOVING leaves
    // only three settled pieces beside each other, so the left end must give 0.
    f.candies().CandyAt(0, 3)->candy.State = CandyState::MOVING;
    EXPECT_EQ(f.board().remove().checkSearchSkill(*f.candies().CandyAt(0, 0)), 0);
}

// Swaps that make a shape leave the special on the swapped piece's new cell.
TEST(SpecialFromSwap, FiveCompletedInItsMiddleBecomesAColourBombThere) {
    // The A at (1, 2) drops into the gap at (0, 2) and the C goes up. Row 0 then reads A A A A A,
    // while row 1 becomes B D C C B, which matches nothing.
    BoardFixture f;
    written(f, R"(
        D E D E D
        B D A C B
        A A C A A
    )");
    // Registered before the game starts so that no report is missed. Being declared after the
    // fixture, it is destroyed first and can still unregister from a live GameLogic.
    GoalRecord goals(f);
    f.start();
    ASSERT_TRUE(f.swap(1, 2, MoveType::DOWN));
    resolveSwap(f);
    const CandyObj* bomb = f.candies().CandyAt(0, 2);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->candy.skillType, SkillType::C_SKILL);
    EXPECT_EQ(bomb->candy.Key, "G");
    EXPECT_EQ(bomb->candy.CandyType, 100);
    // Has to be read before RunToRest, as the set holds only pieces whose removal is under way.
    // The bomb's own cell (0, 2) is absent because that piece is transformed instead.
    EXPECT_EQ(removing(f), (Cells{{0, 0}, {0, 1}, {0, 3}, {0, 4}}));
    EXPECT_EQ(f.sounds.count("candy_compose_c"), 1u);
    ASSERT_TRUE(f.driver().RunToRest());
    EXPECT_EQ(f.candies().CandyAt(0, 2)->candy.skillType, SkillType::C_SKILL) << "the bomb waits to be used";
    // Four removed neighbours plus the transformed piece make five.
    EXPECT_EQ(goals.count("A"), 5) << "the bomb counts as one removed piece of its colour";
}

TEST(SpecialFromSwap, AnLWhoseCornerIsSwappedBecomesAnLSpecialOnTheCorner) {
    BoardFixture f;
    written(f, R"(
        C A D C
        D A C D
        A B A A
        D C D C
    )");
    f.start();
    // The A from (1, 0) lands on (1, 1), where it closes both the row (1, 1) to (1, 3) and the
    // column (1, 1) to (3, 1). It is the end of both lines, hence an L and not a T.
    ASSERT_TRUE(f.swap(1, 0, MoveType::RIGHT));
    resolveSwap(f);
    EXPECT_EQ(skillAt(f, 1, 1), SkillType::L_SKILL);
    EXPECT_EQ(f.at(1, 1), "A");
    EXPECT_EQ(removing(f), (Cells{{1, 2}, {1, 3}, {2, 1}, {3, 1}}));
    EXPECT_EQ(f.sounds.count("wcc"), 1u);
}

TEST(SpecialFromCascade, TheRegionsOwnOrderPicksTheCreationPoint) {
    // The cell (row, col) is the creation point. It is left out of removed, so a line of six lists
    // five cells.
    struct Case {
        const char* name;
        const char* pieces;
        int row, col;
        SkillType made;
        Cells removed;
    };
    const Case cases[] = {
        {"a T of five: on the crossing",
         "A A A\nB A C\nC A B",
         2,
         1,
         SkillType::T_SKILL,
         {{2, 0}, {2, 2}, {1, 1}, {0, 1}}},
        {"a four crossed by a three: a T, not a striped piece",
         "B A C D\nA A A A\nC A B C\nD B C D",
         2,
         1,
         SkillType::T_SKILL,
         {{2, 0}, {2, 2}, {2, 3}, {3, 1}, {1, 1}}},
        // The region grows from the A found first in the scan (bottom left); the first member with
        // a shape is the row's left end, and the bottom A, in no line of three, stays.
        {"a four reached through a spare piece",
         "C D C D\nA A A A\nA B C D",
         1,
         0,
         SkillType::V_SKILL,
         {{1, 1}, {1, 2}, {1, 3}}},
        {"six in a row: a colour bomb and five removed",
         "B C D B C D\nA A A A A A",
         0,
         0,
         SkillType::C_SKILL,
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        written(f, c.pieces);
        // One step is enough to match the written lines. More steps could finish the removals and
        // empty the set compared below.
        f.board().logic().SettleStep();
        EXPECT_EQ(skillAt(f, c.row, c.col), c.made);
        // The new special must be back at rest; left in REMOVING it would vanish with the rest of
        // its line.
        EXPECT_EQ(f.candies().CandyAt(c.row, c.col)->candy.State, CandyState::NONE);
        EXPECT_EQ(removing(f), c.removed);
    }
}

TEST(SpecialFromCascade, ACreationPointThatIsSpecialFiresFirstThenTakesTheNewKind) {
    BoardFixture f;
    // The horizontal special at the left end of a four; D beyond the four is in its row.
    written(f, "B C B C D\nA/1 A A A D");
    // Confirms that "A/1" was laid as a horizontal special; otherwise the blast checked below
    // would have no source.
    ASSERT_EQ(skillAt(f, 0, 0), SkillType::H_SKILL);
    f.board().logic().SettleStep();
    EXPECT_EQ(skillAt(f, 0, 0), SkillType::V_SKILL);
    // The D is not part of the four A, so only the old special's row blast can reach it.
    // isSkillRemove tells the two causes apart: set on the D, clear on the A at (0, 2), which the
    // match took.
    const CandyObj* end = f.candies().CandyAt(0, 4);
    EXPECT_EQ(end->candy.State, CandyState::REMOVING) << "the row blast took the D";
    EXPECT_TRUE(end->candy.isSkillRemove);
    EXPECT_FALSE(f.candies().CandyAt(0, 2)->candy.isSkillRemove) << "the line itself went by the match";
}

TEST(SpecialFromCascade, MoodCandiesBecomeSpecialsOfTheirPlainColour) {
    BoardFixture f;
    written(f, "B C D B\nA_R A_R A_R A_R");
    GoalRecord goals(f);
    f.board().logic().SettleStep();
    const CandyObj* made = f.candies().CandyAt(0, 0);
    EXPECT_EQ(made->candy.skillType, SkillType::V_SKILL);
    EXPECT_EQ(made->candy.Key, "A");
    EXPECT_EQ(made->kind->specialtype, "") << "it no longer changes colour at the end of a move";
    EXPECT_EQ(made->candy.CandyType, 1);
    EXPECT_EQ(removing(f).size(), 3u);
    // The count compares whole keys, so a piece reported as "A_R" would not add to "A".
    EXPECT_EQ(goals.count("A"), 1) << "the new special counts as removed under its plain key";
}

TEST(Transformation, LaysJamCountsOnceAndCanBeCountedAgainWhenItGoes) {
    BoardFixture f;
    // The barrier text is also top row first, so the only jam lies under the right end of the four
    // at (0, 3), while the special is made at (0, 0). Jam found there must have been laid by the
    // match.
    f.pieces("B C D B\nA A A A").spawnKeys({"DG"}).barrier(". . . .\n. . . PDB");
    f.buildAsWritten();
    GoalRecord goals(f);
    f.board().logic().SettleStep();
    const BarrierObj* jam = f.board().grib().BarrierArray.get(0, 0);
    ASSERT_NE(jam, nullptr) << "a match that touched jam covers the creation point too";
    EXPECT_EQ(jam->barrier.Key, "PDB");
    CandyObj& special = *f.candies().CandyAt(0, 0);
    // The other three A are still being removed and not yet reported, so the single report is the
    // new special's.
    EXPECT_EQ(goals.count("A"), 1);
    EXPECT_TRUE(special.isFly);
    f.seconds(0.15);
    EXPECT_FALSE(special.isFly) << "the report mark clears after 0.1 s";
    EXPECT_EQ(f.sounds.count("striped_created"), 1u);
}

TEST(Transformation, TheBonusPhaseShowsMoreAndCountsTheColourBombUnderItsOldKey) {
    BoardFixture f;
    written(f, "B C D\nA C D");
    GoalRecord goals(f);
    CandyObj& piece = *f.candies().CandyAt(0, 0);
    // The board has no line of three, so the report counted below comes from this call alone. The
    // piece already carries the key "G" afterwards, yet the goals must receive the "A" it had
    // before.
    piece.ChangeToSkill(SkillType::C_SKILL, false, true, true);
    EXPECT_EQ(piece.candy.Key, "G");
    EXPECT_EQ(piece.candy.CandyType, 100);
    EXPECT_EQ(goals.count("A"), 1);
    EXPECT_EQ(goals.count("G"), 0);
    f.seconds(0.3);
    EXPECT_EQ(f.level.LevelScore, 3000);
    EXPECT_NE(piece.node.findChild("Aura"), nullptr) << "the bomb shows its aura";
}

} // namespace
} // namespace sl::test
