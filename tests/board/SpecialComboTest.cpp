// Two specials, or a colour bomb and a piece, swapped together.
#include "SpecialHelpers.h"
#include "board/RemoveControlle.h"
#include "board/SkillCombo.h"
#include "data/DbKeys.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

using K = SkillType;

TEST(ComboTable, EveryRowInTheGamesOrder) {
    struct Row {
        K a, b;
        SkillCombo made;
    };
    // Pairs with a colour bomb come first: it combines with any partner listed, and with F, X_5 or
    // a plain piece it stays a simple colour bomb. Otherwise the mix of kinds decides, in either
    // order: H or V with T gives Meter, while with L the line's own direction picks H3 or V3. F
    // and X_5 make nothing without a colour bomb.
    const Row rows[] = {
        {K::C_SKILL, K::C_SKILL, SkillCombo::DoubleColourBomb},
        {K::C_SKILL, K::T_SKILL, SkillCombo::ColourBombT},
        {K::T_SKILL, K::C_SKILL, SkillCombo::ColourBombT},
        {K::C_SKILL, K::L_SKILL, SkillCombo::ColourBombL},
        {K::L_SKILL, K::C_SKILL, SkillCombo::ColourBombL},
        {K::C_SKILL, K::H_SKILL, SkillCombo::ColourBombLine},
        {K::V_SKILL, K::C_SKILL, SkillCombo::ColourBombLine},
        {K::C_SKILL, K::NONE, SkillCombo::ColourBomb},
        {K::NONE, K::C_SKILL, SkillCombo::ColourBomb},
        {K::C_SKILL, K::F_SKILL, SkillCombo::ColourBomb},
        {K::C_SKILL, K::X_5_SKILL, SkillCombo::ColourBomb},
        {K::H_SKILL, K::H_SKILL, SkillCombo::Cross},
        {K::H_SKILL, K::V_SKILL, SkillCombo::Cross},
        {K::V_SKILL, K::V_SKILL, SkillCombo::Cross},
        {K::T_SKILL, K::T_SKILL, SkillCombo::CrossH3},
        {K::L_SKILL, K::L_SKILL, SkillCombo::CrossH3},
        {K::T_SKILL, K::L_SKILL, SkillCombo::CrossH3},
        {K::L_SKILL, K::T_SKILL, SkillCombo::CrossH3},
        {K::H_SKILL, K::T_SKILL, SkillCombo::Meter},
        {K::T_SKILL, K::V_SKILL, SkillCombo::Meter},
        {K::H_SKILL, K::L_SKILL, SkillCombo::H3},
        {K::L_SKILL, K::H_SKILL, SkillCombo::H3},
        {K::V_SKILL, K::L_SKILL, SkillCombo::V3},
        {K::L_SKILL, K::V_SKILL, SkillCombo::V3},
        {K::F_SKILL, K::F_SKILL, SkillCombo::None},
        {K::X_5_SKILL, K::X_5_SKILL, SkillCombo::None},
        {K::H_SKILL, K::F_SKILL, SkillCombo::None},
        {K::H_SKILL, K::NONE, SkillCombo::None},
        {K::NONE, K::L_SKILL, SkillCombo::None},
        {K::NONE, K::NONE, SkillCombo::None},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SkillComboOf(row.a, row.b), row.made)
            << static_cast<int>(row.a) << " + " << static_cast<int>(row.b);
    // The combination is then turned into the skill kind that is fired; None must map to NONE so
    // that nothing goes off.
    EXPECT_EQ(SkillOf(SkillCombo::H3), K::H3_SKILL);
    EXPECT_EQ(SkillOf(SkillCombo::ColourBombLine), K::RANDOM_C_H_V_SKILL);
    EXPECT_EQ(SkillOf(SkillCombo::None), K::NONE);
}

// A 5 x 5 board without lines; the swap is always the top row's second piece dragged right, so the
// pointer fires from (4, 2) and the partner stands at (4, 1). Nothing falls into either cell but
// cakes, which no blast takes, so every piece is reported on the cell it stood on.
std::string board(const std::string& pointer, const std::string& partner) {
    // The top line is row 4, with the pointer at column 1 and the partner at column 2 until the
    // swap exchanges them. The four rows below are fixed, so tests can count a colour by hand:
    // with no C in the top pair there are eight of them.
    return "B " + pointer + " " + partner + " B C\n" + R"(
        C D B C D
        D B C D B
        B C D B C
        C D B C D
    )";
}

// Both ends are included, and the width is fixed at the five columns of board().
Cells rowsOf(int from, int to) {
    Cells cells;
    for (int r = from; r <= to; ++r)
        for (int c = 0; c < 5; ++c)
            cells.insert({r, c});
    return cells;
}

Cells columnsOf(int from, int to) {
    Cells cells;
    for (int c = from; c <= to; ++c)
        for (int r = 0; r < 5; ++r)
            cells.insert({r, c});
    return cells;
}

