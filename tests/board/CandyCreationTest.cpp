/*
 * Checks which pieces the spawner makes on the first fill, in single random draws, in refills,
 * from a level's scripted lists and from the pool of used pieces. The first fill may hold no line
 * of three and must offer a move, while a refill may lay three new equal pieces in a line but not
 * four. Refill tests go through emptyAndDrop(), which clears cells and runs a single drop pass;
 * they read the new keys straight from the grid, without waiting for the pieces to land.
 */
#include "BoardFixture.h"
#include "board/BoardKinds.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <set>

namespace sl::test {
namespace {

// A line of three equal keys anywhere on the board (first fills must not have one).
bool hasLineOfThree(const BoardFixture& f) {
    // Looks only upward and to the right of each cell. That finds every line, since each is met at
    // its lowest or leftmost piece.
    const BoardScene& board = f.board();
    auto key = [&](int r, int c) -> std::string {
        // "#" is no piece key, so a line can never run on past the edge.
        if (r < 0 || c < 0 || r >= board.height() || c >= board.width())
            return "#";
        return f.at(r, c);
    };
    for (int r = 0; r < board.height(); ++r)
        for (int c = 0; c < board.width(); ++c) {
            const std::string k = key(r, c);
            // Three empty cells in a row are not a line.
            if (k == ".")
                continue;
            if ((key(r + 1, c) == k && key(r + 2, c) == k) || (key(r, c + 1) == k && key(r, c + 2) == k))
                return true;
        }
    return false;
}

TEST(FirstFill, HasNoReadyMadeLineAndOffersAMove) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        BoardFixture f(seed);
        f.pieces(R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
        )");
        f.spawnKeys({"A", "B", "C"}); // few colours make lines likely
        f.build();
        EXPECT_FALSE(hasLineOfThree(f)) << "seed " << seed << "\n" << f.text();
        // CheckStalemate() returns a value when it finds a move, so an empty result would mean the
        // board is stuck.
        EXPECT_TRUE(f.board().remove().CheckStalemate(false, false, false).has_value()) << seed;
        int pieces = 0;
        f.candies().CandyObjArray.forEach([&](const CandyObj&) { ++pieces; });
        EXPECT_EQ(pieces, 81);
    }
}

TEST(FirstFill, IsTheSameBoardForTheSameSeed) {
    auto fill = [](std::uint64_t seed) {
        BoardFixture f(seed);
        f.pieces(". . . . .\n. . . . .\n. . . . .\n. . . . .");
        f.build();
        return f.text();
    };
    EXPECT_EQ(fill(11), fill(11));
    EXPECT_NE(fill(11), fill(12));
}

// With three cells in a row and a single key, A A A is the only possible filling, so no amount of
// drawing helps.
TEST(FirstFill, ASpawnPoolOfOneCannotAvoidLinesAndTheLevelIsRefused) {
    LogCapture log;
    BoardFixture f;
    f.pieces(". . .");
    f.spawnKeys({"A"});
    EXPECT_THROW(f.build(), DataError);
    EXPECT_TRUE(log.contains("create Candy Error 100+"));
    EXPECT_FALSE(f.board().logic().GameReday);
    // The fixture keeps its board after the throw, so the grid can be counted here.
    int pieces = 0;
    f.candies().CandyObjArray.forEach([&](const CandyObj&) { ++pieces; });
    EXPECT_EQ(pieces, 0) << "no half-filled board is left to play";
}

// Four different pieces in one row cannot line up under any swap. As every cell is written, each
// new plan gives the same row, and the build stops at its limit.
TEST(FirstFill, ABoardWithoutAMoveIsPlannedAgainUntilTheLimit) {
    BoardFixture f;
    f.pieces("A B C D");
    try {
        f.build();
        FAIL() << "a board without a move was accepted";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("1001 plans"), std::string::npos) << error.what();
    }
}

