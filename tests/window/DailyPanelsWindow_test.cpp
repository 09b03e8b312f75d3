#include "WindowDriver.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Node.h"
#include "platform/local/LocalAdService.h"
#include "progress/LatestDay.h"
#include "progress/LotteryPanel.h"
#include "progress/SignPanel.h"
#include "shell/LevelScene.h"
#include "shell/SceneManager.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <gtest/gtest.h>
#include <string>

namespace sl::test {
namespace {

// The sign-in and the prize wheel in the window, in every language, through the window's own mouse
// events: the map's buttons, a claim with the continue button, and a spin paid for with the local
// video, stopped and settled. Each step leaves a screenshot to look at.
class DailyWindow : public WindowDriver, public ::testing::WithParamInterface<const char*> {
  protected:
    DailyWindow()
        : WindowDriver(std::string("daily_") + GetParam(),
                       [](SettingsStore& store) {
                           store.setInt(DbKeys::DB_FirstLogin, 1);
                           store.setInt(DbKeys::DB_FirstLogin1, 1);
                           store.setString(DbKeys::DB_FirstLoginTime, "20260101");
                           store.setInt(DbKeys::DB_iNowPassLevelID, 3);
                           store.setInt(DbKeys::DB_LoveCount, 5);
                           // Day 4 of the streak is next, whatever today is: the last three were
                           // claimed, so the calendar shows three done.
                           store.setInt(DbKeys::DB_GGQianDaoCount, 3);
                       },
                       {.seed = 5, .language = GetParam()}) {}

    LevelScene& map() { return dynamic_cast<LevelScene&>(*game().scenes().current()); }
};

TEST_P(DailyWindow, TheCalendarClaimsTodayAndTheWheelSpinsForAVideo) {
    window().start();
    ASSERT_TRUE(untilScene(EnumSceneType::LevelScene, 20));
    seconds(0.5);
    // Yesterday claimed, so the streak holds.
    const std::string today = game().deviceClock().dayStamp();
    game().store().setInt(DbKeys::DB_GGQianDaoBooL(LatestDay::PreviousDay(today)), 1);
    seconds(1.1);
    EXPECT_TRUE(map().signDotShown());
    shot("0_map");

    tap(onScreen(map().signButton().node()));
    seconds(1.2);
    ASSERT_NE(SignPanel::panel, nullptr);
    ASSERT_EQ(game().ui().Top(), SignPanel::panel);
    EXPECT_EQ(SignPanel::panel->iNowQiandaoCount, 3);
    shot("1_sign");
    tap(onScreen(SignPanel::panel->detail.ContinueButton_Button->node()));
    seconds(1.5);
    shot("2_sign_claimed");
    EXPECT_EQ(game().store().getInt(DbKeys::DB_GGQianDaoCount, 0), 4);
    seconds(4);
    EXPECT_EQ(game().ui().GetUICount(), 0);
    seconds(1);
    EXPECT_FALSE(map().signDotShown());

    tap(onScreen(map().lotteryButton().node()));
    seconds(1.2);
    ASSERT_NE(LotteryPanel::panel, nullptr);
    LotteryPanel& wheel = *LotteryPanel::panel;
    shot("3_wheel");
    tap(onScreen(wheel.detail.ViewAd_Button->node()));
    ASSERT_TRUE(window().ads().isShowingVideo());
    ASSERT_TRUE(until([&] { return wheel.Turning(); }, 8));
    seconds(0.8);
    shot("4_wheel_turning");
    tap(onScreen(wheel.detail.Stop_Button->node()));
    ASSERT_TRUE(until([&] { return wheel.Stood(); }, 8));
    seconds(0.6);
    shot("5_wheel_prize");
    seconds(4);
    EXPECT_EQ(game().ui().GetUICount(), 0);
    // The map's lottery button rests two minutes after the day's first spin.
    EXPECT_FALSE(map().lotteryButton().interactable);
    EXPECT_EQ(map().lotteryCountdown().substr(0, 3), "01:");
    shot("6_map_resting");
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyWindow,
                         ::testing::Values("English", "French", "German", "Simplified_Chinese",
                                           "Traditional_Chinese", "Japanese", "Korean"));

} // namespace
} // namespace sl::test
