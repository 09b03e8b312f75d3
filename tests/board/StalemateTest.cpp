// The dead-board test: which swaps count as moves (fences, locks, cages, fleas, pieces that may not
// move), what a dead board leads to, and when no test runs at all.
#include "StalemateBoards.h"
#include "board/StalemateSearch.h"
#include "board/TopSpawner.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

// The one swap that makes a line: the A at row 1, column 1 moves down between the two A of row 0.
constexpr const char* kOneMove = R"(
    C A B D
    A C A B
)";

// Boards are written top row first, but row 0 is the bottom row. Entry order matters too: the two
// A that stay come first, the mover last, and the random test below reads entry 2 as the mover.
const MoveMap kTheMove{{cell(0, 0), OrientationType::NONE},
                       {cell(0, 2), OrientationType::NONE},
                       {cell(1, 1), OrientationType::Down}};

// The digits after SZ1: switch on the sides of a fence: 1000 is the upper side, 0100 the lower,
// 0010 the left.
struct FenceCase {
    const char* name;
    const char* tops;
    bool alive;
};

// The swap crosses one border, between (1, 1) and (0, 1), which can be fenced from either cell:
// 0100 on the upper one or 1000 on the lower one. Both must kill the move, while a fence on
// another side of the same cells must not.
TEST(DeadBoard, AFenceAcrossTheOnlySwapMakesTheBoardDeadAndItIsReshuffled) {
    const FenceCase cases[] = {
        {"no fence", ". . . .\n. . . .", true},
        {"the mover's lower side", ". SZ1:0100 . .\n. . . .", false},
        {"the landing cell's upper side", ". . . .\n. SZ1:1000 . .", false},
        {"an iron fence on the lower side", ". SZB:0100 . .\n. . . .", false},
        {"the mover's left side, not crossed", ". SZ1:0010 . .\n. . . .", true},
        {"the landing cell's lower side, not crossed", ". . . .\n. SZ1:0100 . .", true},
    };
    for (const FenceCase& c : cases) {
        BoardFixture f;
        f.pieces(kOneMove).top(c.tops);
        Stalemate s(stillBoard(f));
        // Moves must be left here: with iNowMove at 0 a dead board leads to the result check, not
        // to a reshuffle.
        f.level.iNowMove = 5;
        const auto move = s.check.CheckStalemate(false, false, false);
        EXPECT_EQ(move.has_value(), c.alive) << c.name;
        if (c.alive) {
            EXPECT_EQ(*move, kTheMove) << c.name;
        }
        s.check.CheckStalemateGoIEnumerator(true);
        EXPECT_EQ(s.reshuffles, c.alive ? 0 : 1) << c.name;
        EXPECT_EQ(f.board().passLevel().isRestChange, !c.alive) << c.name;
        EXPECT_EQ(s.resultChecks, 0) << c.name;
    }
}

struct BlockCase {
    const char* name;
    const char* pieces;
    const char* tops;
    bool alive;
};

// Three roles are tried: the mover at (1, 1), the piece at (0, 1) it swaps with, and one A of the
// waiting pair at (0, 0) or (0, 2). The same cover can matter in one role and not in another: a
// lock stops the mover or its partner, but a waiting A need not travel.
TEST(DeadBoard, LockedCagedAndFleaCoveredPiecesNeverFormAMove) {
    const BlockCase cases[] = {
        {"the mover under a lock", kOneMove, ". Z . .\n. . . .", false},
        {"the mover in a cage", kOneMove, ". X1 . .\n. . . .", false},
        {"the mover in a double cage", kOneMove, ". X2 . .\n. . . .", false},
        {"the mover under a flea", kOneMove, ". T . .\n. . . .", false},
        {"the mover under a big flea", kOneMove, ". T2 . .\n. . . .", false},
        {"the piece it swaps with under a lock", kOneMove, ". . . .\n. Z . .", false},
        {"the piece it swaps with may not move", "C A B D\nA A_L A B", ". . . .\n. . . .", false},
        {"one of the pair under a flea", kOneMove, ". . . .\nT . . .", false},
        {"one of the pair in a cage", kOneMove, ". . . .\n. . X2 .", false},
        // A lock keeps its piece in place but not out of lines.
        {"one of the pair under a lock", kOneMove, ". . . .\nZ . . .", true},
        // The cake may be swapped although it never lines up.
        {"the piece it swaps with a cake", "C A B D\nA DG A B", ". . . .\n. . . .", true},
    };
    for (const BlockCase& c : cases) {
        BoardFixture f;
        f.pieces(c.pieces).top(c.tops);
        Stalemate s(stillBoard(f));
        f.level.iNowMove = 5;
        EXPECT_EQ(s.check.CheckStalemate(false, false, false).has_value(), c.alive) << c.name;
        s.check.CheckStalemateGoIEnumerator(true);
        EXPECT_EQ(s.reshuffles, c.alive ? 0 : 1) << c.name;
    }
}

