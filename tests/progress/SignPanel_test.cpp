/*
 * Takes the sign-in panel, the rules behind it and the reader of its table through whole claim
 * cycles on a clock the tests move by hand. Progress lives in the store between openings: a count
 * of days claimed in the cycle and marks filed under day stamps. A test seeds these or earns them
 * by claiming, opens the panel, then compares what it shows with what the store holds. Seeding and
 * clock changes come before the opening they are meant for.
 */
#include "DailyPanelsFixture.h"
#include "data/DataTable.h"
#include "platform/DataError.h"
#include "progress/LatestDay.h"
#include "progress/SignDays.h"
#include "progress/SignInRules.h"
#include "progress/SignPanel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// The seven-day sign-in on the shipped Sign table: day 1 20 gold, 2 a spoon, 3 two lives, 4 a
// shuffle, 5 50 gold, 6 a brush, 7 a cream, a colour bomb (play3) and 100 gold.
class SignPanelTest : public DailyPanelsTest {
  protected:
    SignPanel& openSign() {
        open(UIPanelType::Sign);
        EXPECT_NE(SignPanel::panel, nullptr);
        return *SignPanel::panel;
    }
    std::vector<bool> doneMarkers(const SignPanel& sign) const {
        std::vector<bool> done;
        for (int day = 1; day <= 7; ++day)
            done.push_back(child(sign, "bg_ft/SignObl/btn" + std::to_string(day) + "/ok").visible);
        return done;
    }
    // Opens the panel, claims with the continue button and lets the panel close.
    SignPanel& claimWithContinue() {
        SignPanel& sign = openSign();
        tap(sign, "bg_ft/ContinueButton");
        frames.advanceSeconds(0.5);
        return sign;
    }
    // Nothing is tapped here: the panel has to close by itself within four seconds of the claim,
    // and the count of 0 means no other panel stays open either.
    void letItClose() {
        frames.advanceSeconds(4);
        EXPECT_EQ(ui.GetUICount(), 0);
    }
};

TEST_F(SignPanelTest, FiveDaysInARowThenAMissedDayStartOverAtDayOne) {
    struct Day {
        std::string_view key;
        int total;
    };
    // Totals are what the store holds after that day, not what the day pays: gold stands at 20
    // after day 1 and at 70 after day 5, 20 + 50.
    const std::vector<Day> paid{{DbKeys::db_gold, 20},
                                {DbKeys::skill_spoon, 1},
                                {DbKeys::DB_LoveCount, 2},
                                {DbKeys::skill_xipai, 1},
                                {DbKeys::db_gold, 70}};
    // The flag is static and outlives a panel, so it is cleared here; otherwise a value left by an
    // earlier test could satisfy the check in the loop's first round.
    SignPanel::bOpenSign = false;
    for (std::size_t i = 0; i < paid.size(); ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        SignPanel& sign = openSign();
        EXPECT_EQ(sign.iNowQiandao, 0);
        EXPECT_EQ(sign.iNowQiandaoCount, static_cast<int>(i));
        EXPECT_EQ(sign.SlotTrigger(static_cast<int>(i) + 1), "add");
        EXPECT_EQ(text(sign, "bg_ft/SignIn"), "[Sign_Day" + std::to_string(i + 1) + "]");
        tap(sign, "bg_ft/ContinueButton");
        frames.advanceSeconds(0.5);
        EXPECT_EQ(count(paid[i].key), paid[i].total);
        EXPECT_EQ(count(DbKeys::DB_GGQianDaoCount), static_cast<int>(i) + 1);
        EXPECT_EQ(count(DbKeys::DB_Sgin_(clock.dayStamp())), 1);
        EXPECT_EQ(sign.SlotTrigger(static_cast<int>(i) + 1), "none");
        EXPECT_FALSE(shown(sign, "bg_ft/ContinueButton"));
        letItClose();
        EXPECT_TRUE(SignPanel::bOpenSign);
        clock.advance(kDay);
    }
    // Day 6 is missed: the day after it shows nothing done and day 1 to claim.
    clock.advance(kDay);
    SignPanel& sign = openSign();
    EXPECT_EQ(sign.iNowQiandaoCount, 0);
    // The loop's last round left the clock on day 6 and the extra day moved it to day 7, so
    // yesterday has no claim. Opening alone already takes the stored 5 back to 0, before anything
    // is tapped.
    EXPECT_EQ(count(DbKeys::DB_GGQianDaoCount), 0);
    EXPECT_EQ(doneMarkers(sign), std::vector<bool>(7, false));
    EXPECT_EQ(sign.SlotTrigger(1), "add");
    EXPECT_EQ(sign.SlotTrigger(6), "none");
    // A tap on day 6 claims nothing; day 1's slot claims day 1 and pays its 20 gold.
    tap(sign, "bg_ft/SignObl/btn6");
    EXPECT_EQ(sign.iNowQiandao, 0);
    tap(sign, "bg_ft/SignObl/btn1");
    EXPECT_EQ(sign.iNowQiandao, 1);
    EXPECT_EQ(count(DbKeys::db_gold), 90);
    EXPECT_EQ(count(DbKeys::DB_GGQianDaoCount), 1);
}

