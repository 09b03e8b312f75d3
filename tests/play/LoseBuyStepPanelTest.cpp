#include "play/LoseBuyStepPanel.h"

#include "ResultPanelsFixture.h"
#include "ui/Button.h"

#include <string>
#include <vector>

namespace sl::test {
namespace {

constexpr const char* kCountdown = "bg_ft/Clock/CloseTime";
constexpr const char* kPay = "bg_ft/Pay_Btn";
constexpr const char* kVideo = "bg_ft/FreeBtn";
constexpr const char* kDecline = "bg_ft/S_CloseButton";

// The continue offer opened as the result check does: no moves left.
class LoseBuyStepPanelTest : public ResultPanelsTest {
  protected:
    LoseBuyStepPanel& offer() {
        level.iNowMove = 0;
        BasePanel& panel = open(UIPanelType::LoseBuyStep);
        opened = frames.time();
        return static_cast<LoseBuyStepPanel&>(panel);
    }
    // The offer once it has dropped into its place, where a finger can reach it.
    LoseBuyStepPanel& offerInPlace() {
        LoseBuyStepPanel& panel = offer();
        frames.advanceSeconds(1);
        return panel;
    }
    // Runs frames until the countdown shows `seconds`; the game time since the offer opened.
    double runUntilShown(const BasePanel& panel, const std::string& seconds) {
        while (text(panel, kCountdown) != seconds && frames.time() - opened < 30)
            frames.advanceFrame();
        return frames.time() - opened;
    }
    // Settles the frames of a tap and of the closing movement.
    void settle(double seconds = 1.5) { frames.advanceSeconds(seconds); }

    double opened = 0;
};

TEST_F(LoseBuyStepPanelTest,
       LeftAloneTheCountdownShows15For2Point1SecondsThenCountsDownAndTheLosePanelOpensAt16Point1) {
    holding(500);
    LoseBuyStepPanel& panel = offer();
    EXPECT_EQ(LoseBuyStepPanel::panel, &panel);
    EXPECT_EQ(text(panel, kCountdown), "15");
    EXPECT_EQ(text(panel, "bg_ft/Pay_Btn/tIgold"), "50");
    EXPECT_EQ(panel.price, 50);
    EXPECT_FALSE(shown(panel, kVideo));
    EXPECT_EQ(text(panel, "bg_ft/BuyTitle2"), "[BUY_MOVE_TEXT]");
    EXPECT_EQ(text(panel, "bg_ft/Guli"), "[BUY_MOVE_TEXT_Only1]");

    // The gold held shows half a second in.
    frames.advanceSeconds(0.45);
    EXPECT_FALSE(shown(panel, "GoldObj"));
    frames.advanceSeconds(0.1);
    EXPECT_TRUE(shown(panel, "GoldObj"));
    EXPECT_EQ(text(panel, "GoldObj/GoldText"), "500");

    constexpr double kFrame = 1.0 / 60;
    EXPECT_NEAR(runUntilShown(panel, "14"), 2.1, 2 * kFrame);
    for (int shownSeconds = 13; shownSeconds >= 0; --shownSeconds) {
        const double at = runUntilShown(panel, std::to_string(shownSeconds));
        EXPECT_NEAR(at, 2.1 + (14 - shownSeconds), 3 * kFrame) << shownSeconds;
        // The lose panel opens in the frame that shows 0, not before.
        EXPECT_EQ(front(UIPanelType::Lose), shownSeconds == 0) << shownSeconds;
    }
    EXPECT_EQ(ui.GetUICount(), 2);
    EXPECT_EQ(level.iNowMove, 0);
    EXPECT_EQ(user.getGold(), 500);
    // Timing out is no decline: nothing reports the end of the moves from the offer.
    EXPECT_FALSE(called("PlayLoseAn 0"));
    EXPECT_FALSE(sent("Revival:ExitRe_A:Level_7"));
}

TEST_F(LoseBuyStepPanelTest, ACountdownThatEndsAfterMovesCameBackOpensNoLosePanel) {
    LoseBuyStepPanel& panel = offer();
    runUntilShown(panel, "3");
    level.iNowMove = 2;
    frames.advanceSeconds(5);
    EXPECT_EQ(text(panel, kCountdown), "0");
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Lose));
    EXPECT_TRUE(front(UIPanelType::LoseBuyStep));
}

