/*
 * Checks the panel shown after a lost level: its hearts, the counters and events written as it
 * opens, the choice between a free replay and one for a video, and the ways out by restart or
 * leave. A test first sets the stored values and level data the panel depends on, opens it, steps
 * game time, taps nodes by path, and then reads the recorded scenes, stored keys and sent events.
 * Where a test opens the panel more than once, it clears the UI and steps a frame in between,
 * while the store keeps its values.
 */
#include "play/LosePanel.h"

#include "ResultPanelsFixture.h"

#include <array>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// Two separate restart buttons. The first shows when there is no video manager, the second beside
// the free booster button, so a test has to tap the one that fits its setup.
constexpr const char* kRestart = "bg_ft/Retryt_Button";
constexpr const char* kRestart2 = "bg_ft/Retryt_Button2";
constexpr const char* kFreeBooster = "RestreBtn";
constexpr const char* kMask = "MskBG";
constexpr const char* kLeave = "bg_ft/S_CloseButton";

class LosePanelTest : public ResultPanelsTest {
  protected:
    // The cast is unchecked, so it holds only while the Lose type is registered with a LosePanel.
    LosePanel& lose() { return static_cast<LosePanel&>(open(UIPanelType::Lose)); }
    // Adds a second of game time so that taps meet a panel that has settled. Tests that look at
    // the opening itself call lose() instead.
    LosePanel& loseInPlace() {
        LosePanel& panel = lose();
        frames.advanceSeconds(1);
        return panel;
    }
    // Which of the five hearts show, as "x" for a heart and "." for none.
    std::string hearts(const BasePanel& panel) const {
        // Built from star0 to star4, so ".xxxx" means that star0 alone is hidden.
        std::string shownHearts;
        for (int i = 0; i < 5; ++i)
            shownHearts += shown(panel, "bg_ft/Hearts/star" + std::to_string(i)) ? "x" : ".";
        return shownHearts;
    }
    // Stores the value that taking the free replay leaves behind. It has to run before the panel
    // opens, or the panel offers the free replay again.
    void usedFreeReplayBefore() { store->setInt(DbKeys::DB_ReteryTime, 1); }
};

TEST_F(LosePanelTest, HeartsShowTheLivesHeldWithOneBreakingAwayAfterASecond) {
    struct Case {
        int lives;
        bool infinite;
        std::string atOpening;
        std::string afterBreak;
    };
    // With 3 lives the panel opens with four hearts, the three held and the one about to break, so
    // ".xxxx" turns into "..xxx". With 0 lives the single heart breaks and none is left. At 5 or 8
    // lives the row stays full and nothing breaks, and with infinite lives no heart shows at all.
    for (const Case& c : {Case{3, false, ".xxxx", "..xxx"}, Case{5, false, "xxxxx", "xxxxx"},
                          Case{0, false, "....x", "....."}, Case{8, false, "xxxxx", "xxxxx"},
                          Case{2, true, ".....", "....."}}) {
        holding(0, c.lives);
        // Infinite lives are stored as the time they end, here 900 seconds from now; 0 means there
        // are none.
        store->setInt(DbKeys::DB_LoveInfinite, c.infinite ? static_cast<int>(deviceClock.now()) + 900 : 0);
        LosePanel& panel = lose();
        EXPECT_EQ(hearts(panel), c.atOpening) << c.lives;
        EXPECT_EQ(shown(panel, "bg_ft/Hearts/loveicon"), c.infinite) << c.lives;
        // The checks lie on both sides of the break: at 0.9 s nothing has moved, at 1.1 s the
        // heart has left the row and the breaking one shows, and by 2.1 s that one is hidden too.
        frames.advanceSeconds(0.9);
        EXPECT_FALSE(shown(panel, "bg_ft/Hearts/LoseLiveObj")) << c.lives;
        frames.advanceSeconds(0.2);
        EXPECT_EQ(hearts(panel), c.afterBreak) << c.lives;
        // A break is expected just where the two rows differ, so the table needs no column for it.
        const bool breaks = c.atOpening != c.afterBreak;
        EXPECT_EQ(shown(panel, "bg_ft/Hearts/LoseLiveObj"), breaks) << c.lives;
        frames.advanceSeconds(1);
        EXPECT_FALSE(shown(panel, "bg_ft/Hearts/LoseLiveObj")) << c.lives;
        // Losing takes no life.
        EXPECT_EQ(user.getPower(), c.lives) << c.lives;
        ui.ClearUI();
        frames.advanceFrame();
    }
}

