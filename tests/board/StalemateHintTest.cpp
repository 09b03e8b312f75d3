// The hint: which move it shows first (two specials, a colour bomb, a firing move, a special-making
// move, then ordinary moves by what they do for the level), the shapes that make specials, and the
// marks it puts on the pieces.
#include "StalemateBoards.h"
#include "board/CreateSkillFinder.h"
#include "board/HintSearch.h"
#include "platform/Node.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace sl::test {
namespace {

// No swap of this board makes a line.
constexpr const char* kDead = R"(
    A B C D
    C D A B
    A B C D
)";

// The dead board with one piece replaced (a token of the fixture's grid).
std::string withPiece(std::string grid, int row, int col, const std::string& token) {
    constexpr int kRows = 3, kColumns = 4;
    // Walks the tokens of the grid (top row first) to the one at (row, col).
    std::size_t at = 0;
    int index = (kRows - 1 - row) * kColumns + col;
    for (;; ++at) {
        while (std::isspace(static_cast<unsigned char>(grid[at])))
            ++at;
        if (index-- == 0)
            break;
        while (!std::isspace(static_cast<unsigned char>(grid[at])))
            ++at;
    }
    std::size_t end = at;
    while (end < grid.size() && !std::isspace(static_cast<unsigned char>(grid[end])))
        ++end;
    return grid.replace(at, end - at, token);
}

// The cells whose pieces show their hint object once the blinking is over.
std::set<std::pair<int, int>> hintedCells(BoardFixture& f) {
    f.seconds(CandyTips::kFades * CandyTips::kFadeSeconds + 0.05);
    std::set<std::pair<int, int>> cells;
    f.board().candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        if (CandyTips::TipsShown(piece))
            cells.emplace(piece.candy.Position.r(), piece.candy.Position.c());
    });
    return cells;
}

TEST(Hint, TwoSpecialsSideBySideKeepADeadBoardAliveAndAreHintedFirst) {
    {
        BoardFixture f;
        f.pieces(kDead);
        Stalemate s(stillBoard(f));
        ASSERT_FALSE(s.check.CheckStalemate(false, false, false)) << "the board has no ordinary move";
    }
    // A lone special does not help.
    BoardFixture lone;
    lone.pieces(withPiece(kDead, 0, 0, "A/1"));
    Stalemate l(stillBoard(lone));
    lone.level.iNowMove = 5;
    l.check.CheckStalemateGoIEnumerator(true);
    EXPECT_EQ(l.reshuffles, 1);

    BoardFixture pair;
    pair.pieces(withPiece(withPiece(kDead, 0, 0, "A/1"), 0, 1, "B/2"));
    Stalemate p(stillBoard(pair));
    pair.level.iNowMove = 5;
    p.check.CheckStalemateGoIEnumerator(true);
    EXPECT_EQ(p.reshuffles, 0);
    EXPECT_EQ(p.check.CheckStalemateTipSkillToSkill_Precedence(),
              (MoveMap{{cell(0, 0), OrientationType::NONE}, {cell(0, 1), OrientationType::Left}}));
    p.check.CheckStalemateGoIEnumerator(false);
    EXPECT_EQ(hintedCells(pair), (std::set<std::pair<int, int>>{{0, 0}, {0, 1}}));

    // Beside an ordinary move the pair is still shown first.
    BoardFixture both;
    both.pieces("C A B D/1\nA C A B/2");
    Stalemate b(stillBoard(both));
    ASSERT_TRUE(b.check.CheckStalemate(false, false, false));
    b.check.CheckStalemateGoIEnumerator(false);
    EXPECT_EQ(hintedCells(both), (std::set<std::pair<int, int>>{{0, 3}, {1, 3}}));
}

TEST(Hint, ThePairOfSpecialsWithTheLargestKindsWins) {
    // An H beside a V (2 + 3) at the bottom left, an L beside a T (9 + 10) at the top right.
    BoardFixture f;
    f.pieces("A B C/3 D/4\nC D A B\nA/1 B/2 C D");
    Stalemate s(stillBoard(f));
    EXPECT_EQ(s.check.CheckStalemateTipSkillToSkill_Precedence(),
              (MoveMap{{cell(2, 2), OrientationType::NONE}, {cell(2, 3), OrientationType::Left}}));

    // A special beside a special that may not move, or across a fence, makes no pair.
    BoardFixture locked;
    locked.pieces("A B C D\nC D A B\nA/1 B/2 C D").top(". . . .\n. . . .\n. Z . .");
    Stalemate l(stillBoard(locked));
    EXPECT_FALSE(l.check.CheckStalemateTipSkillToSkill_Precedence());
    BoardFixture fenced;
    fenced.pieces("A B C D\nC D A B\nA/1 B/2 C D").top(". . . .\n. . . .\nSZ1:0001 . . .");
    Stalemate n(stillBoard(fenced));
    EXPECT_FALSE(n.check.CheckStalemateTipSkillToSkill_Precedence());
}

