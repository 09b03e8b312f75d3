/*
 * Runs the board's invariant check on boards that should pass, including one in play, and on
 * boards damaged on purpose. The check hands back a list of texts, empty for a sound board;
 * sound() turns it into a test result and names() looks in it for an expected phrase. The last
 * test leaves the check to the settle step, which must end the process.
 */
#include "board/BoardInvariants.h"

#include "BoardFixture.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sl::test {
namespace {

::testing::AssertionResult sound(const BoardScene& board) {
    const std::vector<std::string> breaks = BoardInvariants::Broken(board);
    if (breaks.empty())
        return ::testing::AssertionSuccess();
    // Every break goes into the message, so one failure shows all that is wrong.
    auto failure = ::testing::AssertionFailure();
    for (const std::string& what : breaks)
        failure << what << "; ";
    return failure;
}

// A part of the text is enough, so a case can leave out wording or numbers it does not care about.
bool names(const std::vector<std::string>& breaks, const std::string& part) {
    for (const std::string& what : breaks)
        if (what.find(part) != std::string::npos)
            return true;
    return false;
}

// Outlasts its test, so each one started stays in the live count.
Sequence waitLong() {
    co_await Wait{3600};
}

TEST(BoardInvariants, HoldThroughTheBuildAndAPlayedCascade) {
    BoardFixture f;
    f.buildLevel(9);
    EXPECT_TRUE(sound(f.board()));
    f.start(20);
    // Stopping one column early keeps the right-hand neighbour on the board. The swap's result is
    // ignored: a refused swap must leave the board sound too.
    for (int col = 0; col + 1 < f.board().width(); ++col) {
        f.swap(2, col, MoveType::RIGHT);
        f.settle();
        ASSERT_TRUE(sound(f.board())) << "after the swap at column " << col;
    }
}

// Each way a board can go wrong, and the words its break is reported with.
TEST(BoardInvariants, EachBreakIsFoundAndNamed) {
    struct Case {
        const char* what;
        std::function<void(BoardFixture&)> breakIt;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"a piece whose position names another cell",
         [](BoardFixture& f) {
             f.candies().CandyAt(1, 2)->candy.Position = {1, 3};
         },
         "piece in cell (1, 2) says it stands at (1.000000, 3.000000)"},
        {"a piece left in the grid after its removal",
         [](BoardFixture& f) { f.candies().CandyAt(0, 0)->candy.State = CandyState::REMOVEEND; },
         "has ended its removal and is still in the grid"},
        {"a piece on a cell the board lost",
         [](BoardFixture& f) { f.board().grib().CellObjArray.take(3, 3); },
         "piece in cell (3, 3), which the board does not have"},
        {"moves left below zero", [](BoardFixture& f) { f.level.iNowMove = -1; }, "moves left is -1"},
        {"a goal counted below zero",
         [](BoardFixture& f) {
             f.level.ObjTarget.push_back({"A", -2});
         },
         "goal A is -2"},
    };
    for (const Case& c : cases) {
        BoardFixture f;
        f.buildLevel(1);
        // The board must be sound before it is damaged, or the break found below might not come
        // from breakIt.
        ASSERT_TRUE(sound(f.board())) << c.what;
        c.breakIt(f);
        EXPECT_TRUE(names(BoardInvariants::Broken(f.board()), c.named)) << c.what;
    }
}

TEST(BoardInvariants, WorkStartedWithoutEndIsCaughtAtTheBound) {
    BoardFixture f;
    f.buildLevel(1);
    SequenceOwner owner(f.board().sequenceRunner());
    const std::size_t bound = BoardInvariants::LiveBound(f.board().width() * f.board().height());
    // Ends at the first count past the bound: with a bound of 100, the check still passes at 100
    // and must report at 101.
    while (f.board().sequenceRunner().liveCount() <= bound) {
        ASSERT_TRUE(sound(f.board()));
        owner.start(waitLong());
    }
    EXPECT_TRUE(names(BoardInvariants::Broken(f.board()), "timed sequences running, past"));
}

TEST(BoardInvariantsDeathTest, TheSettleStepStopsARunOnABrokenBoard) {
    // Without enforcement the settle step would not end the process, and the death test would
    // fail.
    if (!BoardInvariants::kEnforced)
        GTEST_SKIP() << "checked in builds with assertions only";
    BoardFixture f;
    f.buildLevel(1);
    f.candies().CandyAt(1, 2)->candy.Position = {4, 4};
    // The second argument is a regular expression matched against the dying process's error
    // output, hence the escaped brackets.
    EXPECT_DEATH(f.board().logic().SettleStep(),
                 "board invariant broken on level 1.*piece in cell \\(1, 2\\)");
}

} // namespace
} // namespace sl::test
