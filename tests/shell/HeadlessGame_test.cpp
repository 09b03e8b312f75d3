// The game headless: a level that cannot be played ends its start with the level's own data error,
// and the level opened at start is the first screen, without the map or a life.
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/SettingsStore.h"
#include "progress/UserManager.h"
#include "shell/GameScene.h"
#include "shell/HeadlessGame.h"
#include "shell/SceneManager.h"

#include <gtest/gtest.h>
#include <string>

namespace sl::test {
namespace {

// Only the data folder is set, so the seed, the save and every other option keep their defaults.
HeadlessGame::Options options() {
    HeadlessGame::Options made;
    made.dataDir = SUGARLANE_TEST_DATA_DIR;
    return made;
}

TEST(HeadlessGame, ALevelThatCannotBePlayedEndsItsStartWithItsOwnDataError) {
    struct Case {
        const char* name;
        Game::DirectLevel level;
        const char* said;
    };
    // The first two cases pass their text along with number 30, and the error must quote the file
    // name given with that text. The third passes only a number, so the level is looked up by it
    // and the error must name lv98765.
    for (const Case& c :
         {Case{"an empty level file", {.number = 30, .text = "", .fileName = "empty.json"}, "empty.json"},
          Case{"a level file that is not JSON",
               {.number = 30, .text = "{", .fileName = "torn.json"},
               "torn.json"},
          Case{"a level without its file", {.number = 98765}, "lv98765"}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own game, so a start that failed leaves nothing behind for the next.
        HeadlessGame headless(options());
        try {
            headless.PlayLevel(c.level);
            // Unlike FAIL, this does not return from the test, so the remaining cases still run.
            ADD_FAILURE() << "the level was played";
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
            // The message must be the level's own and not one that speaks of the start-up.
            EXPECT_EQ(message.find("start-up"), std::string::npos) << message;
        }
    }
}

TEST(HeadlessGame, TheLevelAskedForIsTheFirstScreenAndTakesNoLife) {
    HeadlessGame headless(options());
    headless.Start({.number = 4});
    // The lives are read before the wait, so a life taken while the level comes up would show as a
    // difference below.
    const int lives = headless.game().user().getPower();
    headless.WaitForLevel();
    ASSERT_NE(headless.gameScreen(), nullptr);
    EXPECT_EQ(headless.game().data().iSelectNowLv, 4);
    EXPECT_EQ(headless.game().level().iLevelIndex, 4);
    EXPECT_EQ(headless.game().user().getPower(), lives) << "no life was asked for";
    EXPECT_FALSE(headless.game().scenes().IsChanging());
}

} // namespace
} // namespace sl::test