TEST(Hint, AColourBombBesideAColourKeepsTheBoardAlive) {
    const struct {
        const char* name;
        const char* pieces;
        const char* tops;
        bool alive;
    } cases[] = {
        {"beside plain colours", "A B C D\nC D/7 A B\nA B C D", ". . . .\n. . . .\n. . . .", true},
        {"beside crates only", "A_L A_L A_L\nA_L D/7 A_L\nA_L A_L A_L", ". . .\n. . .\n. . .", false},
        {"beside caged colours only", "A A_L A\nB D/7 C\nA A_L A", ". . .\nX1 . X1\n. . .", false},
        {"locked itself", "A B C D\nC D/7 A B\nA B C D", ". . . .\n. Z . .\n. . . .", false},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.pieces(c.pieces).top(c.tops);
        Stalemate s(stillBoard(f));
        f.level.iNowMove = 5;
        s.check.CheckStalemateGoIEnumerator(true);
        EXPECT_EQ(s.reshuffles, c.alive ? 0 : 1) << c.name;
    }
    // The bomb tries its right side first and moves onto it.
    BoardFixture f;
    f.pieces(cases[0].pieces);
    Stalemate s(stillBoard(f));
    EXPECT_EQ(s.check.CheckSkillForCai(),
              (MoveMap{{cell(1, 1), OrientationType::Right}, {cell(1, 2), OrientationType::NONE}}));
}

// A line of five to be made at the bottom (the A moving down), a B line with a striped piece to be
// fired at the top left, and cakes that never line up.
constexpr const char* kFiringAndFive = R"(
    DG DG B   DG  DG
    B  B/1 C  DG  DG
    DG DG DG  DG  DG
    DG DG DG  DG  DG
    DG DG A   DG  DG
    A  A  C   A   A
)";

// The same with a second firing move, of a T piece, further on in the scan.
constexpr const char* kTwoFiring = R"(
    DG DG B   DG  DG
    B  B/1 C  DG  DG
    DG DG E   E/4 DG
    DG DG DG  DG  E
    DG DG A   DG  DG
    A  A  C   A   A
)";

// Only the line of five.
constexpr const char* kFiveOnly = R"(
    DG DG DG  DG  DG
    DG DG C   DG  DG
    DG DG DG  DG  DG
    DG DG DG  DG  DG
    DG DG A   DG  DG
    A  A  C   A   A
)";

TEST(Hint, AFiringMoveOutranksMakingAColourBombAndTheLargestSpecialsFireFirst) {
    const struct {
        const char* name;
        const char* pieces;
        std::set<std::pair<int, int>> hinted;
    } cases[] = {
        {"fire the striped B rather than make the bomb", kFiringAndFive, {{4, 0}, {4, 1}, {5, 2}}},
        {"fire the T rather than the striped piece", kTwoFiring, {{3, 2}, {3, 3}, {2, 4}}},
        {"make the bomb when nothing fires", kFiveOnly, {{1, 2}, {0, 0}, {0, 1}, {0, 3}, {0, 4}}},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.pieces(c.pieces);
        Stalemate s(stillBoard(f));
        EXPECT_EQ(s.check.CheckStalemateTipCreateSkill_Precedence(),
                  (MoveMap{{cell(1, 2), OrientationType::Down},
                           {cell(0, 0), OrientationType::NONE},
                           {cell(0, 1), OrientationType::NONE},
                           {cell(0, 3), OrientationType::NONE},
                           {cell(0, 4), OrientationType::NONE}}))
            << c.name;
        s.check.CheckStalemateGoIEnumerator(false);
        EXPECT_EQ(hintedCells(f), c.hinted) << c.name;
    }
}

