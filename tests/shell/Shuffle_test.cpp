/*
 * Checks what the level does when no move is left on the board, how the shuffle booster runs, and
 * when the hint for an idle player appears. lay() swaps the pieces of a running level for a chosen
 * board, and the level's own stalemate check then finds it. Depending on the board and the moves
 * left, the pieces are dealt anew, the level is lost at once, or the result check takes over. A
 * reshuffle lasts as long as pass().isRestChange is set, and the tests wait on that flag to follow
 * it.
 */
#include "LevelFixture.h"
#include "board/CandyTips.h"
#include "board/RemoveControlle.h"
#include "board/SearchBoard.h"
#include "board/StalemateCheck.h"
#include "board/StalemateSearch.h"
#include "platform/Node.h"
#include "play/CandyShuffleParent.h"
#include "play/Reshuffle.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace sl::test {
namespace {

class ShuffleTest : public LevelTest {
  protected:
    // Puts these pieces on the board as they stand (rows top first).
    void lay(const std::vector<std::string>& rows) {
        // There must be a text for each row of the board, as the index is not checked.
        const int height = board().height();
        for (int r = 0; r < height; ++r) {
            std::istringstream words(rows[static_cast<std::size_t>(r)]);
            int col = 0;
            for (std::string key; words >> key; ++col) {
                // The texts run from the top down while row 0 is the bottom one: on a board 5
                // high, text 0 fills row 4 and text 4 fills row 0.
                const int row = height - 1 - r;
                // The old piece leaves the cell before the new one is created there.
                board().candies().DestroyCandy(row, col);
                board().candies().createCandyByRowAndCol(row, col, key);
            }
        }
    }
    // Counts the pieces by key. Equal counts before and after a deal mean that pieces only changed
    // places, with none added, lost or recoloured.
    std::map<std::string, int> keys() {
        std::map<std::string, int> count;
        board().candies().CandyObjArray.forEach([&](const CandyObj& piece) { ++count[piece.candy.Key]; });
        return count;
    }
    bool hasMove() {
        // Reads the board anew on each call, so the answer is for the pieces as they stand now.
        SearchBoard search;
        search.Read(board());
        return StalemateSearch(search).HasMove();
    }
};

// Each row is shifted by two against the next, so no single swap lines up three. The first column
// reads A C A C A: an A in its second row would match, but the nearest A in that row is two cells
// away.
const std::vector<std::string> kDeadBoard{"A B C D A", "C D A B C", "A B C D A", "C D A B C", "A B C D A"};

TEST_F(ShuffleTest, ADeadBoardGathersIsDealtAnewAndFliesOutWithAMove) {
    play({.pieces = kOneMoveBoard, .goals = {{"E", 9}}});
    // Kept for the comparison at the end: a reshuffle costs the player no move.
    const int moves = level().iNowMove;
    lay(kDeadBoard);
    const auto before = keys();
    ASSERT_FALSE(hasMove());
    // The test does not start the reshuffle; the level has to notice the dead board by itself
    // within a second.
    ASSERT_TRUE(runUntil([this] { return pass().isRestChange; }, 1));
    const double start = headless->clock().time();
    EXPECT_EQ(played("candy_shuffling"), 1);
    // The deal is judged at once: the pieces stand on their new cells, with a move among them.
    EXPECT_TRUE(hasMove());
    EXPECT_EQ(keys(), before);
    // One old position for each cell of the 5 by 5 board.
    EXPECT_EQ(run().reshuffle().ShuffleOldPos.size(), 25u);
    EXPECT_GE(run().reshuffle().attempts, 1);
    // Gathering toward the point below the board.
    seconds(0.5);
    const Vec3 gather = run().reshuffle().GatherPoint();
    const CandyObj& first = *board().candies().Find(run().reshuffle().DealListOver.front());
    EXPECT_LT(std::abs(first.node.position.y - gather.y), 0.7f);
    // Flown out to the new cells and lowered again.
    ASSERT_TRUE(runUntil([this] { return !pass().isRestChange; }, 5));
    // The time runs from the moment the reshuffle was noticed, so the four phases together must
    // account for all of it.
    EXPECT_NEAR(headless->clock().time() - start,
                Reshuffle::kFlight + Reshuffle::kDeadBoardOut + Reshuffle::kBeforeRelease +
                    Reshuffle::kReleaseAfter,
                0.05);
    board().candies().CandyObjArray.forEach([](const CandyObj& piece) {
        // Cells are 0.76 apart, so a piece in column 3 stands at x = 2.28. This shows that the
        // flight ended exactly on the cells and not just near them.
        EXPECT_NEAR(piece.node.position.x, piece.candy.Position.col * 0.76f, 1e-4);
        EXPECT_NEAR(piece.node.position.y, piece.candy.Position.row * 0.76f, 1e-4);
        EXPECT_EQ(piece.node.sortingOrder, 0);
    });
    EXPECT_EQ(level().iNowMove, moves);
    EXPECT_FALSE(run().losePanelRequested);
    EXPECT_TRUE(driver().WaitUntilReady(5));
}

TEST_F(ShuffleTest, TwoPiecesOfEachColourCanNeverMatchAndLoseAtOnce) {
    play({.pieces = kOneMoveBoard, .goals = {{"E", 9}}});
    // Two each of A to F make 12 pieces and CHO_HONG fills the other 13 cells. A match needs three
    // of a colour, so no deal could produce a move.
    lay({"A B C D E", "F CHO_HONG CHO_HONG CHO_HONG CHO_HONG", "CHO_HONG CHO_HONG CHO_HONG CHO_HONG CHO_HONG",
         "A B C D E", "F CHO_HONG CHO_HONG CHO_HONG CHO_HONG"});
    const auto before = keys();
    ASSERT_TRUE(runUntil([this] { return run().losePanelRequested; }, 1));
    // Nothing gathered or dealt.
    EXPECT_TRUE(run().reshuffle().ShuffleOldPos.empty());
    EXPECT_EQ(keys(), before);
    EXPECT_FALSE(run().flags.bSkillIng);
}

TEST_F(ShuffleTest, ADeadBoardWithNoMovesLeftGoesToTheResultCheck) {
    play({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"E", 9}}});
    // Set before the dead board is laid, so that the check meets both conditions together. The
    // offer then opens in place of a reshuffle.
    level().iNowMove = 0;
    lay(kDeadBoard);
    ASSERT_TRUE(runUntil([this] { return run().offersOpened > 0; }, 3));
    EXPECT_FALSE(pass().isRestChange);
    EXPECT_TRUE(run().reshuffle().ShuffleOldPos.empty());
}

