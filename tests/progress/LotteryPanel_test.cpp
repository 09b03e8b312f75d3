/*
 * Plays the prize wheel through its buttons and checks what a spin costs, pays and stores. A
 * finished video or a gold payment sets the wheel turning, Stop draws and pays the prize, and the
 * panel closes once the wheel has come to rest. The spin count, the end of the rest and an
 * unfinished paid charge are in the store, so they outlast the panel and a test can start in
 * mid-day by writing them. Frames move the wheel, while rests and days follow the device clock,
 * which tests move separately.
 */
#include "DailyPanelsFixture.h"
#include "progress/LotteryPanel.h"
#include "progress/LotteryRest.h"

#include <cmath>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// The prize wheel on the shipped zhuanpan tables: the day's first three spins by video, then 50 gold.
class LotteryPanelTest : public DailyPanelsTest {
  protected:
    LotteryPanelTest() { ads.setReady(true); }

    LotteryPanel& openWheel() {
        open(UIPanelType::Lottery);
        EXPECT_NE(LotteryPanel::panel, nullptr);
        return *LotteryPanel::panel;
    }
    // Stop, then the frames until the wheel stands and the panel has closed itself.
    void stopAndSettle(LotteryPanel& wheel) {
        tap(wheel, "bg_ft/Stop");
        // At most 600 frames, so a wheel that keeps turning fails the check below and does not
        // hang the suite. The loop ends once the wheel stands; a caller that needs the panel
        // closed runs more frames.
        for (int i = 0; i < 60 * 10 && !wheel.Stood(); ++i)
            frames.advanceFrame();
        EXPECT_TRUE(wheel.Stood());
    }
    void spinByVideo() {
        LotteryPanel& wheel = openWheel();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(shown(wheel, "bg_ft/ViewAd"));
        ASSERT_FALSE(shown(wheel, "bg_ft/pay"));
        tap(wheel, "bg_ft/ViewAd");
        ASSERT_TRUE(ads.finish());
        frames.advanceSeconds(0.5);
        ASSERT_TRUE(wheel.Turning());
        stopAndSettle(wheel);
        frames.advanceSeconds(4);
        EXPECT_EQ(ui.GetUICount(), 0);
    }
    // The device time at which the rest ends, or 0 for no rest.
    int nextTime() const { return count(DbKeys::DB_Lottey_NextTime); }
    int now() const { return static_cast<int>(clock.now()); }
};

TEST_F(LotteryPanelTest, ThreeVideoSpinsThenGoldWithRestsAfterTheFirstTwoOnly) {
    spinByVideo();
    // The spin's frames did not move the device clock, so the full 120 s are still ahead after the
    // panel has closed.
    EXPECT_EQ(nextTime(), now() + 120);
    EXPECT_EQ(LotteryRest(*db, clock).Countdown(), "02:00");
    clock.advance(120);
    EXPECT_EQ(LotteryRest(*db, clock).SecondsLeft(), 0);
    spinByVideo();
    EXPECT_EQ(nextTime(), now() + 300);
    clock.advance(300);
    spinByVideo();
    EXPECT_EQ(nextTime(), 0);
    EXPECT_EQ(count(DbKeys::DB_Lottey_DayNumber(clock.dayStamp())), 3);
    EXPECT_EQ(pay->VideosToday(), 3);

    // The fourth costs 50 gold, with no rest after it.
    store->setInt(DbKeys::db_gold, 60);
    LotteryPanel& wheel = openWheel();
    EXPECT_FALSE(shown(wheel, "bg_ft/ViewAd"));
    ASSERT_TRUE(shown(wheel, "bg_ft/pay"));
    EXPECT_EQ(text(wheel, "bg_ft/pay/Price"), "50");
    tap(wheel, "bg_ft/pay");
    EXPECT_TRUE(wheel.Turning());
    EXPECT_FALSE(shown(wheel, "bg_ft/pay"));
    // Read before Stop, because the prize may itself be gold. The 50 are taken on the tap, so 60
    // is already down to 10.
    const int goldBeforeStop = count(DbKeys::db_gold);
    EXPECT_EQ(goldBeforeStop, 10);
    stopAndSettle(wheel);
    EXPECT_EQ(nextTime(), 0);
    EXPECT_EQ(count(DbKeys::DB_Lottey_DayNumber(clock.dayStamp())), 4);
}

