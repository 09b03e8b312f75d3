/*
 * Feeds points into a level and checks the three things reported back: star count, bar fill and
 * score text. The fixture builds a LevelManager over an in-memory store, sets three thresholds and
 * copies each callback's values into fields. Each test calls AddScore, then compares those fields
 * with the expected numbers.
 */
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace sl {
namespace {

class LevelScore : public ::testing::Test {
  protected:
    LevelScore()
        : resources(SUGARLANE_TEST_DATA_DIR), data(resources), store(SettingsStore::openInMemory()),
          levels(data, *store, clock, random) {
        levels.levelMasteryScore1 = 1000;
        levels.levelMasteryScore2 = 3000;
        levels.levelMasteryScore3 = 7000;
        levels.onScoreProgress = [this](int star, float progress) {
            shownStars = star;
            shownProgress = progress;
        };
        levels.onScoreText = [this](const std::string& text) { shownText = text; };
    }

    Resources resources;
    DataManager data;
    std::unique_ptr<SettingsStore> store;
    ManualDeviceClock clock;
    Random random;
    // Declared after everything its constructor receives, because members are built in declaration
    // order and destroyed in reverse.
    LevelManager levels;
    int shownStars = -1;
    float shownProgress = -1;
    std::string shownText;
};

TEST_F(LevelScore, AThresholdIsEarnedOnlyByGoingPastIt) {
    struct Case {
        int score;
        int stars;
        float progress;
    };
    // Past a threshold the bar restarts over the gap to the next one: 1001 is 1 point into the
    // 2000 between 1000 and 3000, hence 1/2000.
    for (const Case& c :
         {Case{0, 0, 0.0f}, Case{500, 0, 0.5f}, Case{1000, 0, 1.0f}, Case{1001, 1, 1.0f / 2000},
          Case{3000, 1, 1.0f}, Case{3001, 2, 1.0f / 4000}, Case{7000, 2, 1.0f}, Case{7001, 3, 1.0f / 5000}}) {
        // AddScore accumulates, so each case must start again from zero.
        levels.LevelScore = 0;
        levels.AddScore(c.score);
        EXPECT_EQ(levels.iStarResult, c.stars) << c.score;
        EXPECT_EQ(shownStars, c.stars) << c.score;
        EXPECT_FLOAT_EQ(shownProgress, c.progress) << c.score;
        EXPECT_EQ(shownText, std::to_string(c.score));
    }
}

TEST_F(LevelScore, AdditionsAccumulateAndTheBarKeepsFillingPastThreeStars) {
    levels.AddScore(7000);
    levels.AddScore(5000);
    EXPECT_EQ(levels.GetScore(), 12000);
    EXPECT_EQ(levels.iStarResult, 3);
    EXPECT_FLOAT_EQ(shownProgress, 1.0f);
    // The bar is not capped: 22000 lies 15000 past the last threshold, and 15000 / 5000 gives 3.
    levels.AddScore(10000);
    EXPECT_FLOAT_EQ(shownProgress, 3.0f);
    EXPECT_EQ(shownText, "22000");
}

TEST_F(LevelScore, ThresholdsLeftAtZeroGiveNoUndefinedProgress) {
    levels.levelMasteryScore1 = levels.levelMasteryScore2 = levels.levelMasteryScore3 = 0;
    levels.AddScore(0);
    EXPECT_EQ(shownStars, 0);
    EXPECT_FALSE(std::isnan(shownProgress));
    EXPECT_FLOAT_EQ(shownProgress, 0.0f);
    levels.AddScore(60);
    EXPECT_EQ(shownStars, 3);
}

} // namespace
} // namespace sl