// CheckOrientationMove answers true when the way is blocked. The centre of a 3 by 3 board is used
// because all four neighbours exist there, so a true answer comes from the blocked piece and not
// from the edge.
TEST(DeadBoard, ASwapIntoALockedOrUnmovablePieceIsBlockedInEveryDirection) {
    const struct {
        OrientationType direction;
        int row, col;
        const char* tops;
    } sides[] = {
        {OrientationType::Up, 2, 1, ". Z .\n. . .\n. . ."},
        {OrientationType::Down, 0, 1, ". . .\n. . .\n. Z ."},
        {OrientationType::Left, 1, 0, ". . .\nZ . .\n. . ."},
        {OrientationType::Right, 1, 2, ". . .\n. . Z\n. . ."},
    };
    for (const auto& side : sides) {
        BoardFixture f;
        f.pieces("A B C\nB C A\nC A B").top(side.tops);
        const SearchBoard locked = readBoard(stillBoard(f));
        EXPECT_TRUE(locked.CheckOrientationMove(1, 1, side.direction)) << static_cast<int>(side.direction);
        for (OrientationType other :
             {OrientationType::Up, OrientationType::Down, OrientationType::Left, OrientationType::Right})
            if (other != side.direction) {
                EXPECT_FALSE(locked.CheckOrientationMove(1, 1, other)) << static_cast<int>(side.direction);
            }

        BoardFixture crate;
        std::string pieces = "A B C\nB C A\nC A B";
        // The same neighbour as a crate, which never moves.
        pieces.replace(static_cast<std::size_t>((2 - side.row) * 6 + side.col * 2), 1, "A_L");
        // The offset counts 6 characters per text line, line feed included, and 2 per column, with
        // row 2 on the first line. For Left, (1, 0) gives (2 - 1) * 6 + 0 = 6, the B that starts
        // the middle line.
        crate.pieces(pieces);
        EXPECT_TRUE(readBoard(stillBoard(crate)).CheckOrientationMove(1, 1, side.direction));
    }
}

TEST(DeadBoard, WithNoMovesLeftOpensTheResultCheckInsteadOfReshuffling) {
    BoardFixture f;
    f.pieces(kOneMove).top(". SZ1:0100 . .\n. . . .");
    Stalemate s(stillBoard(f));
    f.level.iNowMove = 0;
    const std::vector<std::string> before = keysOf(f);
    s.check.CheckStalemateGoIEnumerator(true);
    EXPECT_EQ(s.resultChecks, 1);
    EXPECT_EQ(s.reshuffles, 0);
    EXPECT_FALSE(f.board().passLevel().isRestChange);
    EXPECT_EQ(keysOf(f), before);
}

// Both halves also run with the flag down, which proves that the hint and the reshuffle would have
// come without the win.
TEST(DeadBoard, WhileTheLevelIsWonNothingIsTestedAndNoHintShows) {
    for (bool won : {false, true}) {
        BoardFixture f;
        f.pieces(kOneMove);
        Stalemate s(stillBoard(f));
        f.level.iNowMove = 5;
        f.board().passLevel().isWinFlag = won;
        if (won) {
            // This answer is not empty, so has_value alone would take it for a move; a real move
            // has three entries.
            EXPECT_EQ(s.check.CheckStalemate(false, false, false),
                      (MoveMap{{cell(0, 0), OrientationType::NONE}}))
                << "the one-entry answer every caller reads as no move";
        }
        s.check.CheckStalemateGoIEnumerator(false);
        f.seconds(1.5);
        EXPECT_EQ(CandyTips::TipsShown(*f.board().candies().CandyAt(1, 1)), !won) << won;

        // A dead board is left alone too.
        BoardFixture dead;
        dead.pieces(kOneMove).top(". Z . .\n. . . .");
        Stalemate d(stillBoard(dead));
        dead.level.iNowMove = 5;
        dead.board().passLevel().isWinFlag = won;
        d.check.CheckStalemateGoIEnumerator(true);
        EXPECT_EQ(d.reshuffles, won ? 0 : 1) << won;
    }
}