// Takes the first set by value, so the caller's set is untouched. A cell in both sets is kept
// once: a row and a column of five join to 9 cells, not 10.
Cells join(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(Combo, TwoSpecialsMakeTheTablesBlastFromThePointersNewCell) {
    struct Case {
        const char* name;
        const char* pointer;
        const char* partner;
        Cells taken;
    };
    // Row 4, column 2 and the two diagonals that lead down from (4, 2). The upward diagonals would
    // leave the board, so 13 cells remain of the eight directions.
    const Cells meter = join(join(rowsOf(4, 4), columnsOf(2, 2)), Cells{{3, 1}, {2, 0}, {3, 3}, {2, 4}});
    // The blast starts at (4, 2). Bands of three rows cannot be centred on the top row, so their
    // centre moves to row 3 and they cover rows 2 to 4; columns 1 to 3 fit around column 2 as they
    // are.
    const Case cases[] = {
        {"H + V: its row and its column", "C/1", "D/2", join(rowsOf(4, 4), columnsOf(2, 2))},
        {"V + V: the same cross", "C/2", "D/2", join(rowsOf(4, 4), columnsOf(2, 2))},
        {"T + L: three rows and three columns", "C/4", "D/3", join(rowsOf(2, 4), columnsOf(1, 3))},
        {"L + L: the same", "C/3", "D/3", join(rowsOf(2, 4), columnsOf(1, 3))},
        {"H + T: eight directions", "C/1", "D/4", meter},
        {"H + L: three rows, the centre moved inside", "C/1", "D/3", rowsOf(2, 4)},
        {"L + V: three columns", "C/3", "D/2", columnsOf(1, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        written(f, board(c.pointer, c.partner));
        GoalRecord goals(f);
        f.start();
        ASSERT_TRUE(f.swap(4, 1, MoveType::RIGHT));
        EXPECT_EQ(f.level.iNowMove, 19) << "a combination is a move";
        ASSERT_TRUE(f.driver().RunToRest());
        EXPECT_EQ(goals.cells(), c.taken);
        // The set of cells would hide a piece reported twice; the list behind it would not, so
        // equal sizes prove there are no duplicates.
        EXPECT_EQ(goals.pieces.size(), c.taken.size()) << "each piece goes once";
    }
}

TEST(Combo, ThePartnerOfTwoSpecialsGoesWithoutGoingOff) {
    BoardFixture f;
    // The partner is a vertical special: had it gone off, column 1 would be gone too.
    written(f, board("C/1", "D/2"));
    GoalRecord goals(f);
    f.start();
    ASSERT_TRUE(f.swap(4, 1, MoveType::RIGHT));
    ASSERT_TRUE(f.driver().RunToRest());
    // The cell (2, 1) is in the partner's column but outside the cross of row 4 and column 2, so
    // only the partner's own blast could have taken it.
    EXPECT_EQ(goals.cells().count({2, 1}), 0u);
    EXPECT_EQ(f.sounds.count("line_blast"), 2u) << "one row and one column";
}

TEST(Combo, ASpecialWithAPlainPieceThatMakesNoLineIsRefused) {
    BoardFixture f;
    written(f, board("C/1", "D"));
    f.start();
    EXPECT_FALSE(f.swap(4, 1, MoveType::RIGHT));
    ASSERT_TRUE(f.driver().RunToRest());
    // A refused swap costs nothing: the move count is still the starting 20, and once at rest both
    // pieces are back where they stood, the special with its kind intact.
    EXPECT_EQ(f.level.iNowMove, 20);
    EXPECT_EQ(f.candies().CandyAt(4, 1)->candy.skillType, SkillType::H_SKILL);
    EXPECT_EQ(f.at(4, 2), "D");
}

TEST(Combo, TwoColourBombsClearEverythingInRingsAndCaughtSpecialsStayQuiet) {
    BoardFixture f;
    std::string pieces = board("A/7", "A/7");
    // The last C in the text is the piece at (0, 3). It becomes a special that the clearing must
    // take without setting it off.
    pieces.replace(pieces.rfind('C'), 1, "B/3"); // an L special on the bottom row
    written(f, pieces);
    GoalRecord goals(f);
    f.start();
    ASSERT_TRUE(f.swap(4, 1, MoveType::RIGHT));
    EXPECT_EQ(f.sounds.count("skill_c_big"), 1u);
    f.seconds(3.0);
    EXPECT_TRUE(goals.pieces.empty()) << "nothing goes while the double bomb's effect plays";
    ASSERT_TRUE(f.driver().RunToRest());
    EXPECT_EQ(goals.cells(), rowsOf(0, 4));
    // Together with the full set of cells this shows that each of the 25 pieces is reported one
    // time, the two bombs among them under the key G.
    EXPECT_EQ(goals.pieces.size(), 25u);
    EXPECT_EQ(goals.count("G"), 2);
    EXPECT_EQ(f.sounds.count("wrapped_explosion"), 0u) << "the L special was taken without going off";
    EXPECT_EQ(f.sounds.count("wonderful"), 1u);
    // 25 pieces less the double bomb, 20 each and once more through the ring bubbles.
    EXPECT_EQ(f.level.LevelScore, 24 * 20 * 2);
}

TEST(Combo, AColourBombWithALineSpecialStripesEveryPieceOfThatColour) {
    BoardFixture f;
    written(f, board("A/7", "C/1"));
    GoalRecord goals(f);
    f.start();
    ASSERT_TRUE(f.swap(4, 1, MoveType::RIGHT));
    // The partner is now at (4, 1), the cell the bomb was dragged from.
    EXPECT_EQ(f.candies().CandyAt(4, 1)->candy.isChangeC, true) << "the partner is kept out of lines";
    // After the balls (1.6 s, then 0.5 s and 0.08 s per ring) and before the removal (1.2 s later).
    f.seconds(1.6 + 0.5 + 0.08 * 4 + 0.05);
    int blue = 0;
    f.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        // CandyType 3 is the colour of the C pieces. Pieces already on their way out are skipped,
        // so only those waiting with their new stripe are counted.
        if (piece.candy.CandyType != 3 || piece.candy.State == CandyState::REMOVING)
            return;
        ++blue;
        // Either direction is accepted, so the test does not depend on which one a piece was
        // given.
        EXPECT_TRUE(piece.candy.skillType == SkillType::H_SKILL ||
                    piece.candy.skillType == SkillType::V_SKILL);
        EXPECT_TRUE(piece.candy.isSelectC);
    });
    // Two in the top row, the partner being one of them, then 2, 1, 2 and 2 in the rows below.
    EXPECT_EQ(blue, 9);
    ASSERT_TRUE(f.driver().RunToRest());
    EXPECT_EQ(goals.count("C"), 9) << "every striped piece went";
    EXPECT_EQ(goals.count("G"), 1);
}

TEST(Combo, AColourBombWithAPlainPieceTakesThatColourAndItselfLast) {
    BoardFixture f;
    written(f, board("A/7", "C"));
    f.start();
    ASSERT_TRUE(f.swap(4, 1, MoveType::RIGHT)) << "accepted without a line";
    EXPECT_EQ(f.sounds.count("skill_c_match"), 1u);
    // Collected right after the swap, before anything falls, because the later comparison is by
    // cell. The state check keeps the bomb out, which is already being removed; it is added by
    // hand below.
    Cells blue;
    f.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        if (piece.candy.CandyType == 3 && piece.candy.State != CandyState::REMOVING)
            blue.insert({piece.candy.Position.r(), piece.candy.Position.c()});
    });
    ASSERT_EQ(blue.size(), 9u);
    // 1.6 s until the balls are done and 1.2 s until the removal, plus 0.02 s so the step that
    // starts it has surely run. Waiting much longer would miss the REMOVING state.
    f.seconds(1.6 + 1.2 + 0.02);
    Cells expected = blue;
    expected.insert({4, 2}); // the bomb, removing since the swap
    EXPECT_EQ(removing(f), expected);
    ASSERT_TRUE(f.driver().RunToRest());
    // The bomb's cell is on the top row, so once the bomb has gone it can only be filled by a new
    // cake.
    EXPECT_EQ(f.candies().CandyAt(4, 2)->candy.Key, "DG") << "the bomb went too";
}

