/*
 * Drives the gold shop, its offer confirmation, the backpack and the video reward list by tapping
 * their nodes, and checks the save, the texts and what is visible. A successful purchase closes
 * the shop, so the tests open it again before they read its offers. Device time in clock and panel
 * time in frames move separately, and a test advances the one whose effect it needs.
 */
#include "DailyPanelsFixture.h"
#include "platform/headless/ScriptedPurchases.h"
#include "progress/AwardCataloguePanel.h"
#include "progress/BeiBaoPanel.h"
#include "progress/BuyGoldPanel.h"
#include "progress/BuyGoldeUI_Lgold.h"
#include "progress/ReadBuyPanel.h"
#include "progress/TimedBoosters.h"

#include <set>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// The gold shop, its offer confirmation, the backpack and the video reward list on the shipped
// tables and layouts, with a scripted store and scripted videos.
class ShopPanelsTest : public DailyPanelsTest {
  protected:
    ShopPanelsTest() {
        // The player's cool-downs follow the shipped reward list too.
        awardTable = data.dDataAwardCatalogue;
        pay->UseStore(purchases, ui, frames);
    }

    // Each opening is followed by a fresh look at the static panel pointer, because a purchase or
    // a reward closes the shop a caller held before.
    BuyGoldPanel& openShop() {
        open(UIPanelType::BuyGold);
        EXPECT_NE(BuyGoldPanel::panel, nullptr);
        return *BuyGoldPanel::panel;
    }
    // Rows of the offer table identify the offers, so two openings can be compared by content and
    // order.
    std::vector<int> offerRows() {
        std::vector<int> rows;
        for (const DailyOffer& offer : BuyGoldPanel::panel->ShownOffers())
            rows.push_back(offer.row);
        return rows;
    }
    // Taps the shown offer at a position and its confirmation's buy button.
    void buyOffer(std::size_t shown) {
        BuyGoldPanel& shop = *BuyGoldPanel::panel;
        // The shop opens on tab 2 and the offers lie on page 3, so the tab has to change before
        // the finger can reach the button.
        shop.OnTab(3);
        tapNode(finger, frames, shop.detail.Offers[shown].BuyButton->node());
        frames.advanceSeconds(1);
        // Stops the helper when no confirmation came up, before the pointer is used.
        ASSERT_NE(ReadBuy::panel, nullptr);
        tap(*ReadBuy::panel, "bg_ft/BuyButton");
        frames.advanceSeconds(1);
    }
    // An ad is made ready first, so that the tap has a video to start. The second of frames
    // afterwards lets the reward arrive and the shop close.
    void watchShopVideo() {
        ads.setReady(true);
        tap(*BuyGoldPanel::panel, "bg_ft/Page2/VideoButton");
        ASSERT_TRUE(ads.finish());
        frames.advanceSeconds(1);
    }

};