TEST_F(SignPanelTest, DaySevenPaysItsThreeRewardsAndTheCycleStartsAgainTheNextDay) {
    // Six claimed days alone are not enough: without yesterday's mark the opening would take the
    // streak as broken and offer day 1, as after a missed day.
    store->setInt(DbKeys::DB_GGQianDaoCount, 6);
    store->setInt(DbKeys::DB_GGQianDaoBooL(LatestDay::PreviousDay(clock.dayStamp())), 1);
    SignPanel& sign = openSign();
    EXPECT_EQ(sign.SlotTrigger(7), "add");
    EXPECT_EQ(doneMarkers(sign), (std::vector<bool>{true, true, true, true, true, true, false}));
    EXPECT_EQ(text(sign, "bg_ft/SignObl/btn7/num1"), "x1");
    EXPECT_EQ(child(sign, "bg_ft/SignObl/btn7/Image2").picture, "Img/ShowIcon/boosters_icon_11");
    sounds.clear();
    tap(sign, "bg_ft/SignObl/btn7");
    EXPECT_EQ(count(DbKeys::skill_cream), 1);
    EXPECT_EQ(count(DbKeys::skill_play3), 1);
    EXPECT_EQ(count(DbKeys::db_gold), 100);
    EXPECT_EQ(sign.Granted().size(), 3u);
    EXPECT_EQ(count(DbKeys::DB_GGQianDaoCount), 0);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "ui_reward_7days");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "reward"), 3);
    closeAll();

    // The same day: all seven are done, the continue button is gone and nothing more is paid.
    SignPanel& again = openSign();
    // The store already holds 0, yet for the rest of the day the panel keeps showing the finished
    // cycle: six days before today plus today's claim make seven done markers.
    EXPECT_EQ(again.iNowQiandaoCount, 6);
    EXPECT_EQ(doneMarkers(again), std::vector<bool>(7, true));
    EXPECT_FALSE(shown(again, "bg_ft/ContinueButton"));
    EXPECT_EQ(text(again, "bg_ft/SignIn"), "[Sign_Day7]");
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(again.ClickSign(day)) << day;
    EXPECT_EQ(count(DbKeys::db_gold), 100);
    closeAll();

    clock.advance(kDay);
    SignPanel& next = openSign();
    EXPECT_EQ(next.iNowQiandaoCount, 0);
    EXPECT_EQ(doneMarkers(next), std::vector<bool>(7, false));
    EXPECT_TRUE(next.ClickSign(1));
    EXPECT_EQ(count(DbKeys::db_gold), 120);
}

