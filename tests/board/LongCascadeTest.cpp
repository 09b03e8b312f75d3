#include "BoardFixture.h"
#include "board/CalcScore.h"

#include <gtest/gtest.h>
#include <string>

namespace sl::test {
namespace {

// With three colours on a board this tall, every fall lines up more pieces than the lines it
// follows cleared: left alone the cascade that one line starts never ends.
std::string tallThreeColourBoard() {
    std::string grid;
    for (int row = 0; row < 13; ++row)
        grid += ". . . . . . . . . . . .\n";
    return grid + "A A A . . . . . . . . .\n";
}

TEST(LongCascade, WindsDownAndTheBoardComesToRest) {
    for (const std::uint64_t seed : {7u, 8u, 9u}) {
        SCOPED_TRACE(seed);
        BoardFixture f(seed);
        f.pieces(tallThreeColourBoard()).spawnKeys({"A", "B", "C"});
        f.buildAsWritten();
        f.start(20);
        ASSERT_TRUE(f.settle(600)) << "still cascading after ten minutes of game time";
        // The cascade did run past the point where it is wound down, and the board it left is whole.
        EXPECT_GE(f.board().score().iCombonTime - 1, CalcScore::kLongCascade);
        EXPECT_EQ(f.text().find('.'), std::string::npos) << f.text();
    }
}

} // namespace
} // namespace sl::test