TEST_F(ShuffleTest, TheShuffleBoosterWaitsForItsBannerToGatherAndToDeal) {
    play({.pieces = kOneMoveBoard, .goals = {{"E", 9}}});
    // This board still has a move, so the shuffle runs because it was asked for and not because
    // the board is dead.
    run().reshuffle().StartCheckStalemate(false);
    EXPECT_TRUE(pass().isRestChange);
    EXPECT_EQ(played("candy_shuffle"), 1);
    CandyShuffleParent& banner = run().reshuffle().banner();
    EXPECT_TRUE(banner.showing());
    EXPECT_TRUE(run().reshuffle().ShuffleOldPos.empty()) << "dealt before the banner opened";
    ASSERT_TRUE(runUntil([&] { return banner.candy_in; }, 2));
    // The reshuffle gets one frame to see the banner's signal before the deal is expected.
    headless->frame();
    EXPECT_FALSE(run().reshuffle().ShuffleOldPos.empty());
    ASSERT_TRUE(runUntil([&] { return banner.candy_out; }, 3));
    ASSERT_TRUE(runUntil([this] { return !pass().isRestChange; }, 3));
    ASSERT_TRUE(runUntil([&] { return !banner.showing(); }, 3));
    EXPECT_TRUE(hasMove());
}

TEST_F(ShuffleTest, TheHintShowsAfterFiveIdleSecondsAndEveryFivePointOneAfter) {
    begin({.pieces = kOneMoveBoard, .goals = {{"E", 9}}});
    headless->WaitForLevel();
    const double start = headless->clock().time();
    std::vector<double> shown;
    run().showHint = [&] { shown.push_back(headless->clock().time() - start); };
    // Long enough for the hints at 5.0, 10.1 and 15.2 s, and too short for a fourth at 20.3 s.
    seconds(16);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0], 5.0, 0.02);
    EXPECT_NEAR(shown[1], 10.1, 0.02);
    EXPECT_NEAR(shown[2], 15.2, 0.02);
    // A swap starts the idle time again.
    shown.clear();
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    const double swapped = headless->clock().time() - start;
    ASSERT_TRUE(runUntil([&] { return !shown.empty(); }, 8));
    // Only a lower bound, since the swap's own effects on the board can delay the hint; the wait
    // above sets the upper limit.
    EXPECT_GT(shown[0] - swapped, 4.9);
}

TEST_F(ShuffleTest, AHintDueDuringAReshuffleWaitsTwoSecondsAndTheMarkShowsOnTheBoard) {
    begin({.pieces = kOneMoveBoard, .goals = {{"E", 9}}});
    headless->WaitForLevel();
    const double start = headless->clock().time();
    // Stops 0.05 s before the hint is due. The flag is then raised by hand and held for 0.1 s, so
    // the due time of 5 s falls inside the reshuffle.
    seconds(4.95);
    pass().isRestChange = true;
    seconds(0.1);
    EXPECT_EQ(pass().iNowbCheckTipTime, 30);
    pass().isRestChange = false;
    // 4.95 + 0.1 + 1.9 = 6.95 s, just short of the delayed hint at 7.0 s, so no piece may have
    // begun to fade.
    seconds(1.9);
    bool marked = false;
    board().candies().CandyObjArray.forEach(
        [&](const CandyObj& piece) { marked = marked || piece.node.alpha < 1; });
    EXPECT_FALSE(marked) << "the hint came before its two seconds";
    // Due 2 s late, then six fades of 0.2 s before the hint object shows.
    ASSERT_TRUE(runUntil(
        [&] {
            bool shown = false;
            board().candies().CandyObjArray.forEach(
                [&](const CandyObj& piece) { shown = shown || CandyTips::TipsShown(piece); });
            return shown;
        },
        3));
    // With six fades of 0.2 s the mark is expected at 7.0 + 1.2 = 8.2 s after the start.
    EXPECT_NEAR(headless->clock().time() - start, 7.0 + CandyTips::kFades * CandyTips::kFadeSeconds, 0.1);
}

} // namespace
} // namespace sl::test