TEST_F(ShopPanelsTest, TheDaysSixOffersStayUntilBoughtAndTheFirstCostsItsReducedPrice) {
    store->setInt(DbKeys::db_gold, 5000);
    openShop();
    const std::vector<int> rows = offerRows();
    ASSERT_EQ(rows.size(), 6U);
    // A set drops duplicates, so six entries left mean that no row is offered twice.
    EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), 6U);
    EXPECT_FALSE(shown(*BuyGoldPanel::panel, "bg_ft/Page3/SoldOut"));
    closeAll();
    openShop();
    EXPECT_EQ(offerRows(), rows);

    // The first offer charges "gold", the next ones "price".
    const DailyOffer first = BuyGoldPanel::panel->ShownOffers()[0];
    // Both offers are copied now, since the list moves up after the first purchase and this one is
    // then found at position 0.
    const DailyOffer second = BuyGoldPanel::panel->ShownOffers()[1];
    EXPECT_EQ(text(*BuyGoldPanel::panel, "bg_ft/Page3/Offer1/BuyButton/Price"),
              std::to_string(first.reduced));
    EXPECT_EQ(text(*BuyGoldPanel::panel, "bg_ft/Page3/Offer1/OldPrice"), std::to_string(first.price));
    EXPECT_EQ(text(*BuyGoldPanel::panel, "bg_ft/Page3/Offer2/BuyButton/Price"), std::to_string(second.price));
    buyOffer(0);
    EXPECT_EQ(count(DbKeys::db_gold), 5000 - first.reduced);
    // Both the confirmation and the shop have gone.
    EXPECT_EQ(ui.GetUICount(), 0);
    openShop();
    EXPECT_EQ(offerRows(), std::vector<int>(rows.begin() + 1, rows.end()));
    const int gold = count(DbKeys::db_gold);
    buyOffer(0);
    // The former second offer now stands first but still costs its full price: the reduction
    // belongs to the day's first offer, not to the first place in the list.
    EXPECT_EQ(count(DbKeys::db_gold), gold - second.price);

    // The 5th of this month and of the next, the shop not opened between: the same offers.
    clock.set(kNoon + 4 * kDay);
    openShop();
    const std::vector<int> fifth = offerRows();
    closeAll();
    // 35 days after the 1st is 31 days after the 5th, which gives the 5th of the next month.
    clock.set(kNoon + 35 * kDay);
    openShop();
    EXPECT_EQ(offerRows(), fifth);
    // Position 0 is bought again and again because the shown list shrinks. The count comes from
    // the copy taken earlier, and the shop is opened anew since the purchase closed it.
    for (std::size_t i = 0; i < fifth.size(); ++i)
        buyOffer(0), openShop();
    EXPECT_TRUE(offerRows().empty());
    BuyGoldPanel::panel->OnTab(3);
    EXPECT_TRUE(shown(*BuyGoldPanel::panel, "bg_ft/Page3/SoldOut"));
}

TEST_F(ShopPanelsTest, AnOfferBeyondTheGoldHeldSaysSoAndChangesNothing) {
    store->setInt(DbKeys::db_gold, 10);
    openShop();
    const std::vector<int> rows = offerRows();
    // Position 1 is an offer at full price, and 10 gold does not cover it.
    buyOffer(1);
    ASSERT_EQ(toasts().size(), 1U);
    EXPECT_NE(toasts()[0].find("[Gold_Less]"), std::string::npos);
    EXPECT_EQ(count(DbKeys::db_gold), 10);
    // A refusal leaves the confirmation open, where a purchase would have closed it and the shop
    // behind it.
    EXPECT_EQ(ui.Top(), ReadBuy::panel);
    closeAll();
    openShop();
    EXPECT_EQ(offerRows(), rows);
}

