// Fences on the sides of a cell: a removal on either side of a fenced side takes one level off it,
// once per detection pass however many pieces go beside it; the iron fence never breaks.
#include "BlockerHelpers.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

TEST(Fence, ASideLosesOneLevelPerPassFromEitherSide) {
    struct Case {
        const char* name;
        const char* pieces;
        const char* fence; // on the upper side of the bottom middle cell
        const char* after; // that side's level after the pass ("" when it went)
    };
    const Case cases[] = {
        {"the piece above goes", "C D C\nB B B\nA C D", "SZ2", "SZ1"},
        {"the fenced cell's piece goes", "C D C\nB C B\nA A A", "SZ2", "SZ1"},
        {"both go in one pass", "C D C\nB B B\nA A A", "SZ2", "SZ1"},
        {"the highest level", "C D C\nB B B\nA A A", "SZ4", "SZ3"},
        {"the last level", "C D C\nB B B\nA C D", "SZ1", ""},
        {"the iron fence", "C D C\nB B B\nA A A", "SZB", "SZB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        f.pieces(c.pieces).spawnKeys({"DG"}).top(std::string(". . .\n. . .\n. ") + c.fence + ":1000 .");
        f.data.bRemindSwitch = false;
        f.buildAsWritten();
        Reports reports(f);
        ASSERT_TRUE(f.settle());
        const TopObj* holder = f.board().tops().TopAt(0, 1);
        if (*c.after == '\0') {
            EXPECT_EQ(holder, nullptr) << "a holder with no side left goes";
            EXPECT_EQ(reports.count(GameLogic::kTop, c.fence), 1);
            continue;
        }
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->top1);
        EXPECT_EQ(holder->topKey1, c.after);
        const Node* picture = holder->node.findChild("Fence1");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->picture, std::string("Fence/") + c.after + "/1");
        EXPECT_EQ(reports.count(GameLogic::kTop), 0);
    }
}

TEST(Fence, OnlyTheSidesARemovalFacesAreHit) {
    // Fences on all four sides of the middle cell, whose own piece stays: the line under it faces
    // only its lower side.
    BoardFixture f;
    f.pieces("C D C\nB C D\nA A A").spawnKeys({"DG"}).top(". . .\n. SZ2:1111 .\n. . .");
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    ASSERT_TRUE(f.settle());
    const TopObj* holder = f.board().tops().TopAt(1, 1);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->topKey1, "SZ2");
    EXPECT_EQ(holder->topKey2, "SZ1") << "the piece below faces the lower side";
    EXPECT_EQ(holder->topKey3, "SZ2");
    EXPECT_EQ(holder->topKey4, "SZ2");
}

} // namespace
} // namespace sl::test