TEST(FirstFill, CellTextsPlaceKeysSpecialsAndEmptyCells) {
    BoardFixture f;
    f.pieces(R"(
        A/1 A/7 B_C A/2
        A   B   A   =D
        _   A   B   A
    )");
    // Has to follow pieces(), which rewrites this layer. The K is at row 0, column 3, on top of a
    // written A that must then not appear.
    f.sub(R"(
        X X X X
        X X X X
        X X X K
    )");
    f.build();
    const CandyObj* striped = f.candies().CandyAt(2, 0);
    EXPECT_EQ(striped->candy.Key, "A");
    EXPECT_EQ(striped->candy.skillType, SkillType::H_SKILL);
    EXPECT_EQ(striped->candy.nowSkillType, SkillType::H_SKILL);
    // Special 7 replaces the written A: the piece gets key G and type 100, so its colour is gone.
    const CandyObj* bomb = f.candies().CandyAt(2, 1);
    EXPECT_EQ(bomb->candy.Key, "G");
    EXPECT_EQ(bomb->candy.CandyType, 100);
    EXPECT_EQ(bomb->candy.skillType, SkillType::C_SKILL);
    EXPECT_EQ(f.candies().CandyAt(2, 2)->candy.CandyType, 2) << "type 30 counts as colour 2";
    EXPECT_EQ(f.candies().CandyAt(2, 3)->candy.skillType, SkillType::V_SKILL);
    EXPECT_EQ(f.at(1, 3), "D") << "a created key places its piece at the start";
    EXPECT_EQ(f.at(0, 0), ".") << "created key G starts empty";
    EXPECT_EQ(f.at(0, 3), ".") << "a K cell takes no piece in the first fill";
    EXPECT_EQ(f.candies().CandyAt(1, 0)->candy.skillType, SkillType::NONE);
}

// The third field of each FM text is the part index, counted left to right and then down: 0 and 1
// in row 2, 2 and 3 in row 1.
TEST(FirstFill, OnlyTheAnchorPartOfAMultiCellPieceIsDrawn) {
    BoardFixture f;
    f.pieces(R"(
        A        B        A
        FM#@#0#@# FM#@#1#@# B
        FM#@#2#@# FM#@#3#@# A
        A        C        A
    )");
    f.build();
    const CandyObj* anchor = f.candies().CandyAt(2, 0);
    const CandyObj* part = f.candies().CandyAt(2, 1);
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->candy.Key, "FM");
    EXPECT_EQ(part->index, 1);
    EXPECT_EQ(f.candies().CandyAt(1, 1)->index, 3);
    const Node& anchorPicture = *anchor->node.children().front();
    // All four parts are pieces of their own in the grid. Only part 0 shows its picture, or the
    // block would be drawn several times over.
    EXPECT_TRUE(anchorPicture.visible);
    EXPECT_FALSE(part->node.children().front()->visible);
    // Shape 4: the picture covers the block to the right of and below its anchor.
    EXPECT_FLOAT_EQ(anchorPicture.position.x, 0.38f);
    EXPECT_FLOAT_EQ(anchorPicture.position.y, -0.38f);
}

TEST(FirstFill, NewRecordsStartWithTheirDefaults) {
    BoardFixture f;
    // Swapping the centre A with the B above it makes A A A in the top row, so the board has a
    // move and build() accepts it.
    f.pieces("A B A\nB A B\nA C A");
    f.build();
    const Candy& candy = f.candies().CandyAt(1, 1)->candy;
    EXPECT_EQ(candy.State, CandyState::NONE);
    EXPECT_TRUE(candy.isUseSkill);
    EXPECT_TRUE(candy.PlayMoveEndAnim);
    EXPECT_TRUE(candy.isCanTouchMove);
    EXPECT_FALSE(candy.isShake || candy.isProtect || candy.isCheck || candy.binclinedDrop);
    EXPECT_EQ(candy.iDropCount, 0);
    EXPECT_EQ(candy.RemoveIndex, 0);
    EXPECT_EQ(candy.CandyType, 1);
}

