/*
 * Exercises the player's saved progress: gold, boosters, lives, level results, task counters, the
 * free-video wait and rewards. A test typically puts starting values under DbKeys, makes calls on
 * the user, StartupState, LivesClock or RewardItems, and then compares the getters with the raw
 * stored keys, because the two have to agree. The clock stands where a test puts it, so end times
 * are checked to the second. Where reopen() stands between a change and its checks, the values
 * have to come through it and not merely sit in memory.
 */
#include "ProgressFixture.h"
#include "data/DbKeys.h"
#include "progress/LivesClock.h"
#include "progress/RewardItems.h"
#include "progress/StartupState.h"

#include <algorithm>
#include <climits>

namespace sl::test {
namespace {

using UserManagerTest = ProgressTest;

TEST_F(UserManagerTest, FreshStoreAfterStartUpHasOneOfEachBoosterNoGoldAndEverythingLocked) {
    EXPECT_EQ(StartupState::FirstRunGrants(*db, clock), 0);
    StartupState::initOpenSkill(*db, user->iNowPassLevelID);
    reopen();

    EXPECT_EQ(user->getGold(), 0);
    for (const BoosterInfo& b : kBoosters) {
        EXPECT_EQ(user->getSkill(b.type), 1) << b.countKey;
        // A stored flag of 1 means locked and 0 means open, so a booster can be owned (count 1)
        // while it is still locked.
        EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(b.unlockFlag)), 1) << b.countKey;
    }
    EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(0)), 1);
    EXPECT_EQ(store->getString(DbKeys::DB_FirstLoginTime, ""), "20260101");
    EXPECT_EQ(stored(DbKeys::DB_FirstLoginGetNowTime), static_cast<int>(clock.now()));
    EXPECT_TRUE(user->bFirstDay);
    // Lives start at 0 in the store and the first look at them fills them.
    EXPECT_EQ(user->getPower(), 0);
    LivesClock lives(*db, clock, *user);
    // CalcTime has to run before the count is right: getPower reads 0 until then and 5 after it,
    // and with nothing left to refill the remaining time is 0.
    lives.CalcTime();
    EXPECT_EQ(user->getPower(), 5);
    EXPECT_EQ(lives.iRtime, 0);

    // A second start grants nothing more, and the next day is no longer the first.
    clock.advance(86400);
    // The return value tells the starts apart: 0 when the grants were made, 1 when they had been
    // made before. The counts below stay at 1 instead of rising to 2.
    EXPECT_EQ(StartupState::FirstRunGrants(*db, clock), 1);
    reopen();
    EXPECT_EQ(user->getSkill_spoon(), 1);
    EXPECT_EQ(user->getSkill_play(3), 1);
    EXPECT_FALSE(user->bFirstDay);
}

TEST_F(UserManagerTest, StartUpUnlocksTheBoostersOfPassedLevels) {
    struct Case {
        int passed;
        std::vector<int> unlocked;
    };
    // Each row repeats the flags of the row before and adds the newly opened ones, in the order
    // they open. Passing level 6 has opened flags 1 and 4, level 7 adds 9, level 8 adds 3.
    const std::vector<Case> cases{
        {2, {}},
        {6, {1, 4}},
        {7, {1, 4, 9}},
        {8, {1, 4, 9, 3}},
        {12, {1, 4, 9, 3, 2}},
        {13, {1, 4, 9, 3, 2, 10}},
        {16, {1, 4, 9, 3, 2, 10, 5}},
        {17, {1, 4, 9, 3, 2, 10, 5, 11}},
    };
    for (const Case& c : cases) {
        // Every flag is locked again before each row. Otherwise flags opened by an earlier row
        // would still be 0, and a failure to open them at this level would go unnoticed.
        for (int k : {1, 2, 3, 4, 5, 9, 10, 11})
            store->setInt(DbKeys::DB_SkillOpen_(k), 1);
        StartupState::initOpenSkill(*db, c.passed);
        for (int k : {1, 2, 3, 4, 5, 9, 10, 11}) {
            const bool expectOpen = std::find(c.unlocked.begin(), c.unlocked.end(), k) != c.unlocked.end();
            EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(k)), expectOpen ? 0 : 1)
                << "passed " << c.passed << ", flag " << k;
        }
    }
}

