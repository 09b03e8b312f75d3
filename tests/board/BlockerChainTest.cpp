// Licorice chains: held while a chained top lies on them, released whole at the next settle step
// once the last one is broken.
#include "BlockerHelpers.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

constexpr const char* kChainBoard = R"(
    C D C D C
    D A A A D
    bgs5 bgs9 bgs9 bgs9 bgs6
)";

TEST(LicoriceChain, IsReleasedWhenTheLineBesideItBreaksItsLastChainedTop) {
    struct Case {
        const char* holder;
        bool released;
    };
    // A line beside a chained top takes only its last ring.
    for (const Case& c : {Case{"bgdj1", true}, Case{"bgdj2", false}}) {
        SCOPED_TRACE(c.holder);
        BoardFixture f;
        f.pieces(kChainBoard)
            .spawnKeys({"DG"})
            .top(std::string(". . . . .\n. . . . .\ntopQ . ") + c.holder + " . topZ");
        f.data.bRemindSwitch = false;
        f.buildAsWritten();
        Reports reports(f);
        ASSERT_TRUE(f.settle());
        f.seconds(1);
        EXPECT_EQ(reports.count(GameLogic::kPiece, "A"), 3);
        if (!c.released) {
            const char* chain[] = {"bgs5", "bgs9", "bgs9", "bgs9", "bgs6"};
            for (int col = 0; col < 5; ++col)
                EXPECT_EQ(f.at(0, col), chain[col]);
            EXPECT_EQ(topAt(f, 0, 0), "topQ");
            EXPECT_EQ(topAt(f, 0, 2), c.holder);
            continue;
        }
        EXPECT_EQ(reports.count(GameLogic::kPiece, "bgs9"), 3);
        EXPECT_EQ(reports.count(GameLogic::kPiece, "bgs5"), 1);
        EXPECT_EQ(reports.count(GameLogic::kPiece, "bgs6"), 1);
        EXPECT_EQ(topAt(f, 0, 0), ".");
        EXPECT_EQ(topAt(f, 0, 4), ".");
        for (int col = 0; col < 5; ++col)
            EXPECT_NE(f.at(0, col).rfind("bgs", 0), 0u) << "column " << col;
    }
}

TEST(LicoriceChain, AChainedTopAnywhereOnItsPathHoldsItWhateverShapeItTakes) {
    // The chain turns a corner: right along the bottom, then up the last column to its end.
    BoardFixture f;
    f.pieces(R"(
        C D C bgs7
        D C D bgs10
        bgs5 bgs9 bgs9 bgs4
    )")
        .spawnKeys({"DG"})
        .top(". . . topZ\n. . . bgdj1\ntopQ . . .");
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    Reports reports(f);
    f.seconds(1);
    EXPECT_EQ(reports.count(GameLogic::kPiece), 0) << "held by the chained top near its end";
    f.board().tops().TopAt(1, 3)->CheckByGroundRemove();
    f.seconds(1);
    EXPECT_EQ(reports.count(GameLogic::kPiece), 6);
    EXPECT_EQ(topAt(f, 2, 3), ".");
}

} // namespace
} // namespace sl::test
