// The board's scans remember what they found while nothing they read is written: the line scan of
// the settle step and the search board of the dead-board test. Each change a booster, a hit or a
// portal can make between two steps must be seen by the next one.
#include "StalemateBoards.h"
#include "board/StalemateSearch.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"

#include <functional>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

// Row 1 holds A A B D: two of a colour beside a third piece, so no line until the B changes.
constexpr const char* kAlmostALine = R"(
    C D E F
    D E A C
    A A B D
    E F C E
)";

struct LineCase {
    const char* name;
    const char* pieces;
    const char* tops;
    // Runs between the quiet settle steps and the next one.
    std::function<void(BoardFixture&)> change;
};

TEST(RememberedScans, TheSettleStepFindsALineMadeByAnyChangeSinceItsLastQuietStep) {
    const LineCase cases[] = {
        {"a piece painted another colour in place", kAlmostALine, nullptr,
         [](BoardFixture& f) { f.candies().CandyAt(1, 2)->SetKey("A"); }},
        {"a piece given another colour value", kAlmostALine, nullptr,
         [](BoardFixture& f) {
             CandyObj* piece = f.candies().CandyAt(1, 2);
             piece->candy.CandyType = f.candies().CandyAt(1, 0)->candy.CandyType;
         }},
        {"a cage lifted off a piece", "C D E F\nD E B C\nA A A D\nE F C E",
         ". . . .\n. . . .\n. . X1 .\n. . . .",
         [](BoardFixture& f) { f.board().tops().TopObjArray.take(1, 2); }},
        {"a piece come to rest where it stood", "C D E F\nD E B C\nA A A D\nE F C E", nullptr,
         [](BoardFixture& f) { f.candies().CandyAt(1, 2)->candy.State = CandyState::NONE; }},
    };
    for (const LineCase& c : cases) {
        BoardFixture f;
        f.pieces(c.pieces);
        if (c.tops)
            f.top(c.tops);
        f.buildAsWritten();
        f.data.bRemindSwitch = false; // no dead-board test: nothing but the change moves this board
        f.start();
        if (CandyObj* resting = f.candies().CandyAt(1, 2);
            std::string(c.name).find("rest") != std::string::npos)
            resting->candy.State = CandyState::MOVING;
        int removed = 0;
        f.board().logic().addRemoveObjListener([&](const GameLogic::RemovedObject&) { ++removed; });
        f.seconds(0.5);
        ASSERT_EQ(removed, 0) << c.name << ": the board is quiet before the change\n" << f.text();
        c.change(f);
        f.seconds(0.5);
        EXPECT_GE(removed, 3) << c.name << "\n" << f.text();
    }
}

// The one swap that makes a line: the A at row 1, column 1 moves down between the two A of row 0.
constexpr const char* kOneMove = R"(
    C A B D
    A C A B
)";

struct SearchCase {
    const char* name;
    const char* tops;
    std::function<void(BoardFixture&)> change;
};

TEST(RememberedScans, TheMoveSearchReadsTheBoardAgainAfterAnyChangeToWhatItReads) {
    const SearchCase cases[] = {
        {"a piece painted another colour", nullptr,
         [](BoardFixture& f) { f.candies().CandyAt(0, 2)->SetKey("B"); }},
        {"a fence side closed on the mover", ". SZ1:0010 . .\n. . . .",
         [](BoardFixture& f) { f.board().tops().TopAt(1, 1)->top2 = true; }},
        {"a fence side opened", ". SZ1:0100 . .\n. . . .",
         [](BoardFixture& f) { f.board().tops().TopAt(1, 1)->top2 = false; }},
        {"a locking top taken off", ". . . .\n. . X1 .",
         [](BoardFixture& f) { f.board().tops().TopObjArray.take(0, 2); }},
        {"a piece taken off", nullptr, [](BoardFixture& f) { f.candies().CandyObjArray.take(0, 2); }},
        {"a piece moved to another cell", nullptr,
         [](BoardFixture& f) {
             f.candies().CandyObjArray.take(0, 1);
             f.candies().CandyObjArray.move(0, 2, 0, 1);
             f.candies().CandyAt(0, 1)->candy.Position = cell(0, 1);
         }},
    };
    for (const SearchCase& c : cases) {
        BoardFixture f;
        f.pieces(kOneMove);
        if (c.tops)
            f.top(c.tops);
        Stalemate s(stillBoard(f));
        const auto before = s.check.CheckStalemate(false, false, false);
        EXPECT_EQ(before, StalemateSearch(readBoard(f.board())).CheckStalemate({})) << c.name;
        c.change(f);
        const auto after = s.check.CheckStalemate(false, false, false);
        EXPECT_EQ(after, StalemateSearch(readBoard(f.board())).CheckStalemate({})) << c.name;
        EXPECT_NE(before.has_value(), after.has_value()) << c.name << ": the change decides the board";
    }
}

TEST(RememberedScans, TheDeadBoardTestSeesABoardKilledAfterItWasFoundAlive) {
    BoardFixture f;
    f.pieces(kOneMove);
    Stalemate s(stillBoard(f));
    f.level.iNowMove = 5;
    s.check.CheckStalemateGoIEnumerator(true);
    s.check.CheckStalemateGoIEnumerator(true);
    ASSERT_EQ(s.reshuffles, 0);
    f.candies().CandyAt(0, 2)->SetKey("B");
    s.check.CheckStalemateGoIEnumerator(true);
    EXPECT_EQ(s.reshuffles, 1);
}

} // namespace
} // namespace sl::test