TEST(Hint, OrdinaryMovesThatDoMoreForTheLevelComeFirst) {
    // Two moves: three A made by the A moving down at column 2, and three B by the B at column 5.
    constexpr const char* kTwoMoves = "DG DG DG DG DG DG\nDG DG A DG DG B\nA A DG B B DG";
    const struct {
        const char* name;
        const char* pieces;
        const char* tops;
        const char* goal;
        std::set<std::pair<int, int>> hinted;
    } cases[] = {
        {"the first in the scan",
         kTwoMoves,
         ". . . . . .\n. . . . . .\n. . . . . .",
         "",
         {{0, 0}, {0, 1}, {1, 2}}},
        {"one that frees a locked piece",
         kTwoMoves,
         ". . . . . .\n. . . . . .\n. . . . Z .",
         "",
         {{0, 3}, {0, 4}, {1, 5}}},
        {"one beside a piece that wants clearing",
         "DG DG DG DG DG DG\nDG DG A A_L DG B\nA A DG B B DG",
         ". . . . . .\n. . . . . .\n. . . . . .",
         "",
         {{0, 3}, {0, 4}, {1, 5}}},
        {"one in a colour a goal wants",
         kTwoMoves,
         ". . . . . .\n. . . . . .\n. . . . . .",
         "B",
         {{0, 3}, {0, 4}, {1, 5}}},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.pieces(c.pieces).top(c.tops);
        if (*c.goal)
            f.level.ObjTarget = {{c.goal, 10}};
        Stalemate s(stillBoard(f));
        s.check.CheckStalemateGoIEnumerator(false);
        EXPECT_EQ(hintedCells(f), c.hinted) << c.name;
    }
}

// The cells of a shape with the cell the mover lands on, and whether they are consecutive in a row
// or a column.
struct Lines {
    std::set<std::pair<int, int>> cells;
    int longestRow = 0, longestColumn = 0;
};

Lines linesOf(const CreateSkillFinder::Shape& shape) {
    Lines lines;
    const int toRow = SearchBoard::RowAfter(0, shape.direction),
              toCol = SearchBoard::ColumnAfter(0, shape.direction);
    lines.cells.emplace(toRow, toCol);
    for (int i = 0; i < shape.count; ++i)
        lines.cells.emplace(shape.cells[static_cast<std::size_t>(i)].dRow,
                            shape.cells[static_cast<std::size_t>(i)].dCol);
    auto run = [&](int dRow, int dCol) {
        int n = 1;
        for (int k = 1; lines.cells.count({toRow + k * dRow, toCol + k * dCol}); ++k)
            ++n;
        for (int k = 1; lines.cells.count({toRow - k * dRow, toCol - k * dCol}); ++k)
            ++n;
        return n;
    };
    lines.longestRow = run(0, 1);
    lines.longestColumn = run(1, 0);
    return lines;
}

TEST(CreateSkill, EveryShapeLinesUpAtTheCellTheMoverLandsOn) {
    using Kind = CreateSkillFinder::Kind;
    for (Kind kind : {Kind::Five, Kind::T, Kind::L, Kind::V, Kind::H}) {
        std::set<std::set<std::pair<int, int>>> seen;
        for (const CreateSkillFinder::Shape& shape : CreateSkillFinder::Shapes(kind)) {
            const Lines lines = linesOf(shape);
            const int k = static_cast<int>(kind);
            ASSERT_EQ(lines.cells.size(), static_cast<std::size_t>(shape.count + 1)) << k;
            EXPECT_FALSE(lines.cells.count({0, 0})) << "the mover's own cell is not part of it " << k;
            EXPECT_TRUE(seen.insert(lines.cells).second) << "no shape twice " << k;
            const bool sideways =
                shape.direction == OrientationType::Left || shape.direction == OrientationType::Right;
            switch (kind) {
            case Kind::Five:
                EXPECT_EQ(std::max(lines.longestRow, lines.longestColumn), 5) << k;
                break;
            case Kind::T:
            case Kind::L: {
                EXPECT_EQ(lines.longestRow, 3) << k;
                EXPECT_EQ(lines.longestColumn, 3) << k;
                // The landing cell is the crossing: in the middle of one line for T, at both ends for L.
                const int toRow = SearchBoard::RowAfter(0, shape.direction);
                const int toCol = SearchBoard::ColumnAfter(0, shape.direction);
                const bool middleOfRow =
                    lines.cells.count({toRow, toCol - 1}) && lines.cells.count({toRow, toCol + 1});
                const bool middleOfColumn =
                    lines.cells.count({toRow - 1, toCol}) && lines.cells.count({toRow + 1, toCol});
                EXPECT_EQ(middleOfRow || middleOfColumn, kind == Kind::T) << k;
                break;
            }
            case Kind::V:
                EXPECT_TRUE(sideways) << k;
                EXPECT_EQ(lines.longestColumn, 4) << k;
                break;
            case Kind::H:
                EXPECT_FALSE(sideways) << k;
                EXPECT_EQ(lines.longestRow, 4) << k;
                break;
            }
        }
    }
}