TEST_F(LotteryPanelTest, WithoutAVideoOrEnoughGoldNothingStarts) {
    ads.setReady(false);
    LotteryPanel& wheel = openWheel();
    tap(wheel, "bg_ft/ViewAd");
    EXPECT_FALSE(wheel.Turning());
    EXPECT_TRUE(ads.showing().empty());
    closeAll();

    // Three spins counted make the next one a paid spin, and 49 is one coin short. A recorded
    // charge marks a paid spin still to be finished, so none may be left here.
    store->setInt(DbKeys::DB_Lottey_DayNumber(clock.dayStamp()), 3);
    store->setInt(DbKeys::db_gold, 49);
    LotteryPanel& paid = openWheel();
    tap(paid, "bg_ft/pay");
    EXPECT_FALSE(paid.Turning());
    EXPECT_EQ(count(DbKeys::db_gold), 49);
    EXPECT_EQ(count(DbKeys::DB_Lottey_ChargesPaid), 0);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"    [Gold_Less]    "}));
}

TEST_F(LotteryPanelTest, APaidSpinLeftTurningResumesAtTheNextOpeningWithoutACharge) {
    store->setInt(DbKeys::DB_Lottey_DayNumber(clock.dayStamp()), 3);
    store->setInt(DbKeys::db_gold, 100);
    LotteryPanel& wheel = openWheel();
    tap(wheel, "bg_ft/pay");
    // The charge is recorded with the payment and stays in the store when the panel closes, which
    // is what the next opening has to go by.
    EXPECT_EQ(count(DbKeys::DB_Lottey_ChargesPaid), 1);
    tap(wheel, "bg_ft/S_CloseButton");
    frames.advanceSeconds(1);
    EXPECT_EQ(ui.GetUICount(), 0);

    LotteryPanel& resumed = openWheel();
    EXPECT_TRUE(resumed.Resumed());
    EXPECT_TRUE(resumed.Turning());
    EXPECT_TRUE(shown(resumed, "bg_ft/Stop"));
    EXPECT_FALSE(shown(resumed, "bg_ft/pay"));
    EXPECT_EQ(count(DbKeys::db_gold), 50);
    stopAndSettle(resumed);
    // The draw settles the charge and counts the spin once, although it took two openings.
    EXPECT_EQ(count(DbKeys::DB_Lottey_ChargesPaid), 0);
    EXPECT_EQ(count(DbKeys::DB_Lottey_DayNumber(clock.dayStamp())), 4);
}

// The prize is paid when it is drawn: a second Stop counts nothing, and closing the panel while the
// wheel settles keeps the prize. The wheel stands with the won slot under the pointer.
TEST_F(LotteryPanelTest, StopDrawsAndPaysOnceAndTheWheelStandsOnThePrize) {
    LotteryPanel& wheel = openWheel();
    tap(wheel, "bg_ft/ViewAd");
    ads.finish();
    frames.advanceSeconds(2.3);
    tap(wheel, "bg_ft/Stop");
    tap(wheel, "bg_ft/Stop");
    EXPECT_EQ(count(DbKeys::DB_Lottey_DayNumber(clock.dayStamp())), 1);
    EXPECT_EQ(nextTime(), now() + 120);
    // The value serves as a slot index from here on, so a negative one has to end the test.
    ASSERT_GE(wheel.iOverResult, 0);
    EXPECT_EQ(child(wheel, "bg_ft/Stop").picture, "UI/button/grey");
    const int slot = wheel.iOverResult;
    // iOverResult counts from 0 and GetZPIndex from 1, hence the + 1. The row found there must
    // carry the icon that was won.
    const int row = wheel.GetZPIndex(slot + 1);
    const LotteryPrize prize = LotteryTable::Read(data.dDatazhuanpan, data.dDatazhuanpanMoney).Prize(row);
    EXPECT_EQ(wheel.iOverResultiRewardID, prize.icon);
    EXPECT_EQ(wheel.Draws()->Won(), std::vector<int>{slot});

    for (int i = 0; i < 60 * 10 && !wheel.Stood(); ++i)
        frames.advanceFrame();
    ASSERT_TRUE(wheel.Stood());
    // Slot k (1 … 8) sits 45·(k − 2)° counter-clockwise from the top of the wheel.
    const float angle =
        std::fmod(child(wheel, "bg_ft/ZhuanpanObj").rotation + 45.f * static_cast<float>(slot - 1), 360.f);
    // With slot = k - 1 the offset is 45·(slot - 1)°: slot 3 sits at 90°, so the wheel must stand
    // at -90° or whole turns from it. Rounding can leave the sum just short of a full turn, such
    // as 359.999, so the nearer of 0 and 360 counts.
    EXPECT_NEAR(std::min(std::abs(angle), 360.f - std::abs(angle)), 0.f, 0.01f);
    EXPECT_EQ(child(wheel, "bg_ft/ZhuanpanObj/R" + std::to_string(slot + 1)).picture,
              "Img/ShowIcon/boosters_icon_" + std::to_string(prize.icon));
}

