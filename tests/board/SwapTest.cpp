// Dragging pieces with the scripted finger: which drags pick a neighbour, which swaps the rule
// accepts, what a refused or fenced swap does, and what an accepted one costs.
#include "BoardFixture.h"
#include "board/GameLogic.h"
#include "board/PassLevel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

// Both an upward and a rightward drag of the A at row 1, column 1 make a line of three A.
constexpr const char* kTwoWays = R"(
    D E F D
    A B A E
    F A C F
    E D A C
)";

// No swap of the bottom-left C makes a line.
constexpr const char* kNoLines = R"(
    A B C
    B C A
    C A B
)";

// The finger pressed on a whole pixel near a cell's centre, so distances come out exact.
Vec2 pressAt(BoardFixture& f, int row, int col) {
    // The finger is read once a settle step has seen the board still.
    for (int frame = 0; frame < 10 && !f.board().logic().Settled(); ++frame)
        f.frames(1);
    EXPECT_TRUE(f.board().logic().Settled());
    const Vec2 centre = f.driver().CellCentre(row, col);
    const Vec2 at{std::round(centre.x), std::round(centre.y)};
    f.finger.press(at);
    f.frames(1);
    return at;
}

void moveTo(BoardFixture& f, Vec2 at) {
    f.finger.move(at);
    f.frames(1);
}

void release(BoardFixture& f) {
    f.finger.release();
    f.frames(1);
}

BoardFixture& started(BoardFixture& f, const char* pieces) {
    f.pieces(pieces).spawnKeys({"DG"});
    // Many of these boards offer no move by design (and cakes refill them): no dead-board test may
    // deal them anew.
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    f.start(20);
    return f;
}

TEST(Drag, FortyPixelsPickNothingAndFortyPointZeroOnePicksTheNeighbour) {
    BoardFixture f;
    started(f, kTwoWays);
    const Vec2 at = pressAt(f, 1, 1);
    ASSERT_TRUE(f.board().logic().Pointer) << "the press takes the piece under the finger";
    moveTo(f, {at.x + 40, at.y});
    EXPECT_FALSE(f.board().logic().Selected);
    EXPECT_EQ(f.level.iNowMove, 20);
    EXPECT_EQ(f.at(1, 1), "A");
    moveTo(f, {at.x + 40.01f, at.y});
    EXPECT_TRUE(f.board().logic().Selected);
    EXPECT_EQ(f.at(1, 2), "A") << "the A went right";
    EXPECT_EQ(f.level.iNowMove, 19);
}

TEST(Drag, VerticallyFortyPixelsPickNothingAndFortyPointZeroOnePicksTheNeighbour) {
    // Either way the A of row 1 and the B above it change places and row 2 lines up.
    struct Case {
        const char* name;
        int row;
        float down; // screen pixels, y grows downward
    };
    for (const Case& c : {Case{"up", 1, -1}, Case{"down", 2, 1}}) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        started(f, kTwoWays);
        const Vec2 at = pressAt(f, c.row, 1);
        moveTo(f, {at.x, at.y + c.down * 40});
        EXPECT_FALSE(f.board().logic().Selected);
        EXPECT_EQ(f.level.iNowMove, 20);
        moveTo(f, {at.x, at.y + c.down * 40.01f});
        EXPECT_TRUE(f.board().logic().Selected);
        EXPECT_EQ(f.at(2, 1), "A");
        EXPECT_EQ(f.level.iNowMove, 19);
    }
}

TEST(Drag, AnEqualDiagonalCountsAsVertical) {
    BoardFixture f;
    started(f, kTwoWays);
    const Vec2 at = pressAt(f, 1, 1);
    moveTo(f, {at.x + 50, at.y - 50});
    EXPECT_EQ(f.at(2, 1), "A") << "up, not right";
    EXPECT_EQ(f.at(1, 1), "B");
    EXPECT_EQ(f.at(1, 2), "C");
}

