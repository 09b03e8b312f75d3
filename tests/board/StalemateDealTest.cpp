// Deals of the pieces: the reshuffle of a dead board (what is collected, when a deal is accepted,
// when the level is lost instead) and the first fill's acceptance of a planned board.
#include "StalemateBoards.h"
#include "board/BoardDeal.h"
#include "board/BoardSpace.h"
#include "board/StalemateSearch.h"
#include "platform/Node.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace sl::test {
namespace {

// Six colours and no move: every row repeats "A B C D E F", every other row shifted by two. A striped
// D, a locked piece, a crate and a cake stand among them and stay where they are.
constexpr const char* kDeadSix = R"(
    C D E F A B
    A B C D E F
    C D E F A_L B
    A B C Z_D E F
    C D/1 E F A B
    A B C D E DG
)";
constexpr const char* kDeadSixTops = R"(
    . . . . . .
    . . . . . .
    . . . . . .
    . . . Z . .
    . . . . . .
    . . . . . .
)";

std::string sixBoard() {
    std::string pieces = kDeadSix;
    // The locked piece is a plain D under a lock top.
    pieces.replace(pieces.find("Z_D"), 3, "D");
    return pieces;
}

bool hasMove(const BoardScene& board) {
    const SearchBoard read = readBoard(board);
    return StalemateSearch(read).HasMove();
}

bool hasThree(const BoardScene& board) {
    const SearchBoard read = readBoard(board);
    return StalemateSearch(read).CheckThreeRemove();
}

TEST(Reshuffle, EveryAcceptedDealHasAMoveAndWithinTheFirstThousandTriesNoReadyMadeThree) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        BoardFixture f(seed);
        f.pieces(sixBoard()).top(kDeadSixTops);
        BoardScene& board = stillBoard(f);
        ASSERT_FALSE(hasMove(board)) << "the board starts dead";
        std::map<std::string, int> keysBefore;
        for (const std::string& key : keysOf(f))
            ++keysBefore[key];
        const CandyObj* lastCollected = board.candies().CandyAt(5, 5);

        BoardDeal deal(board);
        const BoardDeal::Deal dealt = deal.Reshuffle();
        ASSERT_EQ(dealt.outcome, BoardDeal::Outcome::Dealt) << seed;
        EXPECT_LE(dealt.attempts, BoardDeal::kThreeFreeDeals) << seed;
        EXPECT_TRUE(hasMove(board)) << seed;
        EXPECT_FALSE(hasThree(board)) << seed;

        // The same pieces; the special, the locked piece, the crate and the cake where they were.
        std::map<std::string, int> keysAfter;
        for (const std::string& key : keysOf(f))
            ++keysAfter[key];
        EXPECT_EQ(keysAfter, keysBefore) << seed;
        EXPECT_EQ(f.at(1, 1), "D");
        EXPECT_EQ(board.candies().CandyAt(1, 1)->candy.skillType, SkillType::H_SKILL);
        EXPECT_EQ(f.at(0, 5), "DG");
        EXPECT_EQ(f.at(3, 4), "A_L");
        ASSERT_EQ(dealt.ShuffleOldPos.size(), 32u) << "36 cells less the four that stay";
        EXPECT_EQ(std::count(dealt.ShuffleOldPos.begin(), dealt.ShuffleOldPos.end(), cell(2, 3)), 0)
            << "the locked piece is not collected";
        ASSERT_EQ(dealt.DealListOver.size(), dealt.ShuffleOldPos.size());
        for (std::size_t i = 0; i < dealt.DealListOver.size(); ++i) {
            const Position at = dealt.ShuffleOldPos[i];
            EXPECT_EQ(board.candies().CandyAt(at.r(), at.c()), dealt.DealListOver[i]);
            EXPECT_EQ(dealt.DealListOver[i]->candy.Position, at);
        }
        // Each piece is drawn from those left but the last, so the last cell keeps its own piece.
        EXPECT_EQ(dealt.ShuffleOldPos.back(), cell(5, 5));
        EXPECT_EQ(dealt.DealListOver.back(), lastCollected);
    }
}

TEST(Reshuffle, AfterTheFirstThousandTriesADealWithAReadyMadeThreeIsAccepted) {
    // Nine cells, seven red: every deal has a line of three.
    BoardFixture f;
    f.pieces("A A A\nB A B\nA A A");
    BoardScene& board = stillBoard(f);
    const BoardDeal::Deal dealt = BoardDeal(board).Reshuffle();
    ASSERT_EQ(dealt.outcome, BoardDeal::Outcome::Dealt);
    EXPECT_GT(dealt.attempts, BoardDeal::kThreeFreeDeals);
    EXPECT_TRUE(hasThree(board));
    EXPECT_TRUE(hasMove(board));
}