// The day's tasks in the three slots: use colour bombs (task 13), make them (14), fire combined
// specials (12).
void withTasks(BoardFixture& f) {
    // The store stays with the fixture; the game data gets a plain pointer to it. It is set before
    // the three keys are saved, and callers do all this before the play that is to be counted.
    f.data.setSettingsStore(f.store.get());
    f.data.SaveDBKey(DbKeys::DB_ChallengeID(1), 13);
    f.data.SaveDBKey(DbKeys::DB_ChallengeID(2), 14);
    f.data.SaveDBKey(DbKeys::DB_ChallengeID(3), 12);
}

TEST(Combo, CountsTheDaysTasksOnce) {
    struct Case {
        const char* name;
        const char* pointer;
        const char* partner;
        int usecai, skill;
    };
    // A pair of colour bombs uses up two, hence 2. Combinations with a colour bomb leave the
    // counter for combined specials at 0, and a combination of two line specials leaves the colour
    // bomb counter at 0.
    const Case cases[] = {
        {"a colour bomb used", "A/7", "C", 1, 0},
        {"two colour bombs count twice", "A/7", "A/7", 2, 0},
        {"a combined special", "C/1", "D/2", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        written(f, board(c.pointer, c.partner));
        withTasks(f);
        f.start();
        ASSERT_TRUE(f.swap(4, 1, MoveType::RIGHT));
        ASSERT_TRUE(f.driver().RunToRest());
        // Read at rest, when the whole move is over, so an event counted a second time at a later
        // stage would show as a wrong number.
        EXPECT_EQ(f.data.getChallenge("usecai", 13), c.usecai);
        EXPECT_EQ(f.data.getChallenge("skill", 12), c.skill);
    }
}

TEST(Combo, AColourBombMadeByAMatchCountsForItsTask) {
    BoardFixture f;
    written(f, "B C D B C D\nA A A A A B");
    withTasks(f);
    // The five A already stand in row 0, so settling makes the bomb without any swap: the task
    // counts bombs from cascades too.
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.data.getChallenge("createcai", 14), 1);
}

} // namespace
} // namespace sl::test