TEST_F(LosePanelTest, OpeningCountsTheLossAndMarksTheNextStartAsAReplay) {
    usedFreeReplayBefore();
    level.LevelScore = 12345;
    LosePanel& panel = lose();
    EXPECT_EQ(LosePanel::panel, &panel);
    EXPECT_EQ(stored(DbKeys::FB_isreplay), 1);
    // One loss counts twice, under the day and under level 7.
    EXPECT_EQ(stored(DbKeys::FB_failnum(deviceClock.dayStamp())), 1);
    EXPECT_EQ(stored(DbKeys::FB_LevelLose(7)), 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"ui_lose"}));
    EXPECT_TRUE(called("PlayLoseAnimation"));
    EXPECT_TRUE(called("SendLoseRecord"));
    EXPECT_TRUE(sent("Lose:Lose_A:Level_7"));
    EXPECT_TRUE(sent("Lose:Lose_Re_N:Level_7"));
    EXPECT_TRUE(sent("LevelStatus"));
    EXPECT_EQ(text(panel, "bg_ft/TitleBar/Title"), "Level 7");
    EXPECT_EQ(text(panel, "bg_ft/Score"), "12345");
    EXPECT_EQ(text(panel, "bg_ft/LoseText"), "[LOSE_SHOW_TEXT]");
    EXPECT_EQ(text(panel, "bg_ft/RestartTitle"), "[Fail_InterFace_Restart]");
    EXPECT_EQ(text(panel, "RestreBtn/RestreText"), "[FREE_BOOSTER_TEXT]");

    // A second loss of the same level, after a continue was taken.
    ui.ClearUI();
    frames.advanceFrame();
    // This flag turns the event from Lose_Re_N into Lose_Re_Y. The counters go on from 1 to 2
    // because clearing the UI leaves the store alone.
    data.isBuyStep = true;
    lose();
    EXPECT_EQ(stored(DbKeys::FB_LevelLose(7)), 2);
    EXPECT_EQ(stored(DbKeys::FB_failnum(deviceClock.dayStamp())), 2);
    EXPECT_TRUE(sent("Lose:Lose_Re_Y:Level_7"));
}

TEST_F(LosePanelTest, TheFirstLossGivesTheFreeBoosterReplayAtOnceAndLaterOnesAskForAVideo) {
    // No free replay is stored as used here, which is what makes this the first loss.
    LosePanel& first = loseInPlace();
    EXPECT_TRUE(shown(first, kFreeBooster));
    EXPECT_TRUE(shown(first, "RestreBtn/liwuhe"));
    EXPECT_FALSE(shown(first, "RestreBtn/RestreImage"));
    EXPECT_FALSE(shown(first, kRestart));
    EXPECT_TRUE(shown(first, kRestart2));
    EXPECT_TRUE(shown(first, kMask));
    EXPECT_TRUE(shown(first, "MskBG/Finger"));

    // A tap beside the button only takes the mask away.
    tap(first, "MskBG/Finger");
    EXPECT_FALSE(shown(first, kMask));
    EXPECT_TRUE(scenes.empty());

    tap(first, kFreeBooster);
    EXPECT_EQ(scenes, (std::vector<EnumSceneType>{EnumSceneType::GameScene}));
    // This stored 1 is what makes the next panel ask for a video.
    EXPECT_EQ(stored(DbKeys::DB_ReteryTime), 1);
    EXPECT_EQ(store->getString(DbKeys::FB_Leveltype, ""), "retry");
    EXPECT_TRUE(data.isreplay);
    EXPECT_EQ(level.iLevelIndex, 7);
    EXPECT_TRUE(sent("3"));
    EXPECT_EQ(stored(DbKeys::FB_isreplay), 1);
    // A second tap on the same panel must not ask for the scene again.
    tap(first, kFreeBooster);
    EXPECT_EQ(scenes.size(), 1u);

    // The next loss: the same button now plays a video, without the mask.
    scenes.clear();
    ui.ClearUI();
    frames.advanceFrame();
    LosePanel& later = loseInPlace();
    EXPECT_TRUE(shown(later, kFreeBooster));
    EXPECT_TRUE(shown(later, "RestreBtn/RestreImage"));
    EXPECT_FALSE(shown(later, "RestreBtn/liwuhe"));
    EXPECT_FALSE(shown(later, kMask));
    // No video is ready yet, so the tap neither waits for one nor starts the game.
    tap(later, kFreeBooster);
    EXPECT_EQ(later.indexads, 0);
    EXPECT_TRUE(scenes.empty());

    ads.setReady(true);
    // With a video ready the tap sets indexads to 1. Abandoning the video gives no replay;
    // finishing one after another tap does, and brings indexads back to 0.
    tap(later, kFreeBooster);
    EXPECT_EQ(later.indexads, 1);
    ads.abandon();
    EXPECT_TRUE(scenes.empty());
    tap(later, kFreeBooster);
    ads.finish();
    EXPECT_EQ(later.indexads, 0);
    EXPECT_EQ(scenes, (std::vector<EnumSceneType>{EnumSceneType::GameScene}));
    EXPECT_EQ(pay->VideosToday(), 2);
}