TEST_F(UserManagerTest, FirstWinRecordsStarsScoreTotalAndOpensTheNextLevel) {
    // The number in the key is the slot and the stored value is the challenge id, which
    // getChallenge takes as its second argument. Slot 3 holds id 5, so pass3 is asked for with 5,
    // not 3.
    store->setInt(DbKeys::DB_ChallengeID(1), 1); // pass ×2
    store->setInt(DbKeys::DB_ChallengeID(2), 2); // start ×3
    store->setInt(DbKeys::DB_ChallengeID(3), 5); // pass3 ×1

    // One win feeds all three challenges: pass rises by 1, start by the 3 stars earned, and pass3
    // by 1 because the win had three stars.
    user->SetLevelStarAndScore(1, 3, 5000);
    EXPECT_TRUE(user->OpenNewLevel);
    EXPECT_EQ(newLevels, 1);
    reopen();
    EXPECT_EQ(user->iNowPassLevelID, 1);
    EXPECT_EQ(stored(DbKeys::DB_LevelStar_(1)), 3);
    EXPECT_EQ(stored(DbKeys::DB_LevelScore_(1)), 5000);
    EXPECT_EQ(stored(DbKeys::DB_AllLevelStar), 3);
    EXPECT_EQ(tasks->getChallenge("pass", 1), 1);
    EXPECT_EQ(tasks->getChallenge("start", 2), 3);
    EXPECT_EQ(tasks->getChallenge("pass3", 5), 1);
    EXPECT_TRUE(user->UpdateScore(1));
    EXPECT_FALSE(user->UpdateScore(2));
}

TEST_F(UserManagerTest, WinningAgainNeverLosesStarsAndOnlyABetterScoreCounts) {
    user->SetLevelStarAndScore(4, 2, 3000);
    // Cleared by hand so that the check after the replay sees only what the replay itself does to
    // the flag.
    user->OpenNewLevel = false;

    // A lower score changes nothing but the first-pass flag, which stays clear.
    user->SetLevelStarAndScore(4, 3, 2000);
    EXPECT_FALSE(user->OpenNewLevel);
    EXPECT_EQ(stored(DbKeys::DB_LevelStar_(4)), 2);
    EXPECT_EQ(stored(DbKeys::DB_LevelScore_(4)), 3000);
    EXPECT_EQ(stored(DbKeys::DB_AllLevelStar), 2);

    // A higher score with fewer stars keeps the score and the stars already earned, so the total stays
    // the sum of the levels' stars.
    user->SetLevelStarAndScore(4, 1, 4000);
    EXPECT_EQ(stored(DbKeys::DB_LevelScore_(4)), 4000);
    EXPECT_EQ(stored(DbKeys::DB_LevelStar_(4)), 2);
    EXPECT_EQ(stored(DbKeys::DB_AllLevelStar), 2);

    // A higher score with more stars adds only the stars gained.
    user->SetLevelStarAndScore(4, 3, 4500);
    // The total grows by the difference, 3 - 2 = 1, and so goes from 2 to 3. Adding the full
    // result would count the first two stars twice and give 5.
    EXPECT_EQ(stored(DbKeys::DB_LevelStar_(4)), 3);
    EXPECT_EQ(stored(DbKeys::DB_AllLevelStar), 3);
    // Replaying a passed level opens nothing new.
    EXPECT_EQ(user->iNowPassLevelID, 4);
    EXPECT_EQ(newLevels, 1);
}

TEST_F(UserManagerTest, TheLastLevelIsStoredAsPassedButOpensNothing) {
    // Put just below the last level, so that winning 920 is a first pass and not a replay. The
    // stored key and the field must both move to 920 while the new-level count stays at 0.
    user->iNowPassLevelID = 919;
    user->SetLevelStarAndScore(920, 1, 800);
    EXPECT_EQ(stored(DbKeys::DB_iNowPassLevelID), 920);
    EXPECT_EQ(user->iNowPassLevelID, 920);
    EXPECT_EQ(newLevels, 0);
}