// A flea on the mover makes the board dead and also gives the gates a top at (1, 1) to mark. The
// first gate changes nothing and must reshuffle; without that control the zeros of the others
// would prove little.
TEST(DeadBoard, NoTestRunsWhileSomethingElseHasTheBoard) {
    const struct {
        const char* name;
        void (*set)(BoardFixture&, Stalemate&);
    } gates[] = {
        {"nothing: the dead board is reshuffled", [](BoardFixture&, Stalemate&) {}},
        {"a flea jumping", [](BoardFixture& f, Stalemate&) { f.board().tops().TopAt(1, 1)->isJump = true; }},
        {"a top being removed",
         [](BoardFixture& f, Stalemate&) { f.board().tops().TopAt(1, 1)->isRemove = true; }},
        {"hints switched off", [](BoardFixture& f, Stalemate&) { f.data.bRemindSwitch = false; }},
        {"a booster armed",
         [](BoardFixture&, Stalemate& s) { s.check.isBoosterArmed = [] { return true; }; }},
        {"free swaps", [](BoardFixture& f, Stalemate&) { f.data.isPanda = true; }},
        {"a reshuffle running",
         [](BoardFixture& f, Stalemate&) { f.board().passLevel().isRestChange = true; }},
    };
    for (const auto& gate : gates) {
        BoardFixture f;
        f.pieces(kOneMove).top(". T . .\n. . . .");
        Stalemate s(stillBoard(f));
        f.level.iNowMove = 5;
        // The condition is set once the board stands, because TopAt needs the flea to exist and
        // the booster gate writes into s.check.
        gate.set(f, s);
        s.check.CheckStalemateGoIEnumerator(true);
        // The control case is recognised by its address, so gate must stay a reference; a copy
        // would never equal gates[0].
        EXPECT_EQ(s.reshuffles, &gate == &gates[0] ? 1 : 0) << gate.name;
        EXPECT_EQ(s.resultChecks, 0) << gate.name;
    }
}

// The two calls disagree on purpose: CheckStalemate still reports the move, and
// CheckStalemateGoIEnumerator turns it down and reshuffles.
TEST(DeadBoard, AMoveOfSugarDustedPiecesOnlyDoesNotKeepTheBoardAlive) {
    // The only line the board offers would be three sugar-dusted red pieces, which never match.
    BoardFixture f;
    f.pieces("C A_B B D\nA_B C A_B B");
    Stalemate s(stillBoard(f));
    f.level.iNowMove = 5;
    EXPECT_TRUE(s.check.CheckStalemate(false, false, false).has_value()) << "the plain search still sees it";
    s.check.CheckStalemateGoIEnumerator(true);
    EXPECT_EQ(s.reshuffles, 1);

    // One ordinary red piece among them makes it a real move.
    BoardFixture g;
    g.pieces("C A B D\nA_B C A_B B");
    Stalemate t(stillBoard(g));
    g.level.iNowMove = 5;
    t.check.CheckStalemateGoIEnumerator(true);
    EXPECT_EQ(t.reshuffles, 0);
}

// CheckThreeRemove looks for pieces that already stand as three, without a swap. In the L that
// counts, the B at (0, 0) has its partners above and to the right; in the one that does not, the
// corner C at (1, 1) has them to the left and below.
TEST(ReadyMadeLines, ALineOfThreeOrThreeInAnLCountButCagedPiecesDoNot) {
    const struct {
        const char* name;
        const char* pieces;
        const char* tops;
        bool three;
    } cases[] = {
        {"none", "A B C\nB C A\nA B C", ". . .\n. . .\n. . .", false},
        {"a row", "A B C\nB C A\nB B B", ". . .\n. . .\n. . .", true},
        {"a column", "A B C\nA C B\nA B C", ". . .\n. . .\n. . .", true},
        {"an L: a piece, the one above and the one to its right", "A B C\nB C A\nB B C",
         ". . .\n. . .\n. . .", true},
        {"the other L is no three", "A B C\nC C A\nB C A", ". . .\n. . .\n. . .", false},
        {"a row in cages", "A B C\nB C A\nB B B", ". . .\n. . .\nX1 X1 X1", false},
        {"a row under locks", "A B C\nB C A\nB B B", ". . .\n. . .\nZ Z Z", true},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.pieces(c.pieces).top(c.tops);
        Stalemate s(stillBoard(f));
        EXPECT_EQ(s.check.CheckThreeRemove(), c.three) << c.name;
    }
}

// A line of three of one colour value through (row, col), reading the board through at.
template <typename At>
bool lineThrough(int row, int col, At&& at) {
    // The loops below have no bounds of their own, so at is also asked for cells past the edge and
    // must return a different value there to end them.
    const int colour = at(row, col);
    // Shut-out cells share one value, so without this test three of them side by side would pass
    // for a line.
    if (colour == SearchBoard::kShutOutColour)
        return false;
    // Both counts start at 1 for the piece itself and are never added together: an A with one A to
    // its right and one above gives across 2 and up 2, which is no line.
    int across = 1, up = 1;
    for (int c = col + 1; at(row, c) == colour; ++c)
        ++across;
    for (int c = col - 1; at(row, c) == colour; --c)
        ++across;
    for (int r = row + 1; at(r, col) == colour; ++r)
        ++up;
    for (int r = row - 1; at(r, col) == colour; --r)
        ++up;
    return across >= 3 || up >= 3;
}