TEST_F(ShopPanelsTest, PackLinesShowTheirRemarkAndBuyThroughTheStore) {
    struct Case {
        const char* remark;
        BuyGoldeUI_Lgold::Remark shown;
    };
    // The remark is the gold total of a pack, which is split into amount, bonus and infinite
    // lives: 660 becomes 600 plus 60 with half an hour. A total that is not known, such as 500,
    // gives zeros and an empty text.
    for (const Case& c : {Case{"100", {"100", "0", "0H"}}, Case{"330", {"300", "30", "0H"}},
                          Case{"660", {"600", "60", "0.5H"}}, Case{"1320", {"1200", "120", "1H"}},
                          Case{"4400", {"4000", "400", "2H"}}, Case{"8800", {"8000", "800", "5H"}},
                          Case{"500", {"0", "0", ""}}}) {
        const auto shown = BuyGoldeUI_Lgold::RemarkOf(c.remark);
        EXPECT_EQ(shown.amount, c.shown.amount) << c.remark;
        EXPECT_EQ(shown.bonus, c.shown.bonus) << c.remark;
        EXPECT_EQ(shown.lives, c.shown.lives) << c.remark;
    }
    BuyGoldPanel& shop = openShop();
    EXPECT_EQ(shop.SelectedTab(), 2);
    EXPECT_EQ(text(shop, "bg_ft/Page2/Line3/Amount"), "600");
    EXPECT_EQ(text(shop, "bg_ft/Page2/Line3/Bonus"), "+60");
    EXPECT_EQ(text(shop, "bg_ft/Page2/Line3/Lives"), "0.5H");
    EXPECT_TRUE(shown(shop, "bg_ft/Page2/Line3/Sale"));
    EXPECT_FALSE(shown(shop, "bg_ft/Page2/Line1/Sale"));
    // The store's price list came when the shop opened.
    EXPECT_EQ(purchases.priceRequests(), 2);
    EXPECT_EQ(text(shop, "bg_ft/Page2/Line1/BuyButton/Price"), "$1.99");

    tap(shop, "bg_ft/Page2/Line3/BuyButton");
    ASSERT_EQ(purchases.pending().size(), 1U);
    EXPECT_EQ(purchases.pending()[0].product, "gold999");
    // A cancelled purchase keeps the shop open, so the next tap can use the same panel; the
    // completed one below closes it.
    purchases.fail("cancelled");
    EXPECT_EQ(ui.Top(), &shop);
    tap(shop, "bg_ft/Page2/AdsFree/BuyButton");
    purchases.complete();
    frames.advanceSeconds(1);
    EXPECT_EQ(ui.GetUICount(), 0);
    EXPECT_EQ(count(DbKeys::db_ADHGFree), 1);
    // With the ads-free flag set, a newly opened shop no longer shows that product.
    EXPECT_FALSE(shown(openShop(), "bg_ft/Page2/AdsFree"));
}

TEST_F(ShopPanelsTest, FreeVideosGiveTheCatalogueInTurnAcrossTheShopAndTheMap) {
    const DataTable& catalogue = data.dDataAwardCatalogue;
    for (int given = 1; given <= 10; ++given) {
        // The nine rows are given in turn and then start again: video 9 gives row 9, and video 10
        // gives (10 - 1) % 9 + 1 = 1.
        const int row = (given - 1) % 9 + 1;
        // Odd videos run in the shop, even ones come through the callback the map uses. Both move
        // the same row counter and the same count for the day.
        if (given % 2 == 1) {
            openShop();
            EXPECT_TRUE(shown(*BuyGoldPanel::panel, "bg_ft/Page2/VideoButton"));
            watchShopVideo();
            // The shop leaves with the reward.
            EXPECT_EQ(ui.GetUICount(), 0) << given;
        } else {
            pay->VideoCallBack("AdFree");
        }
        EXPECT_EQ(count(DbKeys::db_AwardCatalogueNumber), row) << given;
        const int rest = std::stoi(catalogue.get(std::to_string(row), "spaceTime"));
        EXPECT_EQ(user->GetAdNeedTime(), rest) << given;
        EXPECT_EQ(pay->VideosToday(), given) << given;
        // One second more than the rest, because the cool-down still holds at the very second it
        // ends.
        clock.advance(rest + 1);
    }
    // The reward list marks the row after the one given last.
    auto& list = static_cast<AwardCataloguePanel&>(open(UIPanelType::AwardCatalogue));
    // The tenth video gave row 1, so row 2 is next. NextSlot counts from 0 and the node names from
    // 1, hence 1 here and Slot2 below.
    EXPECT_EQ(list.NextSlot(), 1U);
    EXPECT_TRUE(shown(list, "bg_ft/Slot2/Next"));
    EXPECT_FALSE(shown(list, "bg_ft/Slot1/Next"));
}