TEST_F(UserManagerTest, GoldHasNoFloorButOnlyRealSpendingCountsForTheTasks) {
    store->setInt(DbKeys::DB_ChallengeID(1), 4); // usegb ×2
    user->addGold(50);
    EXPECT_TRUE(user->hasGold(50));
    EXPECT_FALSE(user->hasGold(51));

    // Callers check the balance; delGold itself takes what it is told.
    user->delGold(80);
    EXPECT_EQ(user->getGold(), -30);
    // The task counts acts of spending, not the amount: taking 80 gold moves usegb by 1.
    EXPECT_EQ(tasks->getChallenge("usegb", 4), 1);

    // A booster given as a reward goes through buySkill at price 0: no gold spent, nothing counted.
    user->buySkill(0, 2, Put_SkillType::skill_brush);
    EXPECT_EQ(tasks->getChallenge("usegb", 4), 1);
    EXPECT_EQ(user->getSkill_brush(), 2);
    // Comparing the whole list also shows that addGold and delGold above recorded no sound; the
    // purchase at price 0 still plays one.
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_shop_buy"});
}

TEST_F(UserManagerTest, CountsStopAtTheEndOfTheRangeInsteadOfWrapping) {
    user->addGold(INT_MAX);
    user->addGold(10);
    EXPECT_EQ(user->getGold(), INT_MAX);
    // BuySkill names the booster by its store key and AddSkill by its type, yet both work on the
    // same count. The 5 added on top of INT_MAX must leave it there, since signed overflow is
    // undefined.
    user->BuySkill(DbKeys::skill_cream, INT_MAX);
    user->AddSkill(5, Put_SkillType::skill_cream);
    EXPECT_EQ(user->getSkill_cream(), INT_MAX);
}

TEST_F(UserManagerTest, AddingLivesMovesTheFullTimeAndMayGoAboveFive) {
    const int now = static_cast<int>(clock.now());
    store->setInt(DbKeys::DB_LoveCount, 2);
    // Three of five lives are missing at 1800 seconds each, and 100 seconds of the first wait are
    // already over, so the count is full again in 5300 seconds.
    store->setInt(DbKeys::DB_FullLoveTime, now + 3 * 1800 - 100);

    user->addPower(0);
    EXPECT_EQ(user->getPower(), 2);
    user->addPower(1);
    EXPECT_EQ(user->getPower(), 3);
    // A life given early takes one wait of 1800 seconds off the full time, 5300 - 1800 = 3500. The
    // 100 seconds already waited are kept.
    EXPECT_EQ(stored(DbKeys::DB_FullLoveTime), now + 2 * 1800 - 100);
    LivesClock lives(*db, clock, *user);
    lives.CalcTime();
    EXPECT_EQ(user->getPower(), 3);
    // Two lives need 3500 seconds, and the second of them takes the last 1800, so the next one is
    // due in 1700.
    EXPECT_EQ(lives.iRtime, 1700);

    // A reward beyond the missing lives stays: the count is never trimmed.
    user->buyPower(0, 4);
    lives.CalcTime();
    EXPECT_EQ(user->getPower(), 7);
    EXPECT_EQ(stored(DbKeys::DB_FullLoveTime), 0);
    EXPECT_GE(mapRefreshes, 2);
}

TEST_F(UserManagerTest, InfiniteLivesAreWholeHoursOrHalfAnHourAndExtendARunningGrant) {
    const int now = static_cast<int>(clock.now());
    store->setInt(DbKeys::DB_LoveCount, 1);
    store->setInt(DbKeys::DB_FullLoveTime, now + 4000);

    // The fraction of a grant above one hour is dropped: 1.5 gives 3600 seconds and 2.9 gives
    // 7200. A grant of 0.5 is the exception and gives 1800.
    user->AddLoveInfinite(1.5f);
    EXPECT_EQ(user->getLoveInfinite(), 3600);
    // Infinite lives also fill the count.
    EXPECT_EQ(user->getPower(), 5);
    EXPECT_EQ(stored(DbKeys::DB_FullLoveTime), 0);

    clock.advance(600);
    user->AddLoveInfinite(0.5f);
    // The new grant is added to the stored end, not to the present time: the end moves to now +
    // 5400, and with 600 seconds gone 4800 remain.
    EXPECT_EQ(stored(DbKeys::DB_LoveInfinite), now + 3600 + 1800);
    EXPECT_EQ(user->getLoveInfinite(), 3600 + 1800 - 600);
    reopen();

    // Once the end has passed the key is cleared, and a new grant starts from now.
    clock.set(now + 3600 + 1800);
    // The clock stands exactly on the end, which already counts as over. This read comes before
    // the check of the key because the getter is what clears it.
    EXPECT_EQ(user->getLoveInfinite(), 0);
    EXPECT_EQ(stored(DbKeys::DB_LoveInfinite), 0);
    user->AddLoveInfinite(2.9f);
    EXPECT_EQ(stored(DbKeys::DB_LoveInfinite), now + 3600 + 1800 + 7200);
}