TEST_F(LotteryPanelTest, ClosingWhileTheWheelSettlesKeepsThePrize) {
    store->setInt(DbKeys::DB_Lottey_DayNumber(clock.dayStamp()), 3);
    // Exactly one price: paying leaves 0, so a gold prize alone makes up the balance checked
    // below.
    store->setInt(DbKeys::db_gold, 50);
    LotteryPanel& wheel = openWheel();
    tap(wheel, "bg_ft/pay");
    tap(wheel, "bg_ft/Stop");
    // Copied now, because the prize is checked after the panel has closed.
    const int id = wheel.iOverResultiRewardID, n = wheel.iOverResultiRewardCount;
    tap(wheel, "bg_ft/S_CloseButton");
    frames.advanceSeconds(5);
    EXPECT_EQ(ui.GetUICount(), 0);
    if (id == 6)
        EXPECT_EQ(count(DbKeys::db_gold), n);
    else if (id == 7)
        EXPECT_EQ(count(DbKeys::DB_LoveCount), n);
    else
        EXPECT_EQ(user->getSkill(boosterByNumber(id)->type), n) << id;
    EXPECT_EQ(count(DbKeys::DB_Lottey_ChargesPaid), 0);
}

TEST_F(LotteryPanelTest, TheWheelOrderStaysAllDayAndChangesTheNextLocalDay) {
    // Opens and closes the wheel without a spin, so between two calls only the clock has changed.
    auto orderShown = [this] {
        LotteryPanel& wheel = openWheel();
        std::vector<int> rows;
        for (int i = 1; i <= 8; ++i)
            rows.push_back(wheel.GetZPIndex(i));
        closeAll();
        return rows;
    };
    const std::vector<int> today = orderShown();
    clock.advance(6 * 3600);
    EXPECT_EQ(orderShown(), today);
    std::vector<std::vector<int>> later;
    for (int day = 1; day <= 3; ++day) {
        clock.advance(kDay);
        later.push_back(orderShown());
        EXPECT_FALSE(store->getString(DbKeys::DB_ZhuanpansResultList(clock.dayStamp()), "").empty());
    }
    // A new order can match today's by chance, one in 8! = 40320, so one differing day out of
    // three is enough.
    EXPECT_TRUE(later[0] != today || later[1] != today || later[2] != today);
}

// Two spins today, then the clock is turned back a day: the wheel still counts today's spins and
// shows today's order, and the 300 s rest is neither shortened nor stretched to the day turned back.
TEST_F(LotteryPanelTest, AClockTurnedBackKeepsTheDaysCountsAndNeverShortensTheRest) {
    spinByVideo();
    clock.advance(120);
    spinByVideo();
    const std::string today = clock.dayStamp();
    const std::string order = store->getString(DbKeys::DB_ZhuanpansResultList(today), "");
    EXPECT_EQ(LotteryRest(*db, clock).SecondsLeft(), 300);

    clock.advance(-kDay);
    // Against the turned-back clock the stored end lies a day and 300 s ahead. The rest still
    // reads 300, then 200 after 100 s, so it really runs down; a mere cap would go on saying 300.
    EXPECT_EQ(LotteryRest(*db, clock).SecondsLeft(), 300);
    clock.advance(100);
    EXPECT_EQ(LotteryRest(*db, clock).SecondsLeft(), 200);
    LotteryPanel& wheel = openWheel();
    // The panel stays on the later day it has already counted, and no order is stored for the day
    // turned back to.
    EXPECT_EQ(wheel.day, today);
    EXPECT_TRUE(store->getString(DbKeys::DB_ZhuanpansResultList(clock.dayStamp()), "").empty());
    EXPECT_EQ(store->getString(DbKeys::DB_ZhuanpansResultList(today), ""), order);
    // The third spin of the day is the last video spin, and it brings no rest.
    tap(wheel, "bg_ft/ViewAd");
    ads.finish();
    frames.advanceSeconds(0.5);
    stopAndSettle(wheel);
    EXPECT_EQ(count(DbKeys::DB_Lottey_DayNumber(today)), 3);
    EXPECT_EQ(nextTime(), 0);
    closeAll();
    LotteryPanel& fourth = openWheel();
    EXPECT_TRUE(shown(fourth, "bg_ft/pay"));
}

} // namespace
} // namespace sl::test