TEST_F(LoseBuyStepPanelTest,
       With49GoldTheShopCoversTheOfferWhoseCountdownStandsStillUntilItIsUncoveredAgain) {
    holding(49);
    LoseBuyStepPanel& panel = offer();
    runUntilShown(panel, "9");
    const int tapAt = static_cast<int>(deviceClock.now());
    tap(panel, kPay);
    // Short of gold: only the time of the tap is kept; the shop comes up on top.
    EXPECT_EQ(stored(DbKeys::DB_BuyMoenyLast), tapAt);
    EXPECT_TRUE(front(UIPanelType::BuyGold));
    EXPECT_EQ(user.getGold(), 49);
    EXPECT_EQ(level.iNowMove, 0);
    EXPECT_FALSE(panel.isExit);
    EXPECT_TRUE(sounds.empty());

    frames.advanceSeconds(20);
    EXPECT_EQ(text(panel, kCountdown), "9");
    EXPECT_EQ(panel.iTimeCount, 8);
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Lose));

    // Gold came in while the shop was up: the offer shows it once it is back in front.
    store->setInt(DbKeys::db_gold, 120);
    ui.ClosePanel(true, false);
    frames.advanceSeconds(1.5);
    ASSERT_TRUE(front(UIPanelType::LoseBuyStep));
    EXPECT_EQ(text(panel, "GoldObj/GoldText"), "120");
    EXPECT_EQ(text(panel, kCountdown), "9");
    const double back = frames.time();
    while (text(panel, kCountdown) == "9" && frames.time() - back < 5)
        frames.advanceFrame();
    EXPECT_EQ(text(panel, kCountdown), "8");
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Lose));
}

TEST_F(LoseBuyStepPanelTest, PayingFiftyGivesFiveMovesTakesTheGoldAndPlayResumesAsThePanelCloses) {
    holding(50);
    LoseBuyStepPanel& panel = offerInPlace();
    tap(panel, kPay);
    EXPECT_EQ(level.iNowMove, 5);
    EXPECT_EQ(level.ilevelMove, 5);
    EXPECT_EQ(level.addnum, 1);
    EXPECT_EQ(level.bBuySetupOne, 1);
    EXPECT_EQ(level.videoSetup, 0);
    EXPECT_EQ(user.getGold(), 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"ui_shop_buy"}));
    EXPECT_TRUE(sent("Revival:R_BuyRe_A:Level_7"));
    EXPECT_TRUE(sent("5_2_1"));
    EXPECT_TRUE(called("ReturnLevelMusic"));
    EXPECT_TRUE(called("SetMovesView 5 68"));
    EXPECT_FALSE(data.isBuyStep);

    // A second tap in the same second, while the offer leaves, neither pays nor gives again.
    tap(panel, kPay);
    settle();
    EXPECT_EQ(level.iNowMove, 5);
    EXPECT_EQ(user.getGold(), 0);
    EXPECT_EQ(ui.GetUICount(), 0);
    EXPECT_EQ(ui.LiveCount(), 0u);
    EXPECT_TRUE(data.isBuyStep);
    const std::vector<std::string> closing{"CloseSkill", "PlayLoseAn 1", "CheckStalemate",
                                           "isOpenLoseBuyStep 0"};
    EXPECT_TRUE(std::search(calls.begin(), calls.end(), closing.begin(), closing.end()) != calls.end());
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Lose));
    EXPECT_FALSE(sent("Revival:ExitRe_A:Level_7"));
    EXPECT_EQ(LoseBuyStepPanel::panel, nullptr);
}

