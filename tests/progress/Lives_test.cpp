/*
 * Checks how lives come back over time, how the map shows them and how gold refills them. The
 * tests write a count and an absolute full time into the store, move the device clock, and let
 * CalcTime turn the time left into a count and a countdown. LivesDisplay puts these, or the time
 * left of infinite lives, into its view on opening and on later ticks. All of it works on one
 * user, database and clock, so a purchase or a grant shows in the next view.
 */
#include "ProgressFixture.h"
#include "data/DbKeys.h"
#include "platform/GameClock.h"
#include "progress/BuyLivesLogic.h"
#include "progress/LivesClock.h"
#include "progress/LivesDisplay.h"
#include "progress/TimeFormat.h"

namespace sl::test {
namespace {

class LivesTest : public ProgressTest {
  protected:
    int now() const { return static_cast<int>(clock.now()); }
    // The count is stored as given even where it disagrees with the time, so a test can start from
    // a stale one. Zero or negative seconds mean a wait that is due now or over.
    void livesDueIn(int lives, int secondsToFull) {
        store->setInt(DbKeys::DB_LoveCount, lives);
        store->setInt(DbKeys::DB_FullLoveTime, now() + secondsToFull);
    }

    LivesClock lives{*db, clock, *user};
};

TEST_F(LivesTest, TheCountFollowsTheTimeLeftUntilFull) {
    struct Case {
        int storedLives;
        int secondsToFull;
        int lives;
        int rtime;
        int fullTimeAfter; // relative to now; 0 for "cleared"
    };
    // A life takes 1800 s, and the lives missing are the time left over 1800, rounded up: 1801 s
    // is two missing, so 3 lives, the next in 1 s. An exact multiple shows a whole wait: 3600 s
    // gives 3 lives and 1800, not 0.
    const Case cases[] = {
        {4, 10, 4, 10, 10},       {3, 1801, 3, 1, 1801},
        {4, 0, 4, 0, 0},                            // exactly now: still one life to come, no countdown
        {2, 3600, 3, 1800, 3600},                   // a stale count is recomputed
        {0, 9000, 0, 1800, 9000}, {3, -1, 5, 0, 0}, // full time passed
        {7, 500, 7, 0, 0},                          // above five after a reward: kept, the full time cleared
    };
    for (const Case& c : cases) {
        livesDueIn(c.storedLives, c.secondsToFull);
        lives.CalcTime();
        EXPECT_EQ(user->getPower(), c.lives) << c.secondsToFull;
        EXPECT_EQ(lives.iRtime, c.rtime) << c.secondsToFull;
        const int full = stored(DbKeys::DB_FullLoveTime);
        EXPECT_EQ(full == 0 ? 0 : full - now(), c.fullTimeAfter) << c.secondsToFull;
        // At the due second the fifth life is still to come; it arrives one second later. The
        // clock then returns to where the row began.
        if (c.secondsToFull == 0) {
            clock.advance(1);
            lives.CalcTime();
            EXPECT_EQ(user->getPower(), 5);
            clock.advance(-1);
        }
    }
}

TEST_F(LivesTest, AClockSetBackNeverTakesTheCountBelowZero) {
    // Set back a day, the 7200 s wait becomes 93600 s, or 52 lives missing. Five minus that is
    // -47, so the count has to stop at 0.
    livesDueIn(1, 4 * 1800);
    clock.advance(-86400);
    lives.CalcTime();
    EXPECT_EQ(user->getPower(), 0);
    EXPECT_EQ(lives.iRtime, 1800);
    // The full time is brought back to the longest wait, so the next minutes count down normally.
    EXPECT_EQ(stored(DbKeys::DB_FullLoveTime), now() + 5 * 1800);
    // Of the 9000 s, 7199 are left: four lives missing after rounding up, so one is back.
    clock.advance(1801);
    lives.CalcTime();
    EXPECT_EQ(user->getPower(), 1);
}

TEST_F(LivesTest, ALevelStartsWithOneLifeOrInfiniteLives) {
    livesDueIn(0, 5 * 1800);
    lives.CalcTime();
    EXPECT_FALSE(lives.canStartLevel());
    clock.advance(1800);
    lives.CalcTime();
    EXPECT_TRUE(lives.canStartLevel());

    // CalcTime is not called again, as the stored full time would turn this 0 back into 1. Only
    // the infinite lives open the level, and they are over in the very second they end.
    store->setInt(DbKeys::DB_LoveCount, 0);
    store->setInt(DbKeys::DB_LoveInfinite, now() + 5);
    EXPECT_TRUE(lives.canStartLevel());
    clock.advance(5);
    EXPECT_FALSE(lives.canStartLevel());
}

// Minutes run past 59 in the short form and hours past 23 in the long one, so a long wait keeps
// its full length.
TEST(TimeFormatTest, CountdownsArePaddedAndDoNotWrap) {
    EXPECT_EQ(TimeFormat::MinutesSeconds(10), "00:10");
    EXPECT_EQ(TimeFormat::MinutesSeconds(1800), "30:00");
    EXPECT_EQ(TimeFormat::MinutesSeconds(3661), "61:01");
    EXPECT_EQ(TimeFormat::MinutesSeconds(-4), "00:00");
    EXPECT_EQ(TimeFormat::HoursMinutesSeconds(3599), "00:59:59");
    EXPECT_EQ(TimeFormat::HoursMinutesSeconds(7322), "02:02:02");
    EXPECT_EQ(TimeFormat::HoursMinutesSeconds(25 * 3600 + 1), "25:00:01");
    EXPECT_EQ(TimeFormat::HoursMinutesSeconds(0), "00:00:00");
}

TEST_F(LivesTest, AFreshPlayerSeesFiveLivesAndNoCountdownOnTheFirstMapVisit) {
    LivesDisplay display(lives, *user);
    display.open();
    EXPECT_EQ(display.loop(), LivesDisplay::Loop::Normal);
    EXPECT_EQ(display.view().lives, "5");
    EXPECT_FALSE(display.view().countdownShown);
    EXPECT_TRUE(display.view().fullShown);
}

TEST_F(LivesTest, LivesDueFullThisVerySecondShowFourWithoutAFullLabelThenFive) {
    // Zero seconds leave no countdown to show, yet the full label needs five lives, so for this
    // one second neither is visible.
    livesDueIn(4, 0);
    LivesDisplay display(lives, *user);
    display.open();
    EXPECT_EQ(display.view().lives, "4");
    EXPECT_FALSE(display.view().countdownShown);
    EXPECT_FALSE(display.view().fullShown);
    clock.advance(1);
    display.tick();
    EXPECT_EQ(display.view().lives, "5");
    EXPECT_TRUE(display.view().fullShown);
}

TEST_F(LivesTest, TheMapCountsDownEverySecondAndSwitchesLoopsWithInfiniteLives) {
    livesDueIn(4, 12);
    LivesDisplay display(lives, *user);
    display.open();
    EXPECT_EQ(display.view().lives, "4");
    EXPECT_EQ(display.view().countdown, "00:12");
    clock.advance(1);
    display.tick();
    EXPECT_EQ(display.view().countdown, "00:11");

    // Infinite lives granted while the map is up: the next second shows their countdown.
    user->AddLoveInfinite(0.5f);
    clock.advance(1);
    display.tick();
    EXPECT_EQ(display.loop(), LivesDisplay::Loop::Infinite);
    EXPECT_TRUE(display.view().infiniteShown);
    EXPECT_FALSE(display.view().countdownShown);
    EXPECT_EQ(display.view().infinite, "00:29:59");
    clock.advance(1);
    display.tick();
    EXPECT_EQ(display.view().infinite, "00:29:58");

    // They end: within one second the count is back.
    clock.advance(1798);
    display.tick();
    EXPECT_EQ(display.loop(), LivesDisplay::Loop::Normal);
    EXPECT_FALSE(display.view().infiniteShown);
    // The 12 s wait ran out behind the infinite lives, so the count returns as 5, not as the
    // earlier 4.
    EXPECT_EQ(display.view().lives, "5");
    EXPECT_TRUE(display.view().fullShown);
}

TEST_F(LivesTest, TheMapOpensOnTheInfiniteLoopOnlyWhenLivesAreBelowFive) {
    store->setInt(DbKeys::DB_LoveInfinite, now() + 3 * 3600 + 61);
    store->setInt(DbKeys::DB_LoveCount, 2);
    store->setInt(DbKeys::DB_FullLoveTime, now() + 5000);
    LivesDisplay below(lives, *user);
    below.open();
    EXPECT_EQ(below.loop(), LivesDisplay::Loop::Infinite);
    EXPECT_EQ(below.view().infinite, "03:01:01");

    // Infinite lives still run; only the stored count changes. With five lives the display opens
    // on the normal loop, and the first tick hands over.
    store->setInt(DbKeys::DB_LoveCount, 5);
    LivesDisplay full(lives, *user);
    full.open();
    EXPECT_EQ(full.loop(), LivesDisplay::Loop::Normal);
    full.tick();
    EXPECT_EQ(full.loop(), LivesDisplay::Loop::Infinite);
}

TEST_F(LivesTest, TheLoopsTickOnceASecondOfGameTimeHandOverAndEndWithTheDisplay) {
    // Game time drives the loops, while the device clock decides how much of a wait is left. This
    // and the list below are declared before the display, which uses both, so they outlive it.
    GameClock frames;
    livesDueIn(4, 2);
    std::vector<LivesDisplay::View> shown;
    auto display = std::make_unique<LivesDisplay>(lives, *user);
    display->shown = [&shown](const LivesDisplay::View& view) { shown.push_back(view); };
    display->Start(frames.sequences());
    ASSERT_EQ(shown.size(), 1u) << "shown on opening";
    EXPECT_EQ(shown.back().countdown, "00:02");

    // Each second of device time is shown once per second of game time.
    auto second = [&] {
        // The device clock moves first, because the tick set off by the frames reads the time left
        // from it.
        clock.advance(1);
        frames.advanceSeconds(1);
    };
    second();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().countdown, "00:01");
    second();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back().lives, "4") << "exactly now: still one to come";
    EXPECT_FALSE(shown.back().countdownShown);
    second();
    EXPECT_EQ(shown.back().lives, "5");

