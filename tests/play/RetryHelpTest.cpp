/*
 * Checks the help given for a level after a number of losses, one table row at a time: four
 * booster flags and a count of moves.
 */
#include "play/SkillLevelRetryHelp.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

TEST(RetryHelp, TheHelpByBandAndLosses) {
    struct Case {
        int level, losses;
        bool bomb, line, area, neighbours;
        int moves;
    };
    // The rows sit on the edges of the level bands. After one loss the moves drop from 5 at level
    // 50 to 3 at 51 and 0 at 101, then return to 3 at 152, where the colour bomb is gone.
    const Case cases[] = {
        {50, 1, true, false, false, false, 5},  {50, 3, true, true, false, true, 8},
        {51, 1, true, false, false, false, 3},  {100, 2, true, true, false, true, 5},
        {101, 1, true, false, false, false, 0}, {151, 2, true, false, false, false, 3},
        {151, 3, true, false, true, true, 5},   {152, 1, false, false, false, false, 3},
        {200, 2, false, true, false, false, 3}, {200, 5, false, true, true, false, 5},
    };
    for (const Case& c : cases) {
        const auto help = SkillLevelRetryHelp::For(c.level, c.losses);
        EXPECT_EQ(help.colourBomb, c.bomb) << c.level << "/" << c.losses;
        EXPECT_EQ(help.retryLine, c.line) << c.level << "/" << c.losses;
        EXPECT_EQ(help.retryArea, c.area) << c.level << "/" << c.losses;
        EXPECT_EQ(help.neighbours, c.neighbours) << c.level << "/" << c.losses;
        EXPECT_EQ(help.moves, c.moves) << c.level << "/" << c.losses;
    }
}

} // namespace
} // namespace sl::test