TEST_F(UserManagerTest, TimeLimitedBoostersAreListedAndPrunedButNeverOwned) {
    const int now = static_cast<int>(clock.now());
    // A negative count asks for a time-limited booster: -1 lasts 86400 seconds and -2 lasts 7200.
    // The list holds end times, separated by commas in the order granted, under the booster number
    // and not the enum value.
    user->AddSkill(-1, Put_SkillType::skill_dropper); // booster number 4
    clock.advance(10);
    user->AddSkill(-2, Put_SkillType::skill_dropper);
    user->AddSkill(-3, Put_SkillType::skill_dropper); // not a time-limited grant
    user->AddSkill(-2, Put_SkillType::play2);         // booster number 10
    EXPECT_EQ(store->getString(DbKeys::DB_Skill_Count_Time_(4), ""),
              std::to_string(now + 86400) + "," + std::to_string(now + 10 + 7200));
    EXPECT_EQ(user->getSkill_dropper(), 0);
    // Two timed entries are running here, but spending looks at the owned count alone, so it fails
    // and leaves the count at 0.
    EXPECT_FALSE(user->DelSkillConut(Put_SkillType::skill_dropper));
    EXPECT_EQ(user->getSkill_dropper(), 0);

    clock.set(now + 10 + 7200); // the two-hour ones end now
    user->ClearBackSkill();
    reopen();
    EXPECT_EQ(store->getString(DbKeys::DB_Skill_Count_Time_(4), ""), std::to_string(now + 86400));
    EXPECT_EQ(store->getString(DbKeys::DB_Skill_Count_Time_(10), "gone?"), "");

    // A list spoilt by hand loses its empty and unreadable entries too.
    store->setString(DbKeys::DB_Skill_Count_Time_(1), ",,abc," + std::to_string(now + 99999) + ",12");
    user->ClearBackSkill();
    // The entry 12 is a readable number, but as an end time it is long past, so it is dropped for
    // its age and not for its form.
    EXPECT_EQ(store->getString(DbKeys::DB_Skill_Count_Time_(1), ""), std::to_string(now + 99999));
}

TEST_F(UserManagerTest, SpendingABoosterOrALifeItemNeedsOneToSpend) {
    user->AddSkill(1, Put_SkillType::skill_spoon);
    EXPECT_TRUE(user->DelSkillConut(Put_SkillType::skill_spoon));
    EXPECT_FALSE(user->DelSkillConut(Put_SkillType::skill_spoon));
    EXPECT_EQ(user->getSkill_spoon(), 0);
    EXPECT_FALSE(user->DelSkillConut(Put_SkillType::NONE));
    // No expectation follows for this value; the call only has to return.
    user->AddSkill(3, static_cast<Put_SkillType>(42));

    user->AddLove5(1);
    EXPECT_TRUE(user->DelLove5());
    EXPECT_FALSE(user->DelLove5());
    EXPECT_FALSE(user->DelLove1());
    EXPECT_EQ(stored(DbKeys::Love5), 0);
    // Love1 was never granted in this test, so it is read with a fallback of 0.
    EXPECT_EQ(store->getInt(DbKeys::Love1, 0), 0);
}