TEST_F(LoseBuyStepPanelTest, AcceptedTapsAreAtLeastTwoWholeSecondsApart) {
    holding(49);
    LoseBuyStepPanel& panel = offerInPlace();
    tap(panel, kPay);
    ASSERT_TRUE(front(UIPanelType::BuyGold));
    const int first = stored(DbKeys::DB_BuyMoenyLast);
    ui.ClosePanel(true, false);
    settle();
    store->setInt(DbKeys::db_gold, 100);

    // One second later the tap is still refused, though the gold is there now.
    deviceClock.advance(1);
    tap(panel, kPay);
    EXPECT_EQ(user.getGold(), 100);
    EXPECT_EQ(stored(DbKeys::DB_BuyMoenyLast), first);
    // A device clock set back does not lock the button until it catches up.
    deviceClock.advance(-3600);
    tap(panel, kPay);
    EXPECT_EQ(user.getGold(), 50);
    EXPECT_EQ(level.iNowMove, 5);
    EXPECT_EQ(stored(DbKeys::DB_BuyMoenyLast), first - 3599);
}

TEST_F(LoseBuyStepPanelTest, EveryPaidContinueCostsFiftyAndStartsAtFifteenAgain) {
    holding(150);
    for (int offerNumber = 1; offerNumber <= 3; ++offerNumber) {
        LoseBuyStepPanel& panel = offer();
        EXPECT_EQ(text(panel, "bg_ft/Pay_Btn/tIgold"), "50") << offerNumber;
        EXPECT_EQ(text(panel, kCountdown), "15") << offerNumber;
        runUntilShown(panel, "12");
        tap(panel, kPay);
        settle();
        EXPECT_EQ(user.getGold(), 150 - 50 * offerNumber) << offerNumber;
        EXPECT_EQ(level.iNowMove, 5) << offerNumber;
        deviceClock.advance(30); // the moves are played
    }
    EXPECT_EQ(level.bBuySetupOne, 3);
    EXPECT_EQ(level.addnum, 3);
    EXPECT_EQ(level.ilevelMove, 15);
    EXPECT_TRUE(sent("5_2_3"));
}

TEST_F(LoseBuyStepPanelTest, TheVideoContinueIsOfferedAtTheFirstOfferOnlyAndGrantsOnlyForItsOwnVideo) {
    holding(0);
    level.bLose = true;
    LoseBuyStepPanel& first = offerInPlace();
    EXPECT_FALSE(level.bLose);
    ASSERT_TRUE(shown(first, kVideo));
    EXPECT_EQ(text(first, "bg_ft/FreeBtn/freetext"), "[BUY_MOVE_TEXT_FreeMoves]");
    EXPECT_FLOAT_EQ(child(first, kPay).position.x, -LoseBuyStepPanel::kPayShift);
    EXPECT_TRUE(first.freeBtn()->interactable);

    // No video ready: the button does nothing.
    tap(first, kVideo);
    EXPECT_EQ(first.indexads, 0);
    EXPECT_TRUE(ads.showing().empty());

    // A video finished for another screen grants nothing here.
    ads.setReady(true);
    ads.showRewarded("winPlay");
    ads.finish();
    EXPECT_EQ(level.iNowMove, 0);

    tap(first, kVideo);
    EXPECT_EQ(first.indexads, 1);
    ASSERT_EQ(ads.showing(), (std::vector<std::string>{"loseBuyStep"}));
    // Closed early: nothing; the flag waits for the next completion.
    ads.abandon();
    frames.advanceSeconds(0.5);
    EXPECT_EQ(level.iNowMove, 0);
    tap(first, kVideo);
    ads.finish();
    EXPECT_EQ(first.indexads, 0);
    EXPECT_FALSE(first.freeBtn()->interactable);
    EXPECT_EQ(level.iNowMove, 5);
    EXPECT_EQ(first.price, 0);
    EXPECT_EQ(level.videoSetup, 1);
    EXPECT_EQ(level.bBuySetupOne, 1);
    EXPECT_TRUE(sent("5_1_1"));
    EXPECT_TRUE(called("isOpenLoseBuyStep 0"));
    EXPECT_EQ(pay->VideosToday(), 1);
    EXPECT_EQ(user.getGold(), 0);
    settle();
    EXPECT_EQ(ui.GetUICount(), 0);
    EXPECT_TRUE(data.isBuyStep);

    // Out of moves again: no video this time.
    LoseBuyStepPanel& second = offer();
    EXPECT_FALSE(shown(second, kVideo));
    EXPECT_FLOAT_EQ(child(second, kPay).position.x, 0);
    EXPECT_FALSE(data.isBuyStep);
}

