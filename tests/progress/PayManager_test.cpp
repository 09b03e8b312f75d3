/*
 * Checks how PayManager turns finished videos into rewards and how it spaces out interstitials.
 * PlayVideo() shows a video through ScriptedAds, finish() completes it, and the place name goes to
 * the listeners. A listener that was waiting for it calls VideoCallBack(), which runs the reward
 * registered for that place if the current scene allows it. The scene comes from
 * data.ChangeSceneType, which the fixture sets to the game scene. Scene changes and booster
 * refreshes are only recorded.
 */
#include "ProgressFixture.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/headless/ScriptedAds.h"
#include "progress/PayManager.h"

#include <optional>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// The video and purchase dispatcher on a save, with scripted advertisements and the screen changes it
// asks for recorded.
class PayManagerTest : public ProgressTest {
  protected:
    // The base class has already opened the save by now, so store and user exist. The scene is set
    // here because rewards depend on it.
    PayManagerTest() {
        data.setSettingsStore(store.get());
        data.ChangeSceneType = EnumSceneType::GameScene;
        pay =
            std::make_unique<PayManager>(data, level, *user, ads, clock,
                                         PayManager::Hooks{
                                             .ChangeScene = [this](EnumSceneType s) { scenes.push_back(s); },
                                             .refreshLevelBoosters = [this] { ++boosterRefreshes; },
                                         });
    }

    Resources resources{SUGARLANE_TEST_DATA_DIR};
    DataManager data{resources};
    Random random{5};
    LevelManager level{data, *store, clock, random};
    ScriptedAds ads;
    // Declared after data, level and ads, so it is destroyed before the objects it was built on.
    std::unique_ptr<PayManager> pay;
    std::vector<EnumSceneType> scenes;
    int boosterRefreshes = 0;
};

TEST_F(PayManagerTest, EveryListenerHearsACompletionAndOnlyTheOneWhoseFlagIsSetGrants) {
    EXPECT_EQ(PayManager::pay, pay.get());
    // Each flag plays the part of a screen waiting for its own video. Both listeners hear each
    // completion, so the flag alone decides who grants.
    int offerFlag = 0, otherFlag = 0, granted = 0;
    pay->SetVideoReward("loseBuyStep", [&] { ++granted; });
    std::vector<std::string> heard;
    // The returned handle keeps the listener subscribed and has to be held. The flag is cleared
    // before the grant, so one completion pays out once.
    auto offer = pay->ListenToVideos([&](const std::string& place) {
        heard.push_back("offer " + place);
        if (offerFlag == 1) {
            offerFlag = 0;
            pay->VideoCallBack("loseBuyStep");
        }
    });
    auto other = pay->ListenToVideos([&](const std::string& place) {
        heard.push_back("other " + place);
        if (otherFlag == 1) {
            otherFlag = 0;
            pay->VideoCallBack("winPlay");
        }
    });

    // No video ready: nothing is shown.
    EXPECT_FALSE(pay->PlayVideo("loseBuyStep"));
    // The scripted service has not been set ready yet, so PlayVideo() refuses and leaves no video
    // showing.
    EXPECT_TRUE(ads.showing().empty());

    ads.setReady(true);
    offerFlag = 1;
    ASSERT_TRUE(pay->PlayVideo("loseBuyStep"));
    // Closed early: no completion, no grant, the flag stays set.
    ads.abandon();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(offerFlag, 1);

    // offerFlag is still 1 from the abandoned video, so this second attempt grants without setting
    // it again.
    ASSERT_TRUE(pay->PlayVideo("loseBuyStep"));
    ads.finish();
    EXPECT_EQ(heard, (std::vector<std::string>{"offer loseBuyStep", "other loseBuyStep"}));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(offerFlag, 0);
    // Two videos were shown but one was finished, and the abandoned one does not count towards the
    // day.
    EXPECT_EQ(pay->VideosToday(), 1);
    EXPECT_EQ(stored(DbKeys::FB_videonum(clock.dayStamp())), 1);
    EXPECT_EQ(boosterRefreshes, 1);
    heard.clear();

    // A screen that took the service's handler for a video of its own gives it back with the next
    // video played here.
    ads.onRewardEarned({});
    // The empty handler has just replaced the manager's. Unless PlayVideo() installed its own
    // again, finish() would reach no listener and granted would stay at 1.
    offerFlag = 1;
    pay->PlayVideo("loseBuyStep");
    ads.finish();
    EXPECT_EQ(granted, 2);

    // A screen that has closed hears nothing more.
    heard.clear();
    offer.reset();
    pay->PlayVideo("winPlay");
    ads.finish();
    EXPECT_EQ(heard, (std::vector<std::string>{"other winPlay"}));
    // The remaining listener heard the place but its flag is 0, so nothing is granted.
    EXPECT_EQ(granted, 2);
}

