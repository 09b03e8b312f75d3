/*
 * Walks through the shop and its neighbouring panels in one running game, tapping the real buttons
 * and checking the stored amounts after each purchase, reward or use. The steps form a chain: the
 * gold left by one is the starting point of the next, so reordering them changes the expected
 * numbers. Waits between taps let panels open, grant and close before the next check. Panels are
 * reached through their static pointers, which are read again after each reopening.
 */
#include "WindowDriver.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalPurchaseService.h"
#include "progress/BeiBaoPanel.h"
#include "progress/BuyGoldPanel.h"
#include "progress/FreeDropsPanel.h"
#include "progress/ReadBuyPanel.h"
#include "progress/TimedBoosters.h"
#include "shell/SceneManager.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace sl::test {
namespace {

// The gold shop, its store confirmation, its daily offer, its free video, the backpack, the video
// reward list and the new-booster notice in the window, in every language, through the window's own
// mouse events. Each step leaves a screenshot to look at.
class ShopWindow : public WindowDriver, public ::testing::WithParamInterface<const char*> {
  protected:
    // The language is part of the driver's name, which tells the runs apart.
    ShopWindow()
        : WindowDriver(std::string("shop_") + GetParam(),
                       [](SettingsStore& store) {
                           store.setInt(DbKeys::DB_FirstLogin, 1);
                           store.setInt(DbKeys::DB_FirstLogin1, 1);
                           store.setString(DbKeys::DB_FirstLoginTime, "20260101");
                           store.setInt(DbKeys::DB_iNowPassLevelID, 3);
                           store.setInt(DbKeys::DB_LoveCount, 3);
                           // Later gold checks count from this 400: the pack makes it 1060, and
                           // the offer's price is then taken off.
                           store.setInt(DbKeys::db_gold, 400);
                           store.setInt(DbKeys::Love1, 2);
                           store.setInt(DbKeys::Love5, 1);
                           store.setInt(DbKeys::skill_brush, 2);
                           // The end time is two hours (7200 s) past the real clock, so it still
                           // lies ahead while the test runs.
                           store.setString(
                               DbKeys::DB_Skill_Count_Time_(1),
                               TimedBoosters::append("", static_cast<int>(std::time(nullptr)) + 7200));
                       },
                       {.seed = 5, .language = GetParam()}) {}