TEST(Drag, StartingOnAnEmptyCellOrLeavingTheBoardSelectsNothing) {
    BoardFixture f;
    started(f, kTwoWays);
    // From the top-left piece upward: the neighbour would be off the board.
    const Vec2 at = pressAt(f, 3, 0);
    moveTo(f, {at.x, at.y - 60});
    EXPECT_FALSE(f.board().logic().Selected);
    EXPECT_EQ(f.at(3, 0), "D");
    release(f);
    EXPECT_FALSE(f.board().logic().Pointer);
    EXPECT_EQ(f.level.iNowMove, 20);
}

TEST(Swap, ALegalSwapChargesOneMoveAndItsLineClears) {
    BoardFixture f;
    started(f, kTwoWays);
    ASSERT_TRUE(f.swap(1, 1, MoveType::UP));
    EXPECT_EQ(f.level.iNowMove, 19);
    EXPECT_EQ(f.board().passLevel().iMoveCount, 1);
    EXPECT_FALSE(f.level.bPowerFlag);
    ASSERT_TRUE(f.driver().RunToRest(20));
    EXPECT_EQ(f.text(), "DG DG DG D\n"
                        "D E F E\n"
                        "F B C F\n"
                        "E D A C\n");
    EXPECT_EQ(f.level.iNowMove, 19) << "the cascade costs nothing more";
    EXPECT_EQ(f.sounds.count("switch_sound_2"), 0u);
}

TEST(Swap, OneDragMakesOneSwapUntilTheFingerIsLifted) {
    BoardFixture f;
    started(f, kTwoWays);
    const Vec2 at = pressAt(f, 1, 1);
    moveTo(f, {at.x, at.y - 60});
    ASSERT_EQ(f.level.iNowMove, 19);
    ASSERT_TRUE(f.driver().RunToRest(20));
    // Still held, dragged on: nothing more happens until the finger comes up.
    moveTo(f, {at.x + 60, at.y - 60});
    f.frames(30);
    EXPECT_EQ(f.level.iNowMove, 19);
    EXPECT_TRUE(f.board().logic().ishold);
    release(f);
    EXPECT_FALSE(f.board().logic().ishold);
}

TEST(Swap, AnIllegalSwapBouncesBackWithItsSoundAndCostsNothing) {
    BoardFixture f;
    started(f, kNoLines);
    const std::string before = f.text();
    CandyObj* dragged = f.candies().CandyAt(0, 0);
    CandyObj* other = f.candies().CandyAt(0, 1);
    const Vec2 at = pressAt(f, 0, 0);
    moveTo(f, {at.x + 60, at.y});
    EXPECT_EQ(dragged->candy.State, CandyState::MOVE);
    EXPECT_EQ(other->candy.State, CandyState::MOVE);
    EXPECT_EQ(f.sounds.count("switch_sound_2"), 1u);
    EXPECT_EQ(f.text(), before) << "the grid never changes";
    release(f);
    ASSERT_TRUE(f.driver().RunToRest(10));
    EXPECT_EQ(f.text(), before);
    EXPECT_EQ(dragged->candy.State, CandyState::NONE);
    EXPECT_FLOAT_EQ(dragged->node.position.x, 0);
    EXPECT_EQ(f.level.iNowMove, 20);
    EXPECT_EQ(f.board().passLevel().iMoveCount, 0);
}

TEST(Swap, WithNoMovesLeftNothingHappens) {
    BoardFixture f;
    started(f, kTwoWays);
    f.level.iNowMove = 0;
    EXPECT_FALSE(f.swap(1, 1, MoveType::UP));
    EXPECT_EQ(f.at(1, 1), "A");
    EXPECT_EQ(f.level.iNowMove, 0);
    EXPECT_EQ(f.sounds.count("switch_sound_2"), 0u);
}

