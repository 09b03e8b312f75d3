#include "WindowDriver.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Node.h"
#include "platform/headless/RecordingWebPages.h"
#include "progress/ChallengePanel.h"
#include "progress/ChallengeRules.h"
#include "progress/RateUsPanel.h"
#include "progress/UserManager.h"
#include "shell/SceneManager.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <gtest/gtest.h>
#include <string>

namespace sl::test {
namespace {

// The daily tasks and the rate prompt in the window, in every language, tapped with the window's own
// mouse: a claim, a replacement, the empty panel, and the rate button. Each step leaves a screenshot.
class TasksWindow : public WindowDriver, public ::testing::WithParamInterface<const char*> {
  protected:
    TasksWindow()
        : WindowDriver(std::string("tasks_") + GetParam(),
                       [](SettingsStore& store) {
                           store.setInt(DbKeys::DB_FirstLogin, 1);
                           store.setInt(DbKeys::DB_FirstLogin1, 1);
                           store.setString(DbKeys::DB_FirstLoginTime, "20260101");
                           store.setInt(DbKeys::DB_iNowPassLevelID, 30);
                           store.setInt(DbKeys::DB_LoveCount, 5);
                           store.setInt(DbKeys::db_gold, 25);
                           // Levels passed 2 / 2 (two spoons and 50 gold), candy bars 4 / 10, colour
                           // bombs 0 / 3: every slot taken, so start-up adds nothing.
                           store.setInt(DbKeys::DB_ChallengeID(1), 1);
                           store.setInt(DbKeys::ChallengeCounter(1, "pass"), 2);
                           store.setInt(DbKeys::DB_ChallengeID(2), 8);
                           store.setInt(DbKeys::ChallengeCounter(8, "killqkl"), 4);
                           store.setInt(DbKeys::DB_ChallengeID(3), 13);
                           // Today's sign-in offered already, so the map opens nothing over the panels.
                           store.setInt(DbKeys::DB_Sgin_(RealDeviceClock().dayStamp()), 1);
                       },
                       {.seed = 5, .language = GetParam()}) {}

    ChallengePanel& openTasks() {
        game().ui().OpenPanel(UIPanelType::Challenge);
        seconds(1.2);
        EXPECT_NE(ChallengePanel::panel, nullptr);
        return *ChallengePanel::panel;
    }
};

TEST_P(TasksWindow, AClaimAReplacementTheEmptyPanelAndTheRatePrompt) {
    window().start();
    ASSERT_TRUE(untilScene(EnumSceneType::LevelScene, 20));
    seconds(0.5);
    ChallengePanel& panel = openTasks();
    ASSERT_EQ(game().ui().Top(), &panel);
    shot("0_tasks");

    const int spoons = game().user().getSkill_spoon();
    tap(onScreen(panel.detail.objs[0].Btn1_Button->node()));
    seconds(0.8);
    EXPECT_EQ(game().user().getSkill_spoon(), spoons + 2);
    EXPECT_EQ(game().user().getGold(), 75);
    // The day's task waited for a free slot and took it.
    EXPECT_NE(panel.Obj(0).id, 0);
    EXPECT_NE(panel.Obj(0).id, 1);
    shot("1_claimed");
    // The reward display leaves after its items have shown.
    seconds(4);

    tap(onScreen(panel.detail.objs[1].Btn2_Button->node()));
    seconds(0.5);
    EXPECT_EQ(game().user().getGold(), 65);
    EXPECT_NE(game().store().getInt(DbKeys::DB_ChallengeID(2), 0), 8);
    EXPECT_FALSE(panel.detail.objs[0].Btn2_Button->interactable);
    shot("2_replaced");

    tap(onScreen(panel.detail.S_CloseButton_Button->node()));
    seconds(1);
    EXPECT_EQ(game().ui().GetUICount(), 0);
    for (int slot = 1; slot <= ChallengeRules::kSlots; ++slot)
        game().store().setInt(DbKeys::DB_ChallengeID(slot), 0);
    EXPECT_TRUE(openTasks().PlaceholderShown());
    shot("3_no_tasks");
    game().ui().ClosePanel(false, false);
    seconds(1);

    game().ui().OpenPanel(UIPanelType::RateUs);
    seconds(1.2);
    ASSERT_NE(RateUsPanel::panel, nullptr);
    shot("4_rate");
    tap(onScreen(RateUsPanel::panel->detail.RateButton_Button->node()));
    seconds(1);
    EXPECT_EQ(game().ui().GetUICount(), 0);
    // An offscreen window opens no browser: the page is recorded.
    auto* pages = dynamic_cast<RecordingWebPages*>(game().services().pages.get());
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->opened(), (std::vector<std::string>{"https://sugarlane.game/"}));
    EXPECT_EQ(game().store().getInt(DbKeys::DB_Google_Score, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TasksWindow,
                         ::testing::Values("English", "French", "German", "Simplified_Chinese",
                                           "Traditional_Chinese", "Japanese", "Korean"));

} // namespace
} // namespace sl::test