TEST_F(SignPanelTest, DayStampsFollowTheLocalDateAcrossMidnight) {
    // Tokyo: local midnight of 2026-01-02 is 15:00 UTC of 2026-01-01.
    ManualDeviceClock tokyo(1'767'225'600 + 15 * 3600 - 30, 9 * 3600);
    SignInRules rules(*db, tokyo);
    SignInRules::Streak before = rules.InitData();
    EXPECT_EQ(before.day, "20260101");
    rules.Claim(before.day, 1);
    // The clock began 30 seconds before local midnight and ends 30 seconds past it. The UTC date
    // is still 1 January then, so a stamp taken from UTC would not change here.
    tokyo.advance(60);
    SignInRules::Streak after = rules.InitData();
    EXPECT_EQ(after.day, "20260102");
    EXPECT_FALSE(after.claimed);
    EXPECT_EQ(after.shown, 1);
    rules.Claim(after.day, 2);
    EXPECT_EQ(count(DbKeys::DB_GGQianDaoCount), 2);
}

// Signed today, then the clock is turned back a day and then two: still today, claimed, and the
// streak holds; the real next day goes on with day 3.
TEST_F(SignPanelTest, AClockTurnedBackClaimsNothingAndKeepsTheStreak) {
    store->setInt(DbKeys::DB_GGQianDaoBooL(LatestDay::PreviousDay(clock.dayStamp())), 1);
    store->setInt(DbKeys::DB_GGQianDaoCount, 1);
    claimWithContinue();
    letItClose();
    const std::string today = clock.dayStamp();
    const int gold = count(DbKeys::db_gold);
    EXPECT_EQ(count(DbKeys::skill_spoon), 1);
    for (int back = 1; back <= 2; ++back) {
        SCOPED_TRACE(back);
        // Set from the fixed start, so the second round is two days back, not three.
        clock.set(kNoon - back * kDay);
        SignPanel& sign = openSign();
        // The panel goes by the latest day signed, not by the clock's earlier date. With the clock
        // two days back, its own date carries no mark and could otherwise be claimed.
        EXPECT_EQ(sign.nowTime, today);
        EXPECT_EQ(sign.iNowQiandao, 1);
        EXPECT_FALSE(shown(sign, "bg_ft/ContinueButton"));
        EXPECT_FALSE(sign.ClickSign(1));
        EXPECT_FALSE(sign.ClickSign(3));
        closeAll();
        EXPECT_EQ(count(DbKeys::db_gold), gold);
        EXPECT_EQ(count(DbKeys::DB_GGQianDaoCount), 2);
        EXPECT_FALSE(SignInRules(*db, clock).RedDotShown());
    }
    clock.set(kNoon + kDay);
    SignPanel& next = openSign();
    EXPECT_EQ(next.iNowQiandaoCount, 2);
    EXPECT_TRUE(next.ClickSign(3));
    EXPECT_EQ(count(DbKeys::DB_LoveCount), 2);
}

TEST_F(SignPanelTest, TheMapOffersTheSignInOncePastLevelNineAndShowsItsRedDotUntilClaimed) {
    struct Case {
        bool isSignTan;
        int passed;
        bool paid;
        bool offered;
    };
    // The first two cases fix the threshold: 10 passed is enough, 9 is not. The others show that
    // the switch being off, or today's claim, is enough to refuse even at 30.
    for (const Case& c : std::vector<Case>{{true, 10, false, true},
                                           {true, 9, false, false},
                                           {false, 30, false, false},
                                           {true, 30, true, false}}) {
        SCOPED_TRACE(std::to_string(c.passed) + (c.paid ? " paid" : ""));
        store->setInt(DbKeys::DB_Sgin_(clock.dayStamp()), c.paid ? 1 : 0);
        EXPECT_EQ(SignInRules(*db, clock).ShouldOpenToday(c.isSignTan, c.passed), c.offered);
    }
    store->setInt(DbKeys::DB_Sgin_(clock.dayStamp()), 0);
    EXPECT_TRUE(SignInRules(*db, clock).RedDotShown());
    claimWithContinue();
    EXPECT_FALSE(SignInRules(*db, clock).RedDotShown());
    EXPECT_FALSE(SignInRules(*db, clock).ShouldOpenToday(true, 30));
    clock.advance(kDay);
    EXPECT_TRUE(SignInRules(*db, clock).RedDotShown());
}

TEST_F(SignPanelTest, AStoredCountOutsideTheCycleIsTakenAsItsNearestEnd) {
    store->setInt(DbKeys::DB_GGQianDaoBooL(LatestDay::PreviousDay(clock.dayStamp())), 1);
    // 11 is brought down to 6, the highest count that still leaves a day to claim, so day 7 is due
    // and claiming it wraps the count to 0.
    store->setInt(DbKeys::DB_GGQianDaoCount, 11);
    SignPanel& sign = openSign();
    EXPECT_EQ(sign.iNowQiandaoCount, 6);
    EXPECT_TRUE(sign.ClickSign(7));
    EXPECT_EQ(count(DbKeys::DB_GGQianDaoCount), 0);
}

TEST(SignDays, AMalformedTableNamesItsRowAndColumn) {
    const std::string header = "Sign\nkey,icon,inumber1,end\n";
    const std::string days = "1,6,20,0\n2,1,1,0\n3,7,2,0\n4,2,1,0\n5,6,50,0\n6,3,1,0\n";
    struct Case {
        std::string rows;
        std::string place;
    };
    // In order: day 7 has no row; its lists agree in length but hold two rewards where the shipped
    // row has three, so both columns are named; an icon is not a number; day 1 pays 0. substr(9)
    // drops the first line, "1,6,20,0" and its line break, so the changed row takes its place.
    for (const Case& c : std::vector<Case>{
             {days, "row 7"},
             {days + "7,5|11,1|1,0\n", "row 7, column icon and inumber1"},
             {days + "7,5|11|x,1|1|100,0\n", "row 7, column icon"},
             {"1,6,0,0\n" + days.substr(9) + "7,5|11|6,1|1|100,0\n", "row 1, column inumber1"}}) {
        SCOPED_TRACE(c.place);
        try {
            SignDays::Read(DataTable::parse(header + c.rows, "Data/Sign"));
            ADD_FAILURE() << "read";
        } catch (const DataError& error) {
            EXPECT_EQ(error.file(), "Data/Sign");
            EXPECT_EQ(error.place(), c.place);
        }
    }
    const SignDays shipped =
        SignDays::Read(DataTable::parse(header + days + "7,5|11|6,1|1|100,0\n", "Data/Sign"));
    // The lists split at the bar and pair up by position: the third icon, 6, goes with the third
    // count, 100.
    EXPECT_EQ(shipped.Day(7).size(), 3u);
    EXPECT_EQ(shipped.Day(7)[2].count, 100);
}

} // namespace
} // namespace sl::test