TEST(Swap, AColourBombWithAPieceThatIsNoColourBouncesWithoutTheRefusalSound) {
    BoardFixture f;
    started(f, R"(
        B C D
        A/7 DG E
        C D B
    )");
    ASSERT_EQ(f.at(1, 0), "G");
    CandyObj* cake = f.candies().CandyAt(1, 1);
    const Vec2 at = pressAt(f, 1, 0);
    moveTo(f, {at.x + 60, at.y});
    EXPECT_EQ(cake->candy.State, CandyState::MOVE) << "both play the swap-back";
    EXPECT_EQ(f.sounds.count("switch_sound_2"), 0u);
    release(f);
    ASSERT_TRUE(f.driver().RunToRest(10));
    EXPECT_EQ(f.at(1, 0), "G");
    EXPECT_EQ(f.at(1, 1), "DG");
    EXPECT_EQ(f.level.iNowMove, 20);
}

TEST(Swap, AFenceOnTheLowerSideOfTheUpperCellBlocksTheSwapBothWays) {
    struct Case {
        int row;
        MoveType direction;
    };
    for (const Case& c : {Case{1, MoveType::UP}, Case{2, MoveType::DOWN}}) {
        SCOPED_TRACE(c.row);
        BoardFixture f;
        f.pieces(kTwoWays).spawnKeys({"DG"}).top(R"(
            . . . .
            . SZ1:0100 . .
            . . . .
            . . . .
        )");
        f.buildAsWritten();
        f.start(20);
        const std::string before = f.text();
        CandyObj* dragged = f.candies().CandyAt(c.row, 1);
        const Vec2 at = pressAt(f, c.row, 1);
        moveTo(f, {at.x, c.direction == MoveType::UP ? at.y - 60 : at.y + 60});
        EXPECT_EQ(dragged->candy.State, CandyState::MOVE) << "it bounces against the fence";
        EXPECT_FALSE(f.board().logic().Selected);
        release(f);
        ASSERT_TRUE(f.driver().RunToRest(10));
        EXPECT_EQ(f.text(), before);
        EXPECT_EQ(f.level.iNowMove, 20);
        EXPECT_EQ(f.sounds.count("switch_sound_2"), 0u);
        EXPECT_FLOAT_EQ(dragged->node.rotation, 0);
    }
}