    // Waits 1.2 seconds after opening, so callers can use the panel's static pointer and tap its
    // buttons straight away.
    void open(UIPanelType type) {
        game().ui().OpenPanel(type);
        seconds(1.2);
    }
    // The result of the lookup is dereferenced unchecked, so call this while the store's dialog is
    // up.
    Node& dialog(const char* path) { return *window().purchases().overlay().find(path); }
};

TEST_P(ShopWindow, PacksAreConfirmedOrCancelledOffersBoughtAndTheFreeVideoWatched) {
    window().start();
    ASSERT_TRUE(untilScene(EnumSceneType::LevelScene, 20));
    seconds(1);
    open(UIPanelType::BuyGold);
    ASSERT_NE(BuyGoldPanel::panel, nullptr);
    BuyGoldPanel& shop = *BuyGoldPanel::panel;
    shot("0_gold");

    // A pack: the store asks, Cancel keeps everything, Buy grants the pack and closes the shop.
    tap(onScreen(shop.detail.Lines[2].BuyButton->node()));
    ASSERT_TRUE(window().purchases().isAsking());
    shot("1_confirm");
    tap(onScreen(dialog("Dialog/Box/Cancel")));
    EXPECT_FALSE(window().purchases().isAsking());
    EXPECT_EQ(game().store().getInt(DbKeys::db_gold, 0), 400);
    // Cancelling leaves the shop as the top panel, which lets the same buy button be tapped again
    // without reopening.
    EXPECT_EQ(game().ui().Top(), &shop);
    tap(onScreen(shop.detail.Lines[2].BuyButton->node()));
    tap(onScreen(dialog("Dialog/Box/Buy")));
    seconds(1.5);
    // The grant is checked and photographed 1.5 seconds after Buy; the shop gets 3 more seconds to
    // close itself before the panel count is expected to be 0.
    EXPECT_EQ(game().store().getInt(DbKeys::db_gold, 0), 400 + 660);
    shot("2_bought");
    seconds(3);
    EXPECT_EQ(game().ui().GetUICount(), 0);

    // The gifts and the day's offers; the first offer bought at its reduced price.
    open(UIPanelType::BuyGold);
    // A fresh reference is needed, because the shop behind the earlier one has closed.
    BuyGoldPanel& again = *BuyGoldPanel::panel;
    tap(onScreen(again.detail.Tab_Button[0]->node()));
    seconds(0.5);
    shot("3_gifts");
    tap(onScreen(again.detail.Tab_Button[2]->node()));
    seconds(0.5);
    shot("4_offers");
    // The price is read from the offer shown before it is tapped, so the test holds whatever the
    // day's offers cost.
    const int price = again.ShownOffers().at(0).charged();
    tap(onScreen(again.detail.Offers[0].BuyButton->node()));
    seconds(1.2);
    // An offer is confirmed in a panel of the game and paid in gold, unlike the pack, which goes
    // through the store's dialog.
    ASSERT_NE(ReadBuy::panel, nullptr);
    shot("5_offer_confirm");
    tap(onScreen(ReadBuy::panel->detail.BuyButton_Button->node()));
    seconds(1.5);
    EXPECT_EQ(game().store().getInt(DbKeys::db_gold, 0), 1060 - price);
    seconds(3);

    // The free-gold video closed early gives nothing; watched to its end, the first reward.
    open(UIPanelType::BuyGold);
    tap(onScreen(BuyGoldPanel::panel->detail.VideoButton_Button->node()));
    ASSERT_TRUE(window().ads().isShowingVideo());
    shot("6_video");
    tap(onScreen(*window().ads().overlay().find("Video/Close")));
    seconds(0.5);
    // The reward counter must stay at 0 after the early close, so that the 1 expected below can
    // come from the second viewing alone.
    EXPECT_EQ(game().store().getInt(DbKeys::db_AwardCatalogueNumber, 0), 0);
    tap(onScreen(BuyGoldPanel::panel->detail.VideoButton_Button->node()));
    // Allows the default video length plus one second, and ends as soon as the video is gone.
    ASSERT_TRUE(
        until([&] { return !window().ads().isShowingVideo(); }, LocalAdService::Options{}.videoSeconds + 1));
    seconds(0.5);
    EXPECT_EQ(game().store().getInt(DbKeys::db_AwardCatalogueNumber, 0), 1);
    shot("7_video_reward");
    seconds(4);
    open(UIPanelType::BuyGold);
    shot("8_free_gold_resting");
    // With the reward just taken, the reopened shop shows a countdown.
    EXPECT_TRUE(BuyGoldPanel::panel->detail.Countdown->visible);
    game().ui().ClosePanel(false, false);
    seconds(1);

    open(UIPanelType::BeiBao);
    ASSERT_NE(BeiBaoPanel::panel, nullptr);
    tap(onScreen(BeiBaoPanel::panel->detail.Cells[1].button->node()));
    shot("9_backpack");
    tap(onScreen(BeiBaoPanel::panel->detail.UseButton_Button->node()));
    // The store began with two of these, so using one leaves 1.
    EXPECT_EQ(game().store().getInt(DbKeys::Love1, 0), 1);
    game().ui().ClosePanel(false, false);
    seconds(1);
    open(UIPanelType::AwardCatalogue);
    shot("10_video_rewards");
    game().ui().ClosePanel(false, false);
    seconds(1);
    // The id is static and is set before the panel opens.
    FreeDropsPanel::FreeDropsID = 3;
    open(UIPanelType::FreeDrops);
    shot("11_new_booster");
}

// The whole walk runs once per language: seven runs of twelve screenshots each, 84 in all.
INSTANTIATE_TEST_SUITE_P(Languages, ShopWindow,
                         ::testing::Values("English", "French", "German", "Simplified_Chinese",
                                           "Traditional_Chinese", "Japanese", "Korean"));

} // namespace
} // namespace sl::test