TEST(Reshuffle, TwentyThousandDealsWithoutAMoveGiveUpWithThePiecesOnTheBoard) {
    // Three red pieces in an L can never line up.
    BoardFixture f;
    f.pieces("A x\nA A");
    BoardScene& board = stillBoard(f);
    const BoardDeal::Deal dealt = BoardDeal(board).Reshuffle();
    EXPECT_EQ(dealt.outcome, BoardDeal::Outcome::NoDealFound);
    EXPECT_EQ(dealt.attempts, BoardDeal::kMaxDeals);
    EXPECT_EQ(f.text(), "A x\nA A\n");
}

TEST(Reshuffle, TwoPiecesOfEachColourLoseTheLevelAtOnce) {
    BoardFixture f;
    f.pieces("A A B\nB C C");
    BoardDeal deal(stillBoard(f));
    EXPECT_FALSE(deal.HasColourToMatch());
    const BoardDeal::Deal dealt = deal.Reshuffle();
    EXPECT_EQ(dealt.outcome, BoardDeal::Outcome::NoColourToMatch);
    EXPECT_EQ(dealt.attempts, 0);
    EXPECT_EQ(f.text(), "A A B\nB C C\n");
}

TEST(Reshuffle, ADeadBoardInPlayIsDealtAgainOnTheSpot) {
    BoardFixture f;
    f.pieces(sixBoard()).top(kDeadSixTops);
    BoardScene& board = stillBoard(f);
    StalemateCheck check(board);
    f.level.iNowMove = 5;
    check.CheckStalemateGoIEnumerator(true);
    EXPECT_TRUE(hasMove(board));
    EXPECT_FALSE(board.passLevel().isRestChange) << "the deal is over";
    board.candies().CandyObjArray.forEach([](const CandyObj& piece) {
        const Vec3 home = GetPositionByRowCol(piece.candy.Position.row, piece.candy.Position.col);
        EXPECT_FLOAT_EQ(piece.node.position.x, home.x);
        EXPECT_FLOAT_EQ(piece.node.position.y, home.y);
    });

    // A board that can never match again loses instead, and the reshuffle flag stays up.
    BoardFixture g;
    g.pieces("A A B\nB C C");
    BoardScene& hopeless = stillBoard(g);
    StalemateCheck lose(hopeless);
    int lost = 0;
    lose.OpenLosePanel = [&] { ++lost; };
    g.level.iNowMove = 5;
    lose.CheckStalemateGoIEnumerator(true);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(hopeless.passLevel().isRestChange);
}

// The planned keys of the first fill, laid as written.
void plan(BoardFixture& f) {
    BoardScene& board = f.buildGrid();
    CandySpawner& candies = board.candies();
    candies.b_CandyObjArray = true;
    candies._CandyObjArray = Grid<std::string>(board.height(), board.width());
    candies._CandySkillObjArray = Grid<CreateSkillType>(board.height(), board.width(), CreateSkillType::NONE);
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col)
            if (const std::string_view key = CellText::field(f.level.obj.at(row, col), 0); key != "@")
                candies._CandyObjArray.at(row, col) = std::string(key);
}

TEST(FirstFillDeal, APlanWithAReadyMadeThreeWaitsForTheLastPlansAndOneWithoutAMoveNeverPasses) {
    // A move (the A at the top moving down) and an L of three B at the bottom left.
    BoardFixture f;
    f.pieces("C A D E\nA C A F\nB D E C\nB B F D");
    plan(f);
    BoardDeal deal(f.board());
    int plans = 1;
    while (!deal.AcceptFirstFill())
        ++plans;
    EXPECT_EQ(plans, BoardDeal::kThreeFreeDeals + 1);

    BoardFixture lFree;
    lFree.pieces("C A D E\nA C A F\nB D E C\nB C F D");
    plan(lFree);
    EXPECT_TRUE(BoardDeal(lFree.board()).AcceptFirstFill());

    BoardFixture dead;
    dead.pieces("A B C D\nC D A B\nA B C D");
    plan(dead);
    BoardDeal never(dead.board());
    for (int i = 0; i < BoardDeal::kThreeFreeDeals + 5; ++i)
        ASSERT_FALSE(never.AcceptFirstFill());

    // A colour bomb planned on a cell is read as the bomb it will be, whatever the cell's key.
    BoardFixture bomb;
    bomb.pieces("A B\nB A");
    plan(bomb);
    bomb.board().candies()._CandySkillObjArray.at(1, 1) = CreateSkillType::C_SKILL;
    const SearchBoard planned = readBoard(bomb.board());
    EXPECT_EQ(planned.GetCandyType(1, 1), 100);
    EXPECT_EQ(planned.CheckSkill(1, 1), static_cast<int>(SkillType::C_SKILL));
    EXPECT_EQ(planned.GetCandyType(0, 0), 2);
}

} // namespace
} // namespace sl::test
