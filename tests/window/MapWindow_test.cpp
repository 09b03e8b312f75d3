#include "WindowDriver.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "platform/local/LocalAdService.h"
#include "progress/LevelSceneUI.h"
#include "progress/MapController.h"
#include "progress/UserManager.h"
#include "shell/LevelScene.h"
#include "shell/SceneManager.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <gtest/gtest.h>
#include <string>

namespace sl::test {
namespace {

// The world map in the window, in every language: the walk to the level a first win unlocks and the
// panels that follow it, then far up the road and back with the button to the current level, and the
// settings drawer. Each step leaves a screenshot to look at.
class MapWindow : public WindowDriver, public ::testing::WithParamInterface<const char*> {
  protected:
    MapWindow()
        : WindowDriver(std::string("map_") + GetParam(),
                       [](SettingsStore& store) {
                           store.setInt(DbKeys::DB_FirstLogin, 1);
                           store.setInt(DbKeys::DB_FirstLogin1, 1);
                           store.setString(DbKeys::DB_FirstLoginTime, "20260101");
                           store.setInt(DbKeys::DB_iNowPassLevelID, 6);
                           store.setInt(DbKeys::DB_LoveCount, 5);
                           store.setInt(DbKeys::db_gold, 150);
                           store.setInt(DbKeys::DB_SkillOpen_(9), 1);
                           store.setInt(DbKeys::DB_SkillOpen_(2), 1);
                           for (int level = 1; level <= 6; ++level) {
                               store.setInt(DbKeys::DB_LevelStar_(level), 1 + level % 3);
                               store.setInt(DbKeys::DB_LevelScore_(level), 5000);
                           }
                       },
                       {.seed = 5, .language = GetParam()}) {}

    LevelScene& scene() { return dynamic_cast<LevelScene&>(*game().scenes().current()); }
    UIPanelType top() {
        BasePanel* panel = game().ui().Top();
        return panel ? panel->GetUIPanelType() : UIPanelType::Notice;
    }
};

TEST_P(MapWindow, TheWalkAfterAFirstWinThenFarUpTheRoadAndBack) {
    window().start();
    ASSERT_TRUE(untilScene(EnumSceneType::LevelScene, 20));
    seconds(1);
    shot("0_map");
    // Level 7 won for the first time, and back to the map.
    game().user().SetLevelStarAndScore(7, 3, 9000);
    game().scenes().ChangeScene(EnumSceneType::LevelScene);
    ASSERT_TRUE(untilScene(EnumSceneType::LevelScene, 5));
    seconds(0.5);
    EXPECT_TRUE(scene().map().walking());
    shot("1_walking");
    seconds(0.6);
    EXPECT_EQ(scene().map().CurrentLevel(), 8);
    shot("2_unlocked");
    seconds(1.2);
    ASSERT_EQ(top(), UIPanelType::FreeDrops);
    shot("3_new_booster");
    tap(onScreen(*game().ui().Top()->node().find("bg_ft/OkButton")));
    seconds(1.5);
    ASSERT_EQ(top(), UIPanelType::Play);
    shot("4_level_panel");
    game().ui().ClosePanel(true, false);
    seconds(1);

    // Far up the road: the button back to the current level shows, and brings it back.
    MapController& map = scene().map();
    map.ScrollToY(map.layout().OpeningContentY(600, 960));
    seconds(0.5);
    ASSERT_TRUE(scene().controls().topButton().node().visible);
    shot("5_level_600");
    tap(onScreen(scene().controls().topButton().node()));
    seconds(1);
    EXPECT_FALSE(scene().controls().topButton().node().visible);
    EXPECT_NE(map.ButtonOf(8), nullptr);
    shot("6_back_home");

    tap(onScreen(scene().controls().button("DrawerButton").node()));
    seconds(0.6);
    EXPECT_TRUE(scene().controls().drawerOpen());
    shot("7_drawer");
    tap(onScreen(scene().controls().button("Drawer/MessageButton").node()));
    seconds(1);
    ASSERT_EQ(top(), UIPanelType::Message);
    shot("8_messages");
    tap(onScreen(*game().ui().Top()->node().find("bg_ft/S_CloseButton")));
    seconds(1);
    tap(onScreen(scene().controls().button("BackpackButton").node()));
    seconds(1);
    ASSERT_EQ(top(), UIPanelType::BeiBao);
    shot("9_backpack");
    game().ui().ClosePanel(true, false);
    seconds(1);
}

// The map's free video in the window: closed early it gives nothing; watched to its end it gives the
// first reward of the video list, and the button rests with the time left under it.
TEST_P(MapWindow, TheFreeVideoClosedEarlyThenWatchedToItsEnd) {
    window().start();
    ASSERT_TRUE(untilScene(EnumSceneType::LevelScene, 20));
    seconds(1);
    LevelSceneUI& controls = scene().controls();
    tap(onScreen(controls.videoButton().node()));
    ASSERT_TRUE(window().ads().isShowingVideo());
    seconds(1);
    shot("10_video");
    const Vec3 close = window().ads().overlay().find("Video/Close")->worldPosition();
    tap({close.x + 270, 480 - close.y});
    EXPECT_FALSE(window().ads().isShowingVideo());
    seconds(1);
    EXPECT_EQ(game().user().getGold(), 150);

    tap(onScreen(controls.videoButton().node()));
    ASSERT_TRUE(window().ads().isShowingVideo());
    ASSERT_TRUE(
        until([&] { return !window().ads().isShowingVideo(); }, LocalAdService::Options{}.videoSeconds));
    seconds(0.3);
    EXPECT_EQ(game().user().getGold(), 160) << "the list's first reward: 10 gold";
    shot("11_video_reward");
    seconds(2);
    EXPECT_TRUE(controls.videoCountdownShown());
    shot("12_video_rest");
}

INSTANTIATE_TEST_SUITE_P(Languages, MapWindow,
                         ::testing::Values("English", "French", "German", "Simplified_Chinese",
                                           "Traditional_Chinese", "Japanese", "Korean"));

} // namespace
} // namespace sl::test