TEST(CreateSkill, EachShapeIsFoundFromItsMoverAndAFenceOnTheWayStopsIt) {
    using Kind = CreateSkillFinder::Kind;
    BoardFixture f;
    for (Kind kind : {Kind::Five, Kind::T, Kind::L, Kind::V, Kind::H}) {
        for (const CreateSkillFinder::Shape& shape : CreateSkillFinder::Shapes(kind)) {
            // Cakes everywhere (they never line up), the mover at row 4, column 4 and its shape in A.
            std::set<std::pair<int, int>> as{{4, 4}};
            for (int i = 0; i < shape.count; ++i)
                as.emplace(4 + shape.cells[static_cast<std::size_t>(i)].dRow,
                           4 + shape.cells[static_cast<std::size_t>(i)].dCol);
            std::string pieces;
            for (int row = 8; row >= 0; --row)
                for (int col = 0; col < 9; ++col)
                    pieces += std::string(as.count({row, col}) ? "A" : "DG") + (col < 8 ? " " : "\n");
            f.pieces(pieces);
            const SearchBoard board = readBoard(stillBoard(f));
            const auto found = CreateSkillFinder(board).CheckCell(kind, 4, 4);
            ASSERT_TRUE(found) << static_cast<int>(kind);
            const auto mover = std::find_if(found->begin(), found->end(), [](const auto& entry) {
                return entry.second != OrientationType::NONE;
            });
            ASSERT_NE(mover, found->end());
            EXPECT_EQ(mover->first, cell(4, 4));
            EXPECT_EQ(mover->second, shape.direction);
            EXPECT_EQ(found->size(), static_cast<std::size_t>(shape.count + 1));
            EXPECT_EQ(found->front().second == OrientationType::NONE, kind != Kind::Five)
                << "the five names its mover first, the others last";
        }
    }
    // A fence on the way stops the move.
    for (bool fence : {false, true}) {
        f.pieces("DG DG DG DG DG\nDG DG A DG DG\nA A DG A A\nDG DG DG DG DG")
            .top(fence ? ". . . . .\n. . . . .\n. . SZ1:1000 . .\n. . . . ."
                       : ". . . . .\n. . . . .\n. . . . .\n. . . . .");
        const SearchBoard board = readBoard(stillBoard(f));
        EXPECT_EQ(CreateSkillFinder(board).CheckCreateSkillForCai().has_value(), !fence);
    }
}

TEST(HintMark, ThePieceBlinksThreeTimesThenShowsItsArrowForOnePointTwoSeconds) {
    BoardFixture f;
    f.pieces("A B\nB A");
    BoardScene& board = stillBoard(f);
    CandyTips tips(board);
    CandyObj& piece = *board.candies().CandyAt(0, 0);
    tips.CandyTip(piece, OrientationType::Up);
    // Fades start at 0, 0.2, … 1.0 s: to transparent, back, three times.
    const struct {
        double at;
        float alpha;
    } blink[] = {{0.1, 0.5f}, {0.2, 0.0f}, {0.4, 1.0f}, {0.6, 0.0f}, {0.8, 1.0f}, {1.0, 0.0f}, {1.1, 0.5f}};
    double now = 0;
    for (const auto& step : blink) {
        f.seconds(step.at - now);
        now = step.at;
        EXPECT_NEAR(piece.node.alpha, step.alpha, 0.1) << step.at;
        EXPECT_FALSE(CandyTips::TipsShown(piece)) << step.at;
    }
    f.seconds(1.25 - now);
    EXPECT_FLOAT_EQ(piece.node.alpha, 1);
    ASSERT_TRUE(CandyTips::TipsShown(piece));
    const Node& arrow = *piece.node.findChild(CandyTips::kTipsNode);
    EXPECT_EQ(arrow.picture, "Effect/tip/0");
    f.seconds(1.1);
    EXPECT_TRUE(CandyTips::TipsShown(piece)) << "still up 2.35 s after the mark began";
    f.seconds(0.1);
    EXPECT_FALSE(CandyTips::TipsShown(piece)) << "down 1.2 s after it came up";

    // A piece that becomes busy has its hint hidden at once; one taken off the board never shows it.
    CandyObj& other = *board.candies().CandyAt(1, 1);
    tips.CandyTip(other, OrientationType::NONE);
    f.seconds(1.25);
    ASSERT_TRUE(CandyTips::TipsShown(other));
    EXPECT_EQ(other.node.findChild(CandyTips::kTipsNode)->picture, "Effect/hint/0");
    tips.HideTips(other);
    EXPECT_FALSE(CandyTips::TipsShown(other));

    CandyObj* leaving = board.candies().CandyAt(0, 1);
    tips.CandyTip(*leaving, OrientationType::Left);
    f.seconds(0.5);
    board.candies().DestroyCandy(0, 1);
    CandyObj& reused = board.candies().createCandyByRowAndCol(0, 1, "C");
    EXPECT_EQ(&reused, leaving) << "the pool hands the same object out again";
    f.seconds(1.0);
    EXPECT_FALSE(CandyTips::TipsShown(reused));
    EXPECT_FLOAT_EQ(reused.node.alpha, 1);
}

} // namespace
} // namespace sl::test
