// What happens once a player's move has settled: fleas jump, chocolate thickens and spreads unless
// the move destroyed some, fountains start it again when none is left, mood candies change colour;
// and the cake refill check.
#include "BlockerHelpers.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

// Matches the whole key, so counting "GD" leaves out thick chocolate ("GD2") and the fountain
// ("GDFSQ").
int count(BoardFixture& f, const std::string& key) {
    int n = 0;
    f.candies().CandyObjArray.forEach([&](const CandyObj& piece) { n += piece.candy.Key == key; });
    return n;
}

// Sets the pieces, the tops and the switch before building, and returns the same fixture it was
// given. The first written line is the highest row and the last is row 0. With tops left null no
// top layer is written.
BoardFixture& writtenWith(BoardFixture& f, const char* pieces, const char* tops = nullptr) {
    f.pieces(pieces).spawnKeys({"DG"});
    if (tops != nullptr)
        f.top(tops);
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    return f;
}

// Plays a real swap, so the spread has to come from the move settling and not from a direct call.
// In the first case the chocolate at (1, 4) touches none of the matched cells and grows to two. In
// the second the one at (1, 2) goes with the line below it, and the survivor at (1, 4) must not
// spread, which leaves one.
TEST(EndOfMove, ChocolateSpreadsAfterAMoveUnlessTheMoveDestroyedSome) {
    struct Case {
        const char* name;
        const char* pieces;
        int chocolateAfter;
    };
    // The swap of (0, 2) with (0, 3) lines up the bottom row's three A.
    const Case cases[] = {
        {"nothing destroyed", "C D B C E\nD C D B GD\nA A B A C", 2},
        {"the line takes the chocolate above it", "C D B C E\nD C GD B GD\nA A B A C", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        writtenWith(f, c.pieces);
        f.start();
        // Stays at -1 if the callback never runs, which tells "not called" apart from any real
        // count.
        int told = -1;
        f.board().remove().refreshTarget = [&](int n) { told = n; };
        // Turns the bottom row from A A B A C into A A A B C.
        ASSERT_TRUE(f.swap(0, 2, MoveType::RIGHT));
        ASSERT_TRUE(f.driver().RunToRest());
        EXPECT_EQ(count(f, "GD"), c.chocolateAfter);
        EXPECT_EQ(told, c.chocolateAfter == 2 ? 2 : -1) << "the goal counter hears of every spread";
        f.seconds(0.5);
        EXPECT_EQ(f.sounds.count("item_wobble_jelly"), c.chocolateAfter == 2 ? 1u : 0u);
    }
}

// Calls the end-of-move step directly, with no swap, so the written board is exactly what the
// rules see. Neither thin neighbour of the thick chocolate, at (2, 1) and (1, 0), has anything but
// DG or chocolate beside it, so thin chocolate has nowhere to spread.
TEST(EndOfMove, ThickChocolateThickensANeighbourAndSpreadsOnlyWhenThinCannot) {
    BoardFixture f;
    // The thick chocolate at (1, 1) has two chocolate neighbours; the chocolate in the corner is
    // caged.
    writtenWith(f, "DG GD DG\nGD GD2 A\nDG DG GD", ". . .\n. . .\n. . X1");
    RemoveControlle& remove = f.board().remove();
    remove.isJelly = true;
    remove._checkAction();
    // Either thin neighbour may be the one chosen, so the test counts keys and does not name a
    // cell.
    EXPECT_EQ(count(f, "GD2"), 2) << "one chocolate beside the thick one thickens";
    EXPECT_EQ(f.at(0, 2), "GD") << "caged chocolate neither thickens nor spreads";
    // The only free piece left is beside the thick chocolate: it spreads from there.
    EXPECT_EQ(f.at(1, 2), "GD");
    EXPECT_EQ(f.candies().CandyAt(1, 2)->candy.CandyType, 44);
}

// The flag isJelly stands in for the move's outcome: true lets chocolate act, false means the move
// destroyed some. In the last case the A at (0, 2) is free beside the fountain, so a count still
// at 1 shows that it held back and did not merely lack room.
TEST(EndOfMove, TheFountainStartsChocolateOnlyWhenNoneIsLeft) {
    struct Case {
        const char* name;
        const char* pieces;
        bool jelly;
        int chocolateAfter;
    };
    const Case cases[] = {
        {"none left", "DG A DG\nDG GDFSQ DG", true, 1},
        {"a move that destroyed chocolate", "DG A DG\nDG GDFSQ DG", false, 0},
        // The chocolate has no free neighbour: nothing spreads, and the fountain waits.
        {"chocolate left", "GD DG DG\nDG GDFSQ A", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        writtenWith(f, c.pieces);
        RemoveControlle& remove = f.board().remove();
        remove.isJelly = c.jelly;
        remove._checkAction();
        EXPECT_EQ(count(f, "GD"), c.chocolateAfter);
    }
}

// DG on the other three sides leaves B at (1, 2) as the one possible target, which makes the jump
// predictable.
TEST(EndOfMove, AFleaJumpsOntoItsOnlyColourNeighbourUnlessItSitsOutThisMove) {
    struct Case {
        const char* name;
        const char* pieces;
        bool noJump;
        std::pair<int, int> after;
    };
    const Case cases[] = {
        {"one colour neighbour", "DG DG DG\nDG A B\nDG DG DG", false, {1, 2}},
        {"sitting out", "DG DG DG\nDG A B\nDG DG DG", true, {1, 1}},
        {"no colour neighbour", "DG DG DG\nDG A DG\nDG DG DG", false, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        writtenWith(f, c.pieces, ". . .\n. T .\n. . .");
        TopObj* flea = f.board().tops().TopAt(1, 1);
        flea->noJump = c.noJump;
        f.board().remove()._checkAction();
        EXPECT_FALSE(flea->noJump) << "the flag lasts one move";
        // The top is already registered on its new cell while the jump still plays, and it is the
        // same object, moved and not recreated.
        EXPECT_EQ(f.board().tops().TopAt(c.after.first, c.after.second), flea);
        const bool jumped = c.after != std::pair{1, 1};
        EXPECT_EQ(flea->isJump, jumped);
        EXPECT_EQ(f.sounds.count("flea_jump_to_candy"), jumped ? 1u : 0u);
        EXPECT_EQ(f.board().isCanUseSkill(true), !jumped) << "a jumping flea keeps the board busy";
        f.seconds(0.6);
        EXPECT_FALSE(flea->isJump);
        EXPECT_TRUE(f.board().isCanUseSkill(true));
    }
}

// With only A and B to draw from and the current colour ruled out, the colour must alternate, so
// the sequence can be written down in advance.
TEST(EndOfMove, MoodCandiesTakeANewColourAndKeepTheirLook) {
    BoardFixture f;
    f.pieces("DG A_R DG").spawnKeys({"A", "B"});
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    CandyObj* mood = f.candies().CandyAt(0, 1);
    for (const char* expected : {"B_R", "A_R", "B_R"}) {
        f.board().remove()._checkAction();
        EXPECT_EQ(mood->candy.Key, expected);
        // The type has to follow the key: "B_R" gives 'B' - 'A' + 1 = 2. The suffix "_R" stays
        // through each change.
        EXPECT_EQ(mood->candy.CandyType, expected[0] - 'A' + 1);
    }
}

// DG is the piece counted here. With none on the board and two wanted, the debt rises from 0 to 1;
// with none wanted it stays 0. One on the board leaves a debt of 1 alone, and two bring it down to
// 0.
TEST(EndOfMove, CakesAreOwedOnlyWhileNoneIsOnTheBoardAndGoalsWantThem) {
    struct Case {
        const char* pieces;
        int wanted;
        int owedBefore;
        int owedAfter;
    };
    const Case cases[] = {
        {"A B C", 2, 0, 1},
        {"A B C", 0, 0, 0},
        {"DG B C", 2, 1, 1},
        {"DG B DG", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        BoardFixture f;
        writtenWith(f, c.pieces);
        RemoveControlle& remove = f.board().remove();
        remove.dangaoGoalsLeft = [&] { return c.wanted; };
        remove.addDangao = c.owedBefore;
        remove.checkAddDangao();
        EXPECT_EQ(remove.addDangao, c.owedBefore) << "the check looks 0.1 s later";
        f.seconds(0.15);
        EXPECT_EQ(remove.addDangao, c.owedAfter);
    }
}

// The check started when a cake is served still sees it on its way out; the one at the end of the
// move, once it has gone, asks for the next cake, or a level wanting more cakes could never be won.
TEST(EndOfMove, ASettledMoveAsksForTheNextCakeOnceTheServedOneHasGone) {
    BoardFixture f;
    writtenWith(f, "A B C");
    RemoveControlle& remove = f.board().remove();
    remove.dangaoGoalsLeft = [] { return 2; };
    remove._checkAction();
    f.seconds(0.15);
    EXPECT_EQ(remove.addDangao, 1);
}

} // namespace
} // namespace sl::test
