/*
 * Starts the game on prepared saves and checks what start-up leaves behind: the screen on show,
 * the keys in the store, the run's flags and the booster locks. A test calls make first, passing a
 * function that fills the save where it needs one, because start-up decides by what the save
 * already holds. Then startUp runs to the first screen, while Start alone leaves the frames to the
 * test. The last test builds its own Game on a damaged copy of the data and expects an exception.
 */
#include "GameFixture.h"
#include "platform/DataError.h"
#include "progress/UserManager.h"
#include "shell/InitGame.h"
#include "shell/LevelScene.h"
#include "shell/RunFlags.h"
#include "shell/StartGameScene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace sl::test {
namespace {

class Startup : public GameTest {};

TEST_F(Startup, AFreshSaveGoesStraightIntoLevelOneAndALaterStartToTheMap) {
    make();
    startUp();
    EXPECT_EQ(currentType(), EnumSceneType::GameScene);
    EXPECT_EQ(game->data().iSelectNowLv, 1);
    EXPECT_EQ(game->flags().launchType, 1);
    EXPECT_EQ(stored(DbKeys::DB_FirstLogin), 1);
    // rfind with position 0 can only match at the very start, so this is a prefix test: which
    // level track plays is left open.
    EXPECT_EQ(audio->music().rfind("music/", 0), 0u) << "a level track plays: " << audio->music();

    // The save has to survive the restart: what the first run wrote is what sends this one to the
    // map with launch type 2.
    restart();
    startUp();
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
    EXPECT_EQ(game->flags().launchType, 2);
    EXPECT_EQ(audio->music(), "music/1");
}

TEST_F(Startup, TheLoadingDisplayCountsFromNinetyToAHundredOneFrameAtATimeBeforeTheScreenShows) {
    make(usedSave(2));
    game->Start();
    auto* start = dynamic_cast<StartGameScene*>(&current());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->shownPercent(), 0);
    EXPECT_EQ(start->loadingText(), "Loading");
    std::vector<int> shown;
    // The screen is compared before start is used again, as a frame may have replaced it. Sampling
    // ahead of each frame also catches the last value, 100.
    while (game->scenes().current() == start) {
        shown.push_back(start->shownPercent());
        game->frame();
    }
    // The map was built hidden behind the display once loading reached 90 %.
    std::vector<int> counted(shown.end() - 11, shown.end());
    // The last eleven samples must match exactly, so a percentage that is skipped or held for two
    // frames fails.
    EXPECT_EQ(counted, (std::vector<int>{90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
}

TEST_F(Startup, StartUpPreparesTheSaveInItsOrder) {
    make();
    startUp();
    EXPECT_EQ(stored(DbKeys::DB_Level_10_Type), 2);
    EXPECT_EQ(stored(DbKeys::DB_Level_Type), 2);
    EXPECT_EQ(store->getString(DbKeys::FB_Leveltype, ""), "normal");
    EXPECT_EQ(stored(DbKeys::DB_FirstLoginGetNowTime), kNow);
    // This stamp is the day of kNow and also part of the per-day keys below, so moving kNow to
    // another day means changing them all.
    EXPECT_EQ(store->getString(DbKeys::DB_FirstLoginTime, ""), "20260310");
    EXPECT_EQ(stored(DbKeys::DB_in_map_openSale), 0);
    EXPECT_EQ(stored(DbKeys::DB_UpCheck("20260310")), 1);
    EXPECT_EQ(stored(DbKeys::DB_sGoogleLibaoTime("20260310")), kNow);
    EXPECT_EQ(stored(DbKeys::DB_ChallengeOpen), 1);
    // The day's first task, drawn from 2 … 20.
    EXPECT_EQ(stored(DbKeys::DB_OpenToDayUI("20260310")), 1);
    // The draw is random, so only its range is checked; an empty slot, 0, would fail here.
    EXPECT_GE(stored(DbKeys::DB_ChallengeID(1)), 2);
    EXPECT_LE(stored(DbKeys::DB_ChallengeID(1)), 20);
    EXPECT_EQ(stored(DbKeys::iPowerTimeDKey), 0);
    EXPECT_EQ(stored(DbKeys::skill_spoon), 1);
    EXPECT_EQ(stored(DbKeys::skill_play3), 1);
    EXPECT_TRUE(game->flags().IsSignTan);
    EXPECT_EQ(game->user().iCutLove, 1);
    EXPECT_EQ(game->flags().iLoveMaxAll, 5);
    EXPECT_TRUE(game->user().bFirstDay);
}

TEST_F(Startup, BoosterUnlocksFollowTheHighestPassedLevel) {
    struct Case {
        int passed;
        std::vector<int> unlocked;
        std::vector<int> locked;
    };
    // Read downwards, flags 1 and 4 are open after level 6, 9 after 7, 3 after 8, 2 after 12, 10
    // after 13, and 5 and 11 by 17. A flag in neither list is not checked for that row, such as 10
    // and 11 after level 6.
    const std::vector<Case> cases{
        {2, {}, {1, 2, 3, 4, 5, 9, 10, 11}},  {6, {1, 4}, {2, 3, 5, 9}},
        {7, {1, 4, 9}, {2, 3, 5, 10, 11}},    {8, {1, 3, 4, 9}, {2, 5, 10}},
        {12, {1, 2, 3, 4, 9}, {5, 10, 11}},   {13, {1, 2, 3, 4, 9, 10}, {5, 11}},
        {17, {1, 2, 3, 4, 5, 9, 10, 11}, {}},
    };
    for (const Case& c : cases) {
        // Locked as the first run left them.
        make([&c](SettingsStore& save) {
            // usedSave returns the function that fills the save, hence the second call. The locks
            // are written after it so that they have the last word.
            usedSave(c.passed)(save);
            for (int k : {0, 1, 2, 3, 4, 5, 9, 10, 11})
                save.setInt(DbKeys::DB_SkillOpen_(k), 1);
        });
        startUp();
        EXPECT_EQ(game->user().iNowPassLevelID, c.passed);
        // 0 is open and 1 is locked. Every flag stood at 1 before the start, so a 0 can only have
        // been written since.
        for (int k : c.unlocked)
            EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(k)), 0) << "passed " << c.passed << ", flag " << k;
        for (int k : c.locked)
            EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(k)), 1) << "passed " << c.passed << ", flag " << k;
    }
}