TEST_F(LoseBuyStepPanelTest, TheVideoButtonFollowsWhetherTheVideoManagerExists) {
    level.bLose = true;
    LoseBuyStepPanel& panel = offer();
    EXPECT_TRUE(panel.freeBtn()->interactable);
    pay.reset();
    frames.advanceSeconds(2.5);
    EXPECT_TRUE(panel.freeBtn()->interactable);
    frames.advanceSeconds(1);
    EXPECT_FALSE(panel.freeBtn()->interactable);
}

TEST_F(LoseBuyStepPanelTest, DecliningEndsTheMovesAndOpensTheLosePanelOverTheOffer) {
    holding(500);
    LoseBuyStepPanel& panel = offerInPlace();
    tap(panel, kDecline);
    EXPECT_TRUE(panel.isExit);
    EXPECT_TRUE(sent("Revival:ExitRe_A:Level_7"));
    EXPECT_TRUE(called("isOpenLoseBuyStep 1"));
    EXPECT_TRUE(called("PlayLoseAn 0"));
    EXPECT_TRUE(front(UIPanelType::Lose));
    EXPECT_EQ(ui.GetUICount(), 2);

    // The offer under it takes no decision any more.
    panel.OnBuy_Button();
    panel.OnS_CloseButton();
    EXPECT_EQ(user.getGold(), 500);
    EXPECT_EQ(level.iNowMove, 0);
    frames.advanceSeconds(20);
    EXPECT_EQ(ui.GetUICount(), 2);
}

TEST_F(LoseBuyStepPanelTest, TheGoalViewShowsTheOneOpenGoalOrTheGeneralText) {
    struct Case {
        bool single;
        bool floorCover;
        std::string count;
    };
    for (const Case& c : {Case{false, false, ""}, Case{true, false, "4"}, Case{true, true, "11"}}) {
        data.bLoseTip = c.single;
        data.iLoseTipCount1 = 4;
        data.iLoseTipCount2 = "C";
        level.bDIBAN = c.floorCover;
        openFloor = 11;
        LoseBuyStepPanel& panel = offer();
        EXPECT_EQ(shown(panel, "bg_ft/Lose1"), c.single);
        EXPECT_EQ(shown(panel, "bg_ft/Lose2"), !c.single);
        if (c.single) {
            EXPECT_EQ(text(panel, "bg_ft/Lose1/Lose1Text1"), c.count);
            EXPECT_EQ(child(panel, "bg_ft/Lose1/Lose1Image").picture, "Candy/C");
            EXPECT_EQ(text(panel, "bg_ft/Lose1/BuyTitle3"), "[BUY_MOVE_TEXT_Only2]");
        } else {
            EXPECT_EQ(text(panel, "bg_ft/Lose2/Lose2Text1"), "[BUY_MOVE_Lose2Text1]");
        }
        EXPECT_FALSE(data.bLoseTip);
        ui.ClearUI();
        frames.advanceFrame();
    }
}

} // namespace
} // namespace sl::test