TEST(FirstFill, TheEmptyStartCellReceivesTheFirstRefill) {
    BoardFixture f;
    f.pieces(R"(
        _ A B
        B A A
        A B B
    )");
    f.build();
    // The frame run by build() leaves the cell empty; its piece arrives in the frames that
    // settle() runs.
    EXPECT_EQ(f.at(2, 0), ".");
    ASSERT_TRUE(f.settle());
    EXPECT_NE(f.at(2, 0), ".");
}

// RandomCandy refuses every key that would complete a line of three with its neighbours.
TEST(RandomCandy, NeverCompletesALineWithPlannedNeighbours) {
    struct Case {
        const char* name;
        // Rows count upward, so {1, 0} is the cell above the drawn one and {-1, 0} the cell below.
        std::vector<std::pair<int, int>> as; // offsets (row, col) holding A
    };
    const std::vector<Case> cases{
        {"two above", {{1, 0}, {2, 0}}},          {"two below", {{-1, 0}, {-2, 0}}},
        {"two right", {{0, 1}, {0, 2}}},          {"two left", {{0, -1}, {0, -2}}},
        {"between in column", {{-1, 0}, {1, 0}}}, {"between in row", {{0, -1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        BoardFixture f;
        f.pieces(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .");
        f.spawnKeys({"A", "B"});
        f.buildGrid();
        CandySpawner& candies = f.candies();
        // With planning on, neighbours are read from the planned keys, so no pieces are needed.
        // The drawn cell (2, 2) is the centre of a 5 by 5 board, and offsets of two just reach its
        // edge.
        candies.b_CandyObjArray = true;
        candies._CandyObjArray = Grid<std::string>(5, 5);
        for (auto [dr, dc] : c.as)
            candies._CandyObjArray.at(2 + dr, 2 + dc) = "A_B"; // sugar-dusted A counts as A
        // Only A and B can be drawn. If the neighbours were ignored, forty B in a row would be
        // next to impossible.
        for (int draw = 0; draw < 40; ++draw)
            EXPECT_EQ(candies.RandomCandy(2, 2, ""), "B") << c.name;
    }
}

TEST(RandomCandy, RefusesTheExcludedKeyAndDrawsColoursOnlyWhenAsked) {
    BoardFixture f;
    f.pieces(". . .\n. . .\n. . .");
    f.spawnKeys({"A", "B", "DG"});
    f.buildGrid();
    CandySpawner& candies = f.candies();
    // The plan is left empty, so no neighbour rules out a key and only the function's own limits
    // show.
    candies.b_CandyObjArray = true;
    candies._CandyObjArray = Grid<std::string>(3, 3);
    std::set<std::string> plain, colours;
    for (int draw = 0; draw < 60; ++draw) {
        EXPECT_NE(candies.RandomCandy(1, 1, "A"), "A");
        plain.insert(candies.RandomCandy(1, 1, ""));
        // RandomCandy2() leaves out DG although it is in the spawn list.
        colours.insert(candies.RandomCandy2(1, 1, ""));
    }
    EXPECT_EQ(plain, (std::set<std::string>{"A", "B", "DG"}));
    EXPECT_EQ(colours, (std::set<std::string>{"A", "B"}));
    // Positions off the 3 by 3 board, one row below it and one column to its right, give a marker
    // text that matches no key.
    EXPECT_EQ(candies.GetMapKey(-1, 0), "ERROR");
    EXPECT_EQ(candies.GetMapKey(0, 3), "ERROR");
}

// Empties the given cells and runs one drop pass.
void emptyAndDrop(BoardFixture& f, const std::vector<std::pair<int, int>>& cells) {
    // All cells are emptied before the single pass, so their refills count as new together. The
    // rule against four in a line looks at the pieces of one pass.
    for (auto [r, c] : cells)
        f.candies().DestroyCandy(r, c);
    f.board().drop().DropAndSpawn();
}

TEST(Refill, NeverLaysFourNewEqualPiecesInALineButMayLayThree) {
    bool sawThree = false;
    int checked = 0;
    BoardFixture f;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Reseeding makes each round's board and refill independent of how many draws the earlier
        // rounds used.
        f.randoms.rules.reseed(seed);
        f.pieces(R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
        )");
        f.build();
        // A whole empty column and a whole empty top row, refilled in one pass.
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < 9; ++r)
            cells.emplace_back(r, 4);
        // The corner (8, 4) is already in the list from the column, so it is left out here. That
        // makes 9 + 8 = 17 emptied cells.
        for (int c = 0; c < 9; ++c)
            if (c != 4)
                cells.emplace_back(8, c);
        // Starts after the build, so only messages from this drop pass can discard the round.
        LogCapture log;
        emptyAndDrop(f, cells);
        // Ten draws that all lay four are accepted; such a pass proves nothing either way.
        if (log.contains("Create  10+"))
            continue;
        ++checked;
        // Reads the key this pass laid in a cell, not just any piece standing there.
        auto fresh = [&](int r, int c) { return std::string(f.candies().GetDropTmpKey(r, c)); };
        // Starts at rows 0 to 5, so the last group of four is rows 5 to 8.
        for (int r = 0; r + 3 < 9; ++r) {
            const std::string k = fresh(r, 4);
            EXPECT_FALSE(k == fresh(r + 1, 4) && k == fresh(r + 2, 4) && k == fresh(r + 3, 4)) << seed;
        }
        for (int c = 0; c + 3 < 9; ++c) {
            const std::string k = fresh(8, c);
            EXPECT_FALSE(k == fresh(8, c + 1) && k == fresh(8, c + 2) && k == fresh(8, c + 3)) << seed;
        }
        for (int r = 0; r + 2 < 9; ++r)
            sawThree |= fresh(r, 4) == fresh(r + 1, 4) && fresh(r, 4) == fresh(r + 2, 4);
        // The keys created are the keys standing there.
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(fresh(r, 4), f.at(r, 4));
    }
    // Rounds can be discarded above, so this makes sure that at least 31 of the 40 were really
    // compared.
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(sawThree) << "three new equal pieces in a line are allowed";
}

TEST(Refill, NeverCompletesFourWithThisTicksNewPiecesWhereverItStandsInTheLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> as; // offsets (row, col) the refill has just given A
    };
    const std::vector<Case> cases{
        {"three above", {{1, 0}, {2, 0}, {3, 0}}},
        {"three below", {{-1, 0}, {-2, 0}, {-3, 0}}},
        {"three right", {{0, 1}, {0, 2}, {0, 3}}},
        {"three left", {{0, -1}, {0, -2}, {0, -3}}},
        {"one below, two above", {{-1, 0}, {1, 0}, {2, 0}}},
        {"one left, two right", {{0, -1}, {0, 1}, {0, 2}}},
        {"two below, one above", {{-2, 0}, {-1, 0}, {1, 0}}},
        {"two left, one right", {{0, -2}, {0, -1}, {0, 1}}},
    };
    // The drop grid stores pointers to keys, so this string has to outlive every draw below.
    const std::string planned = "A";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        f.pieces(". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
                 ". . . . . . .");
        f.build();
        f.spawnKeys({"A", "B", "C", "D"});
        CandySpawner& candies = f.candies();
        candies.ClearCandyDropObjArray();
        // Only these cells are marked as laid by the current pass. From the centre (3, 3) of a 7
        // by 7 board, offsets of three reach rows and columns 0 and 6.
        for (auto [dr, dc] : c.as)
            candies.CandyDropObjArray.at(3 + dr, 3 + dc) = &planned;
        for (int draw = 0; draw < 30; ++draw) {
            // Each draw needs the cell free again, so the piece of the round before is removed
            // first.
            candies.DestroyCandy(3, 3);
            candies.createAndDropObjByPoint(1, 3, 3, CandyObj::kStraight);
            EXPECT_NE(f.at(3, 3), "A");
        }
    }
}

