/*
 * Runs the real command line on level 3 in a shell and checks its exit status, its JSON answer and
 * the save it leaves behind. The tests exist only in builds that define SUGARLANE_CLI_BINARY. Each
 * test has its own temporary save, and runs within a test share it, so a later run finds what an
 * earlier one spent or earned.
 */
#include "CommandRun.h"
#include "ProgressFixture.h"
#include "platform/SettingsStore.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
// Headless play with boosters, through the real command line on a save file.
class BoosterCommandTest : public ::testing::Test {
  protected:
    // Returns the exit status and replaces `out` with the new answer, so a value needed after the
    // next run must be copied first. The paths are in single quotes, and so must be any argument
    // in `args` that contains blanks.
    int play(const std::string& args) {
        const std::string command = std::string("'") + SUGARLANE_CLI_BINARY +
                                    "' --log-level off --data-dir '" + SUGARLANE_TEST_DATA_DIR +
                                    "' --save '" + save.string() + "' play --level 3 " + args +
                                    " --json 2>/dev/null";
        const CommandRun run = runCommand(command);
        // With exceptions turned off, broken output gives a discarded value instead of a throw,
        // and no output gives null; the comparisons in the test then fail.
        out = run.out.empty() ? nlohmann::json() : nlohmann::json::parse(run.out, nullptr, false);
        return run.status;
    }
    // Opens the save anew for each read, so it sees what the finished command wrote. The default
    // of -999 tells a missing key from a stored 0.
    int stored(std::string_view key) const { return SettingsStore::open(save)->getInt(key, -999); }

    TempDir dir;
    // Must stay below `dir`, since members are initialised in the order they are declared.
    std::filesystem::path save = dir.path() / "save.db";
    nlohmann::json out;
};

TEST_F(BoosterCommandTest, LockedBoostersOfAFreshSaveAreNotApplied) {
    ASSERT_EQ(play("--pre play1 --booster 'spoon 6 0'"), 0);
    EXPECT_EQ(out["boosters"], nlohmann::json::parse(R"([{"applied": false}])"));
    EXPECT_EQ(out["pre"], nlohmann::json::parse(R"([{"name": "play1", "applied": false}])"));
    // The first-run grants were made, and nothing was spent.
    EXPECT_EQ(stored("DB_FirstLogin"), 1);
    EXPECT_EQ(stored("skill_spoon"), 1);
    EXPECT_EQ(stored("skill_play1"), 1);
}

TEST_F(BoosterCommandTest, UnlockedBoostersAreSpentAndAStartedSaveKeepsItsCounts) {
    SettingsStore::open(save)->setInt("DB_iNowPassLevelID", 20);
    // A run without boosters tells the level's own number of moves, the base for the +5 below.
    ASSERT_EQ(play(""), 0);
    const int fileMoves = out["moves"];
    // The --pre options stand on both sides of --booster; each kind is still reported in its own
    // list, in the order given.
    ASSERT_EQ(play("--pre play1 --booster 'brush 6 0' --pre play2"), 0);
    EXPECT_EQ(out["boosters"], nlohmann::json::parse(R"([{"applied": true}])"));
    EXPECT_EQ(out["pre"], nlohmann::json::parse(
                              R"([{"name": "play1", "applied": true}, {"name": "play2", "applied": true}])"));
    EXPECT_EQ(out["moves"], fileMoves + 5);
    EXPECT_EQ(stored("skill_brush"), 0);
    EXPECT_EQ(stored("skill_play1"), 0);
    // None left: the shop would open instead of arming.
    ASSERT_EQ(play("--booster 'brush 6 0' --booster 'cream 6 0'"), 0);
    // The refused brush does not stop the cream after it, and the exit status stays 0.
    EXPECT_EQ(out["boosters"], nlohmann::json::parse(R"([{"applied": false}, {"applied": true}])"));
    EXPECT_EQ(stored("skill_brush"), 0);
    EXPECT_EQ(stored("skill_cream"), 0);
}

TEST_F(BoosterCommandTest, AMalformedOrOffBoardBoosterExitsWith2) {
    // In turn: an unknown booster, a missing second number, a cell off the board and an unknown
    // pre-level booster.
    EXPECT_EQ(play("--booster 'knife 6 0'"), 2);
    EXPECT_EQ(play("--booster 'spoon 6'"), 2);
    EXPECT_EQ(play("--booster 'spoon 60 0'"), 2);
    EXPECT_EQ(play("--pre play4"), 2);
}

TEST_F(BoosterCommandTest, APreLevelBoosterAloneIsPresentedBeforeTheRunEnds) {
    SettingsStore::open(save)->setInt("DB_iNowPassLevelID", 20);
    ASSERT_EQ(play(""), 0);
    const int fileMoves = out["moves"];
    ASSERT_EQ(play("--pre play1"), 0);
    EXPECT_EQ(out["pre"], nlohmann::json::parse(R"([{"name": "play1", "applied": true}])"));
    EXPECT_EQ(out["moves"], fileMoves + 5);
    EXPECT_EQ(out["result"], "playing");
    EXPECT_EQ(stored("skill_play1"), 0);
}

// Level 3 won in eleven swaps: the first win pays a gold piece per star, a second win nothing more.
TEST_F(BoosterCommandTest, TheFirstWinOfALevelEndsAsWonAndPaysItsGoldOnce) {
    // The same list is played twice, so it relies on the level dealing the same pieces in each
    // run.
    const std::string swaps = "--swap '7 4 right' --swap '0 2 right' --swap '1 6 up' --swap '2 8 up' "
                              "--swap '0 3 up' --swap '6 1 up' --swap '1 4 up' --swap '0 5 right' "
                              "--swap '6 4 right' --swap '6 5 right' --swap '2 3 up'";
    ASSERT_EQ(play(swaps), 0);
    ASSERT_EQ(out["result"], "won");
    const int stars = out["stars"];
    EXPECT_GT(stars, 0);
    EXPECT_EQ(stored("db_gold"), stars);
    ASSERT_EQ(play(swaps), 0);
    EXPECT_EQ(out["result"], "won");
    EXPECT_EQ(stored("db_gold"), stars) << "the stars were paid for already";
}
#endif

} // namespace
} // namespace sl::test