bool hasLine(const SearchBoard& b) {
    for (int row = 0; row < b.height(); ++row)
        for (int col = 0; col < b.width(); ++col)
            if (lineThrough(row, col, [&](int r, int c) { return b.GetCandyType(r, c); }))
                return true;
    return false;
}

// Whether a swap of two neighbours makes a line through either moved piece, tried one swap at a time.
bool anySwapMakesALine(const SearchBoard& b) {
    for (int row = 0; row < b.height(); ++row) {
        for (int col = 0; col < b.width(); ++col) {
            // Up and Right are enough, since a swap Down or Left is the same exchange seen from
            // the other cell.
            for (OrientationType direction : {OrientationType::Up, OrientationType::Right}) {
                if (b.isLockMove(row, col) || b.CheckOrientationMove(row, col, direction))
                    continue;
                const int toRow = SearchBoard::RowAfter(row, direction);
                const int toCol = SearchBoard::ColumnAfter(col, direction);
                // Reads the board as if the two pieces had changed places. The board itself stays
                // as it is, so nothing has to be undone before the next pair.
                auto swapped = [&](int r, int c) {
                    if (r == row && c == col)
                        return b.GetCandyType(toRow, toCol);
                    if (r == toRow && c == toCol)
                        return b.GetCandyType(row, col);
                    return b.GetCandyType(r, c);
                };
                // Both ends are tested because the piece pushed out of the way may be the one that
                // completes a line.
                if (lineThrough(toRow, toCol, swapped) || lineThrough(row, col, swapped))
                    return true;
            }
        }
    }
    return false;
}

// Checks the search against a slower one that tries the neighbouring pairs one by one, on random 5
// by 5 boards. The seed is fixed so that a failure can be repeated.
TEST(CheckStalemate, FindsAMoveExactlyWhenSomeSwapMakesALine) {
    Random dice(2024);
    const char* colours[] = {"A", "B", "C", "D", "A_L", "DG"};
    const char* tops[] = {"Z", "X1", "T", "SZ1:1000", "SZ1:0100", "SZ1:0010", "SZ1:0001", "SZ2:1111"};
    BoardFixture f;
    int alive = 0;
    int boards = 0;
    for (int trial = 0; trial < 500; ++trial) {
        std::string pieces, layer;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                const int roll = dice.range(0, 40);
                // Rolls 1 to 36 give each of the four colours nine times, and rolls from 37 up
                // give the crate or the cake. So 6 gives 6 % 4 = 2, a C, and 37 gives 4 + 37 % 2 =
                // 5, the DG.
                pieces += roll == 0 ? "x" : colours[roll < 37 ? roll % 4 : 4 + roll % 2];
                const int topRoll = dice.range(0, 24);
                layer += topRoll < 8 ? tops[topRoll] : ".";
                pieces += col < 4 ? " " : "\n";
                layer += col < 4 ? " " : "\n";
            }
        }
        f.pieces(pieces).top(layer);
        Stalemate s(stillBoard(f));
        const SearchBoard b = readBoard(f.board());
        // Boards at rest hold no ready-made line.
        if (hasLine(b))
            continue;
        // Boards with a line are skipped above because anySwapMakesALine would accept an exchange
        // of two equal pieces inside that line.
        ++boards;
        const auto move = s.check.CheckStalemate(false, false, false);
        ASSERT_EQ(move.has_value(), anySwapMakesALine(b)) << pieces << "\n" << layer;
        if (!move)
            continue;
        ++alive;
        // The move found is a legal swap that lines the mover up with the other two.
        const auto [from, direction] = (*move)[2];
        ASSERT_FALSE(b.isLockMove(from.r(), from.c()));
        ASSERT_FALSE(b.CheckOrientationMove(from.r(), from.c(), direction));
        EXPECT_EQ(b.GetCandyType((*move)[0].first.r(), (*move)[0].first.c()),
                  b.GetCandyType(from.r(), from.c()));
        EXPECT_EQ(b.GetCandyType((*move)[1].first.r(), (*move)[1].first.c()),
                  b.GetCandyType(from.r(), from.c()));
    }
    // These limits guard against a hollow pass: if too few boards were left, or nearly all were
    // alive or dead, one side of the comparison would go untested.
    EXPECT_GT(boards, 150);
    EXPECT_GT(alive, boards / 2);
    EXPECT_GT(boards - alive, 10) << "the boards should include dead ones";
}

} // namespace
} // namespace sl::test