TEST_F(Startup, DaysSinceTheLastPauseCountFromTheStoredDay) {
    struct Case {
        std::string lastPause;
        int days;
    };
    for (const Case& c :
         std::vector<Case>{{"", 0}, {"20260310", 0}, {"20260309", 1}, {"20260301", 9}, {"not a day", 0}}) {
        make([&c](SettingsStore& save) {
            usedSave(1)(save);
            // The empty case leaves the key unset instead of storing an empty text.
            if (!c.lastPause.empty())
                save.setString(DbKeys::DB_PlayGame, c.lastPause);
        });
        startUp();
        EXPECT_EQ(game->flags().lastLoginTime, c.days) << "last pause \"" << c.lastPause << "\"";
    }
}

TEST_F(Startup, PauseAndResumeBothKeepTheDayTheRunStarted) {
    make(usedSave(1));
    startUp();
    // The clock now stands on 20260311, so a stamp taken at the pause itself would differ from the
    // expected one.
    clock->advance(86'400); // the run goes on past midnight
    game->OnApplicationPause(true);
    EXPECT_EQ(store->getString(DbKeys::DB_PlayGame, ""), "20260310");
    // Overwritten so that the check after resuming cannot pass on the value the pause left.
    store->setString(DbKeys::DB_PlayGame, "x");
    game->OnApplicationPause(false);
    EXPECT_EQ(store->getString(DbKeys::DB_PlayGame, ""), "20260310");
}

TEST_F(Startup, ABrokenTableStopsStartUpBeforeAnyScreenIsBuiltOnIt) {
    // The process id keeps test runs at the same time out of each other's directory, and the copy
    // keeps the damage out of the shared test data.
    const auto root =
        std::filesystem::temp_directory_path() / ("sugarlane-startup-" + std::to_string(::getpid()));
    // A leftover directory has to go first: the copy does not overwrite, so existing files would
    // make it throw.
    std::filesystem::remove_all(root);
    std::filesystem::copy(SUGARLANE_TEST_DATA_DIR, root, std::filesystem::copy_options::recursive);
    // The row has more fields than the three the header names. The stream is a temporary, closed
    // at the end of this statement, so the file is complete before the game reads it.
    std::ofstream(root / "Data/GameObj.csv") << "GameObj\nkey,name,end\nA,1,2,3,4,\n";
    auto save = SettingsStore::openInMemory();
    Game broken(Game::Options{.dataDir = root, .store = std::move(save), .deviceLocale = "en"});
    try {
        broken.Start();
        ADD_FAILURE() << "start-up went on";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("GameObj"), std::string::npos) << error.what();
    }
    // The loading screen is still current and nothing waits behind it, so the exception came
    // before the map or a level was prepared.
    EXPECT_EQ(broken.scenes().current()->type(), EnumSceneType::StartGame);
    EXPECT_FALSE(broken.scenes().HasPrepared());
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace sl::test