TEST_F(UserManagerTest, FreeVideoCoolDownFollowsTheRowGivenLast) {
    const int now = static_cast<int>(clock.now());
    // With no row chosen yet, the first call settles on row 1 and its wait of 300 seconds. Row 2
    // waits 600, counted from the call.
    user->SetAdCoolingTime();
    EXPECT_EQ(stored(DbKeys::db_AwardCatalogueNumber), 1);
    EXPECT_EQ(user->GetAdNeedTime(), 300);
    store->setInt(DbKeys::db_AwardCatalogueNumber, 2);
    user->SetAdCoolingTime();
    EXPECT_EQ(stored(DbKeys::db_AdPointTime), now + 600);
    clock.advance(601);
    // One second past the end, the answer is -1 and not a remaining time of 0.
    EXPECT_EQ(user->GetAdNeedTime(), -1);
}

TEST_F(UserManagerTest, RewardItemsGrantByIdAndTheShopDiffersOnGoldAndLifeItems) {
    struct Case {
        int id;
        int n;
        Put_SkillType booster;
    };
    // Reward ids 1 … 5 follow the booster numbers, not the Put_SkillType order.
    for (const Case& c : {Case{1, 2, Put_SkillType::skill_spoon}, Case{2, 3, Put_SkillType::skill_xipai},
                          Case{3, 1, Put_SkillType::skill_brush}, Case{4, 4, Put_SkillType::skill_dropper},
                          Case{5, 2, Put_SkillType::skill_cream}, Case{9, 1, Put_SkillType::play1},
                          Case{10, 2, Put_SkillType::play2}, Case{11, 5, Put_SkillType::play3}}) {
        ASSERT_TRUE(RewardItems::grant(*user, *db, c.id, c.n, RewardRoute::Map));
        // Equality works because each booster occurs once in the table and this test makes no
        // first-run grants, so the counts start at 0.
        EXPECT_EQ(user->getSkill(c.booster), c.n) << c.id;
    }
    EXPECT_TRUE(RewardItems::grant(*user, *db, 6, 50, RewardRoute::Map));
    // Gold from the shop route is added up under its own key and leaves the balance alone: 50 from
    // the map stays 50, and the 7 appears in DB_CNGBCount.
    EXPECT_TRUE(RewardItems::grant(*user, *db, 6, 7, RewardRoute::Shop));
    EXPECT_EQ(user->getGold(), 50);
    EXPECT_EQ(stored(DbKeys::DB_CNGBCount), 7);

    EXPECT_TRUE(RewardItems::grant(*user, *db, 7, 2, RewardRoute::Map));
    EXPECT_EQ(user->getPower(), 2);
    // The amount for id 8 is in half hours, so 3 becomes 1.5 before AddLoveInfinite cuts it to one
    // hour.
    EXPECT_TRUE(RewardItems::grant(*user, *db, 8, 3, RewardRoute::Map)); // 1.5 hours: whole hours only
    EXPECT_EQ(user->getLoveInfinite(), 3600);
    EXPECT_EQ(user->getPower(), 5);

    // Life items 12 and 13 exist on the shop route alone; on the map, id 12 is refused just like
    // the unknown ids below.
    EXPECT_FALSE(RewardItems::grant(*user, *db, 12, 1, RewardRoute::Map));
    EXPECT_TRUE(RewardItems::grant(*user, *db, 12, 1, RewardRoute::Shop));
    EXPECT_TRUE(RewardItems::grant(*user, *db, 13, 2, RewardRoute::Shop));
    EXPECT_EQ(stored(DbKeys::Love1), 1);
    EXPECT_EQ(stored(DbKeys::Love5), 2);
    EXPECT_FALSE(RewardItems::grant(*user, *db, 14, 1, RewardRoute::Shop));
    EXPECT_FALSE(RewardItems::grant(*user, *db, 0, 1, RewardRoute::Map));

    // A time-limited booster reward goes to the list, not to the count.
    EXPECT_TRUE(RewardItems::grant(*user, *db, 3, -1, RewardRoute::Map));
    // The 1 is left from the grant of id 3 in the table above.
    EXPECT_EQ(user->getSkill_brush(), 1);
    EXPECT_EQ(store->getString(DbKeys::DB_Skill_Count_Time_(3), ""), std::to_string(clock.now() + 86400));
}

} // namespace
} // namespace sl::test