TEST(Refill, WithOneKeyGivesUpAfterTenDrawsAndKeepsIt) {
    LogCapture log;
    BoardFixture f;
    f.pieces("A B A B\nB A B A\nB A A B\nA B B A");
    f.build();
    // Set after the build, so the written board is untouched and only the refill is limited to C.
    // The fourth C of the column is bound to complete four; after ten draws it is accepted,
    // because a cell may not stay empty.
    f.spawnKeys({"C"});
    emptyAndDrop(f, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(f.at(r, 0), "C");
    EXPECT_TRUE(log.contains("Create  10+"));
}

TEST(Refill, TheBonusPhaseDrawsFromAllSixColours) {
    BoardFixture f;
    f.pieces("A B A B\nB A B A\nB A A B\nA B B A");
    f.build();
    f.spawnKeys({"C"});
    // With the win flag set, refills draw from the list of six colours that spawnKeys() always
    // fills, not from the lone C.
    f.board().passLevel().isWinFlag = true;
    std::set<std::string> seen;
    for (int round = 0; round < 6; ++round) {
        emptyAndDrop(f, {{3, 0}, {3, 1}, {3, 2}, {3, 3}});
        for (int c = 0; c < 4; ++c)
            seen.insert(f.at(3, c));
    }
    // Six rounds of four cells give 24 draws. Seeing all six colours is left to chance, so only
    // more than three are required.
    EXPECT_GT(seen.size(), 3u);
    for (const std::string& key : seen)
        EXPECT_TRUE(key.size() == 1 && key[0] >= 'A' && key[0] <= 'F') << key;
}

TEST(Refill, ACreatedKeyTakesEveryNewPieceOfItsCell) {
    BoardFixture f;
    f.pieces("=D B A\nA A B\nB B A");
    f.build();
    EXPECT_EQ(f.at(2, 0), "D");
    for (int round = 0; round < 3; ++round) {
        // The cell is in the top row, so nothing above can fall into it and each round makes a new
        // piece. D is also an ordinary spawn key, but three in a row by chance would be 1 in 64.
        emptyAndDrop(f, {{2, 0}});
        EXPECT_EQ(f.at(2, 0), "D");
    }
}

TEST(Refill, OwedCakesEnterAtTheTopOfTheColumn) {
    BoardFixture f;
    f.pieces("A B A\nB A B\nA C A\nB A B\nA B A");
    f.build();
    // The count of cakes (DG) still owed. Laying one in row 3 takes it from 1 to 0, so the piece
    // for row 4 is an ordinary one.
    f.board().remove().addDangao = 1;
    emptyAndDrop(f, {{2, 1}, {3, 1}, {4, 1}});
    // The lowest new piece has an ordinary cell above it below the top row; the next has none.
    EXPECT_NE(f.at(2, 1), "DG");
    EXPECT_EQ(f.at(3, 1), "DG");
    EXPECT_NE(f.at(4, 1), "DG") << "one cake owed, one cake laid";
    EXPECT_EQ(f.board().remove().addDangao, 0);
}

TEST(ScriptedDrops, LevelOneFeedsEachColumnFromItsListThenFallsBackToRandom) {
    BoardFixture f;
    f.buildLevel(1);
    // Level 1's variant table: list 1 feeds column 0, list 2 column 1.
    const std::vector<std::string> list1{"D", "D", "C", "C", "A", "D", "D",
                                         "D", "B", "B", "C", "C", "B", "B"};
    // Guards the indexing below: 14 keys are exactly two refills of the 7-row column.
    ASSERT_EQ(f.data.level1.size(), list1.size());
    std::vector<std::pair<int, int>> column0;
    for (int r = 0; r < 7; ++r)
        column0.emplace_back(r, 0);
    // The list is used from the bottom up: row 0 takes its first key and row 6 its seventh. The
    // next refill of this column goes on with the eighth.
    emptyAndDrop(f, column0);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(f.at(r, 0), list1[static_cast<std::size_t>(r)]) << "row " << r;
    // Takes from list 2 only, so the position in list 1 must not move.
    emptyAndDrop(f, {{0, 1}});
    // Column 1 closes its gap and takes the first key of list 2 at its top.
    EXPECT_EQ(f.at(6, 1), "B");
    emptyAndDrop(f, column0);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(f.at(r, 0), list1[static_cast<std::size_t>(7 + r)]) << "row " << r;
    EXPECT_TRUE(f.data.level1.empty());
    // With its list used up the column is fed from the level's spawn keys.
    emptyAndDrop(f, column0);
    for (int r = 0; r < 7; ++r)
        EXPECT_NE(f.at(r, 0), ".");
    // The argument counts columns from 1: 1 is column 0, whose list is used up, and 10 is column
    // 9.
    EXPECT_EQ(f.candies().GetKeyFromData(1), "");
    EXPECT_EQ(f.candies().GetKeyFromData(10), "") << "columns from 9 on never take scripted keys";
}

TEST(FixedCellPiece, IsProtectedAndTakesTheCell) {
    BoardFixture f;
    f.pieces("A B A\nB A B\nA C A");
    f.build();
    f.candies().DestroyCandy(1, 1);
    CandyObj& made = f.candies().createCandyByRowAndCol(1, 1, "PIE2");
    EXPECT_TRUE(made.candy.isProtect);
    // The piece is set straight into its cell and not dropped, so it is at rest at once, unlike a
    // refill.
    EXPECT_EQ(made.candy.State, CandyState::NONE);
    EXPECT_EQ(f.at(1, 1), "PIE2");
    // Without a key one is drawn. The cell still held its written C, and the grid must now hold
    // the new piece instead.
    CandyObj& drawn = f.candies().createCandyByRowAndCol(0, 1);
    EXPECT_TRUE(drawn.candy.isProtect);
    EXPECT_EQ(f.candies().CandyAt(0, 1), &drawn);
    EXPECT_EQ(drawn.candy.Position, (Position{0, 1}));
}

} // namespace
} // namespace sl::test