    user->AddLoveInfinite(0.5f);
    second();
    EXPECT_EQ(display->loop(), LivesDisplay::Loop::Infinite);
    EXPECT_EQ(shown.back().infinite, "00:29:59");
    frames.advanceSeconds(0.5);
    EXPECT_EQ(shown.size(), 5u) << "one loop at a time";

    // The display must take its loop off the game clock when it goes; one left behind would run on
    // a destroyed object.
    display.reset();
    EXPECT_EQ(frames.sequences().liveCount(), 0u);
    frames.advanceSeconds(2);
    EXPECT_EQ(shown.size(), 5u);
}

class BuyLivesTest : public LivesTest {
  protected:
    BuyLivesLogic panel{*user, *db, clock};
};

TEST_F(BuyLivesTest, RefillCostsSixtyGoldWhateverIsMissingAndSendsShortPlayersToTheShop) {
    livesDueIn(3, 2 * 1800);
    // One coin short, the button must change nothing: not the gold, the count or the day's
    // first-purchase mark.
    store->setInt(DbKeys::db_gold, 59);
    EXPECT_EQ(panel.InitUI().lives, "3/5");
    EXPECT_EQ(panel.OnRetryt_BUtton().outcome, BuyLivesLogic::Refill::OpenShop);
    EXPECT_EQ(user->getGold(), 59);
    EXPECT_EQ(user->getPower(), 3);
    EXPECT_FALSE(store->hasKey(DbKeys::DB_FirstBuyPower("20260101")));

    store->setInt(DbKeys::db_gold, 60);
    const auto result = panel.OnRetryt_BUtton();
    EXPECT_EQ(result.outcome, BuyLivesLogic::Refill::Refilled);
    EXPECT_TRUE(result.toast.empty());
    EXPECT_EQ(user->getGold(), 0);
    EXPECT_EQ(user->getPower(), 5);
    EXPECT_EQ(stored(DbKeys::DB_FirstBuyPower("20260101")), 1);
    // The refill has to settle the full time too: with the old 3600 s still stored, CalcTime would
    // bring the count back to 3.
    lives.CalcTime();
    EXPECT_EQ(user->getPower(), 5);
    EXPECT_EQ(lives.iRtime, 0);
    EXPECT_GT(mapRefreshes, 0);
}

TEST_F(BuyLivesTest, FullOrInfiniteLivesAreNotSold) {
    store->setInt(DbKeys::db_gold, 500);
    store->setInt(DbKeys::DB_LoveCount, 7);
    const auto opening = panel.InitUI();
    EXPECT_EQ(opening.lives, "7/5");
    EXPECT_FALSE(opening.closeAtOnce);
    const auto full = panel.OnRetryt_BUtton();
    EXPECT_EQ(full.outcome, BuyLivesLogic::Refill::AlreadyFull);
    EXPECT_EQ(full.toast, "Your strength is full");

    // Two lives and 500 gold would allow a refill, so this refusal comes from the infinite lives
    // alone.
    livesDueIn(2, 5000);
    store->setInt(DbKeys::DB_LoveInfinite, now() + 100);
    const auto infinite = panel.InitUI();
    EXPECT_TRUE(infinite.closeAtOnce);
    EXPECT_EQ(infinite.toast, "Infinite strength");
    EXPECT_EQ(panel.OnRetryt_BUtton().outcome, BuyLivesLogic::Refill::AlreadyFull);
    EXPECT_EQ(user->getGold(), 500);
    EXPECT_EQ(user->getPower(), 2);
}

} // namespace
} // namespace sl::test