TEST_F(PayManagerTest, TheLosePanelsReplayRestartsTheSelectedLevelAsARetry) {
    // The two levels differ on purpose: the replay has to start the selected level 7, not the 3
    // that was loaded. No reward is registered for "LosePanel", so the manager carries out this
    // one itself.
    data.iSelectNowLv = 7;
    level.iLevelIndex = 3;
    pay->VideoCallBack("LosePanel");
    EXPECT_TRUE(data.isreplay);
    EXPECT_EQ(level.iLevelIndex, 7);
    EXPECT_EQ(scenes, (std::vector<EnumSceneType>{EnumSceneType::GameScene}));
    EXPECT_EQ(stored(DbKeys::DB_ReteryTime), 1);
    EXPECT_EQ(store->getString(DbKeys::FB_Leveltype, ""), "retry");
    EXPECT_EQ(pay->VideosToday(), 1);
}

TEST_F(PayManagerTest, EachPlaceIsGrantedOnlyOnItsScreens) {
    std::vector<std::string> granted;
    for (const char* place : {"loseBuyStep", "winPlay", "lottery", "AdFree", "buyGold"})
        pay->SetVideoReward(place, [&granted, place] { granted.emplace_back(place); });

    struct Case {
        EnumSceneType scene;
        std::vector<std::string> granted;
    };
    // buyGold is granted in both scenes, the other places in one. The expected order is that of
    // the calls below.
    for (const Case& c : {Case{EnumSceneType::LevelScene, {"lottery", "AdFree", "buyGold"}},
                          Case{EnumSceneType::GameScene, {"loseBuyStep", "winPlay", "buyGold"}}}) {
        granted.clear();
        data.ChangeSceneType = c.scene;
        for (const char* place : {"loseBuyStep", "winPlay", "lottery", "AdFree", "buyGold"})
            pay->VideoCallBack(place);
        EXPECT_EQ(granted, c.granted) << static_cast<int>(c.scene);
    }
    // Three grants in each of the two scenes; the refused calls are not counted.
    EXPECT_EQ(pay->VideosToday(), 6);

    // A place nobody grants counts nothing.
    pay->SetVideoReward("buyGold", {});
    // An empty function takes the reward away again, so the call finds nothing to run and the
    // count stays at 6.
    pay->VideoCallBack("buyGold");
    EXPECT_EQ(pay->VideosToday(), 6);
    // Completions on the map leave the level's boosters alone.
    data.ChangeSceneType = EnumSceneType::LevelScene;
    ads.setReady(true);
    pay->PlayVideo("AdFree");
    ads.finish();
    // This covers the whole test: the direct VideoCallBack() calls in the game scene refreshed
    // nothing either, so the refresh belongs to a video that is played to its end.
    EXPECT_EQ(boosterRefreshes, 0);
}

TEST_F(PayManagerTest, AnInterstitialPointIsKeptPastLevelElevenAtMostEveryTwoMinutes) {
    // Ten passed levels are too few and eleven are enough. A refused call stores no time, so the
    // key is still missing.
    user->iNowPassLevelID = 10;
    EXPECT_FALSE(pay->InterstitialPoint());
    EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), -999);

    user->iNowPassLevelID = 11;
    const int start = static_cast<int>(clock.now());
    EXPECT_TRUE(pay->InterstitialPoint());
    EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), start);
    // A refusal at 119 seconds leaves the stored time alone, so the wait runs from the last
    // accepted point and ends at 120.
    clock.advance(119);
    EXPECT_FALSE(pay->InterstitialPoint());
    EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), start);
    clock.advance(1);
    EXPECT_TRUE(pay->InterstitialPoint());
    EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), start + 120);
    // InterstitialPoint() decides and records the time, but shows no interstitial itself.
    EXPECT_TRUE(ads.interstitials().empty());
}

TEST_F(PayManagerTest, TheLastManagerMadeIsTheHandleUntilItGoes) {
    pay.reset();
    EXPECT_EQ(PayManager::pay, nullptr);
    // The service no longer reports to the manager that went.
    ads.setReady(true);
    // The video is shown directly on the service, without a manager. It still finishes, but the
    // scene change that belongs to "LosePanel" does not come.
    ads.showRewarded("LosePanel");
    EXPECT_TRUE(ads.finish());
    EXPECT_TRUE(scenes.empty());
}

} // namespace
} // namespace sl::test