TEST(Swap, OnlyTheFenceSideBetweenTheTwoCellsBlocksAVerticalSwap) {
    // The fence stands on the lower cell of the pair rows 1 and 2: its upper side walls the pair
    // off both ways; its lower side faces row 0 and lets both swaps through.
    struct Case {
        const char* sides;
        int row;
        MoveType direction;
        bool blocked;
    };
    for (const Case& c : {Case{"1000", 1, MoveType::UP, true}, Case{"1000", 2, MoveType::DOWN, true},
                          Case{"0100", 1, MoveType::UP, false}, Case{"0100", 2, MoveType::DOWN, false}}) {
        SCOPED_TRACE(std::string(c.sides) + (c.direction == MoveType::UP ? " up" : " down"));
        BoardFixture f;
        f.pieces(kTwoWays).spawnKeys({"DG"}).top(std::string(R"(
            . . . .
            . . . .
            . SZ1:)") + c.sides + R"( . .
            . . . .
        )");
        f.buildAsWritten();
        f.start(20);
        const Vec2 at = pressAt(f, c.row, 1);
        moveTo(f, {at.x, c.direction == MoveType::UP ? at.y - 60 : at.y + 60});
        EXPECT_EQ(f.at(2, 1), c.blocked ? "B" : "A");
        EXPECT_EQ(f.level.iNowMove, c.blocked ? 20 : 19);
    }
}

TEST(Swap, PiecesThatMakeLinesOnlyWithAnOrdinaryPieceNeedOne) {
    struct Case {
        const char* pieces;
        int row, col;
        MoveType direction;
        bool accepted;
    };
    const Case cases[] = {
        // The moved piece would stand with two of its own kind only.
        {"D E F\nC D A_B\nA_B A_B C", 1, 2, MoveType::DOWN, false},
        // With an ordinary A the three make a line.
        {"D E F\nC D A\nA_B A_B C", 1, 2, MoveType::DOWN, true},
        // Two of its kind in the column and a single ordinary piece across make no line either.
        {"D A_B E\nA C A_B\nE A_B D", 1, 2, MoveType::lEFT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        BoardFixture f;
        started(f, c.pieces);
        EXPECT_EQ(f.swap(c.row, c.col, c.direction), c.accepted);
        EXPECT_EQ(f.sounds.count("switch_sound_2"), c.accepted ? 0u : 1u);
        EXPECT_EQ(f.level.iNowMove, c.accepted ? 19 : 20);
    }
}

TEST(Swap, TheFreeSwapPowerExchangesOnePairWithoutALineOrAMoveAndEndsWithIt) {
    BoardFixture f;
    started(f, kNoLines);
    int spent = 0;
    f.board().logic().onFreeSwapMade = [&spent] { ++spent; };
    f.data.isPanda = true;
    f.data.NowPanda = true;
    // The first drag after the power is a free exchange: taken, though no move is charged.
    EXPECT_TRUE(f.swap(0, 0, MoveType::RIGHT));
    EXPECT_EQ(f.at(0, 0), "A");
    EXPECT_EQ(f.at(0, 1), "C");
    EXPECT_EQ(f.level.iNowMove, 20);
    EXPECT_EQ(f.sounds.count("switch_sound_2"), 0u);
    // The power is spent with its one exchange.
    EXPECT_EQ(spent, 1);
    EXPECT_FALSE(f.data.isPanda);
    EXPECT_FALSE(f.data.NowPanda);
    EXPECT_EQ(f.data.iPandaCount, 0);
    // The next drag is judged as any swap: A and B make no line there.
    EXPECT_FALSE(f.swap(1, 0, MoveType::DOWN));
    EXPECT_EQ(f.sounds.count("switch_sound_2"), 1u);
    EXPECT_EQ(f.at(1, 0), "B");
    EXPECT_EQ(spent, 1);
}

TEST(Swap, AFreeExchangeThatMakesALineIsResolvedWithoutAnotherDrag) {
    BoardFixture f;
    started(f, R"(
        B C D
        A C A
        C A B)");
    f.data.isPanda = true;
    EXPECT_TRUE(f.swap(1, 1, MoveType::DOWN));
    EXPECT_TRUE(f.settle());
    EXPECT_EQ(f.level.iNowMove, 20);
    EXPECT_GT(f.level.LevelScore, 0) << "the three A made by the exchange were removed";
}

TEST(Swap, DebugPlayMakesEverySwapAFreeExchange) {
    BoardFixture f;
    started(f, kNoLines);
    f.data.isPlayDebug = true;
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(f.swap(0, 0, MoveType::RIGHT));
    EXPECT_EQ(f.text(), "A B C\nB C A\nC A B\n") << "exchanged and exchanged back";
    EXPECT_EQ(f.level.iNowMove, 20);
    EXPECT_EQ(f.sounds.count("switch_sound_2"), 0u);
}

TEST(Swap, InputWaitsForTheLevelToStartAndForTheBoardToRest) {
    BoardFixture f;
    f.pieces(kTwoWays).spawnKeys({"DG"});
    f.buildAsWritten();
    f.level.iNowMove = 20;
    EXPECT_FALSE(f.driver().Drag(1, 1, MoveType::UP)) << "the ready banner has not closed";
    f.board().passLevel().MarkLevelStarted();
    // A piece in the middle of a bounce keeps the whole board from reading the finger.
    f.candies().CandyAt(3, 3)->SetBackAnimation2(MoveType::UP);
    EXPECT_FALSE(f.board().logic().CanSelect());
    EXPECT_TRUE(f.driver().WaitUntilReady(2));
    EXPECT_TRUE(f.driver().Drag(1, 1, MoveType::UP));
}

} // namespace
} // namespace sl::test