TEST_F(ShopPanelsTest, TheFreeGoldButtonRestsWithACountdownUntilTheCoolDownHasPassed) {
    // The key holds the device time at which the rest ends, here 30 seconds ahead.
    store->setInt(DbKeys::db_AdPointTime, static_cast<int>(clock.now()) + 30);
    BuyGoldPanel& shop = openShop();
    EXPECT_FALSE(shown(shop, "bg_ft/Page2/VideoButton"));
    EXPECT_TRUE(shown(shop, "bg_ft/Page2/Countdown"));
    EXPECT_EQ(text(shop, "bg_ft/Page2/Countdown/Time"), "00:30");
    ads.setReady(true);
    // An ad is ready, so the cool-down alone can be what keeps this tap from starting a video.
    tap(shop, "bg_ft/Page2/VideoButton");
    EXPECT_TRUE(ads.showing().empty());
    // The device clock runs with the frames here only by hand.
    for (int s = 0; s < 30; ++s) {
        // The clock moves before the frames, so the panel already reads the new second when it
        // refreshes.
        clock.advance(1);
        frames.advanceSeconds(1);
    }
    // With 0 seconds left the countdown still stands; the button returns one second later.
    EXPECT_TRUE(shown(shop, "bg_ft/Page2/Countdown"));
    clock.advance(1);
    frames.advanceSeconds(1);
    EXPECT_TRUE(shown(shop, "bg_ft/Page2/VideoButton"));
    EXPECT_FALSE(shown(shop, "bg_ft/Page2/Countdown"));
}

TEST_F(ShopPanelsTest, TheBackpackListsWhatIsHeldAndUsesTheLifeItems) {
    const int now = static_cast<int>(clock.now());
    store->transaction([&] {
        store->setInt(DbKeys::skill_brush, 2);
        store->setInt(DbKeys::skill_play2, 1);
        store->setInt(DbKeys::Love1, 1);
        store->setInt(DbKeys::Love5, 2);
        store->setInt(DbKeys::DB_LoveCount, 3);
        // Two timed droppers, one with 50 seconds left and one with 7,200. The longer one appears
        // as id 104 and shows its two hours as 02:00.
        store->setString(DbKeys::DB_Skill_Count_Time_(4),
                         TimedBoosters::append(TimedBoosters::append("", now + 50), now + 7200));
    });
    auto& pack = static_cast<BeiBaoPanel&>(open(UIPanelType::BeiBao));
    std::vector<int> ids;
    for (const BackpackItem& item : pack.Items())
        ids.push_back(item.id);
    // The timed dropper with less than a minute left is not listed.
    EXPECT_EQ(ids, (std::vector<int>{3, 10, 12, 13, 104}));
    EXPECT_EQ(text(pack, "bg_ft/Item5/Time"), "02:00");
    EXPECT_EQ(text(pack, "bg_ft/Item1/Count"), "x2");

    // Boosters are only shown; the life items are used.
    tap(pack, "bg_ft/Item1");
    EXPECT_FALSE(shown(pack, "bg_ft/UseButton"));
    EXPECT_EQ(text(pack, "bg_ft/Name"), "[BeibaiName3]");
    tap(pack, "bg_ft/Item4");
    tap(pack, "bg_ft/UseButton");
    // Item4 is the five-life item, and 3 + 5 = 8 shows that using it may take the lives above 5.
    EXPECT_EQ(count(DbKeys::DB_LoveCount), 8);
    EXPECT_EQ(text(pack, "bg_ft/Item4/Count"), "x1");
    tap(pack, "bg_ft/Item3");
    tap(pack, "bg_ft/UseButton");
    EXPECT_EQ(count(DbKeys::DB_LoveCount), 9);
    EXPECT_EQ(count(DbKeys::Love1), 0);
    // Used up, the list is built again without it.
    EXPECT_EQ(pack.Items().size(), 4U);
    // With the one-life item gone the entries behind it move up, so the five-life item that was
    // Item4 is now Item3 with one left.
    EXPECT_EQ(text(pack, "bg_ft/Item3/Count"), "x1");
}

} // namespace
} // namespace sl::test