namespace sl::test {
namespace {

TEST(PiecePool, APieceUsedAgainStartsAFreshLife) {
    BoardFixture f;
    f.pieces("A B A\nB A B\nA C A");
    f.build();
    CandyObj* old = f.candies().CandyAt(2, 1);
    // Traces of the first life, each of which must be gone when the piece is used again.
    old->candy.isShake = true;
    old->candy.iDropCount = 3;
    old->node.alpha = 0.2f;
    // Destroying a piece hides it and puts it in the pool rather than freeing it, so the pointer
    // stays usable.
    f.candies().DestroyCandy(2, 1);
    EXPECT_EQ(f.candies().pooled(), 1u);
    EXPECT_FALSE(old->node.visible);
    f.board().drop().DropAndSpawn();
    // Must hold before going on: the checks below read the refilled piece through the old pointer.
    ASSERT_EQ(f.candies().CandyAt(2, 1), old) << "the refill takes the pooled piece";
    EXPECT_EQ(f.candies().pooled(), 0u);
    EXPECT_TRUE(old->node.visible);
    EXPECT_FLOAT_EQ(old->node.alpha, 1);
    EXPECT_FALSE(old->candy.isShake);
    // The 3 from the first life is cleared to 0 and the refill's drop makes it 1; a kept record
    // would show 4.
    EXPECT_EQ(old->candy.iDropCount, 1) << "counted from a fresh record";
    EXPECT_EQ(old->candy.State, CandyState::MOVING);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(old->candy.State, CandyState::NONE);
}

} // namespace
} // namespace sl::test