TEST_F(LosePanelTest, WithoutTheVideoManagerOnlyTheRestartShowsOnceTheFreeReplayWasUsed) {
    usedFreeReplayBefore();
    // The manager goes before the panel opens, so the panel has to choose its buttons without it.
    pay.reset();
    LosePanel& panel = lose();
    EXPECT_TRUE(shown(panel, kRestart));
    EXPECT_FALSE(shown(panel, kRestart2));
    EXPECT_FALSE(shown(panel, kFreeBooster));
    EXPECT_FALSE(shown(panel, kMask));
}

TEST_F(LosePanelTest, RestartingLevelsOneAndTwoStartsTheGameAtOnceLaterOnesGoThroughTheMap) {
    struct Case {
        int level;
        EnumSceneType scene;
        bool replayOnMap;
    };
    // 12 lies above the level 11 from which an interstitial point is kept, so its time is expected
    // below even though levels 2 and 3 are replayed. The leaving test uses 4 and expects none.
    user.iNowPassLevelID = 12;
    for (const Case& c :
         {Case{2, EnumSceneType::GameScene, false}, Case{3, EnumSceneType::LevelScene, true}}) {
        usedFreeReplayBefore();
        scenes.clear();
        // Clears what the round before wrote, so each case proves its own values.
        bReplay = false;
        iReplay = 0;
        data.isreplay = false;
        data.iSelectNowLv = c.level;
        level.iLevelIndex = c.level;
        LosePanel& panel = loseInPlace();
        const int now = static_cast<int>(deviceClock.now());
        tap(panel, kRestart2);
        // The second tap falls into the press animation and must not lead to a second scene
        // change.
        tap(panel, kRestart2);
        // After the press animation, once.
        EXPECT_TRUE(scenes.empty()) << c.level;
        frames.advanceSeconds(0.25);
        EXPECT_EQ(scenes, (std::vector<EnumSceneType>{c.scene})) << c.level;
        EXPECT_EQ(bReplay, c.replayOnMap) << c.level;
        // For level 3 the map is told to replay level 3; for level 2 the game starts directly and
        // the reset values stay.
        EXPECT_EQ(iReplay, c.replayOnMap ? c.level : 0) << c.level;
        EXPECT_EQ(level.iLevelIndex, c.level) << c.level;
        EXPECT_TRUE(data.isreplay) << c.level;
        EXPECT_TRUE(sent("Lose:Restart:Level_" + std::to_string(c.level))) << c.level;
        EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), now) << c.level;
        ui.ClearUI();
        frames.advanceFrame();
        // Moves the clock on so that the next round has to store a new time and cannot pass on the
        // old one.
        deviceClock.advance(200);
    }
}

TEST_F(LosePanelTest, LeavingGoesToTheMapWhichReopensTheLevelPanel) {
    usedFreeReplayBefore();
    user.iNowPassLevelID = 4;
    LosePanel& panel = loseInPlace();
    tap(panel, kLeave);
    // Leaving changes the scene at once, without the wait a restart has, and still only once for
    // two taps.
    tap(panel, kLeave);
    EXPECT_EQ(scenes, (std::vector<EnumSceneType>{EnumSceneType::LevelScene}));
    EXPECT_TRUE(bReplay);
    EXPECT_EQ(iReplay, 7);
    EXPECT_TRUE(data.isreplay);
    EXPECT_EQ(store->getString(DbKeys::FB_Leveltype, ""), "normal");
    // Below level 11 no interstitial point is kept.
    EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), -999);
}

} // namespace
} // namespace sl::test
