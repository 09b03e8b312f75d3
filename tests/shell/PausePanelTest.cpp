/*
 * Opens the pause, hint, leave and quit panels over a level's game screen and checks what their
 * buttons change: the sound switches, the replay flags, the next screen and the quit request.
 * open() gives a panel a second to settle; click() taps and lets time pass, while button().click()
 * only taps, so that a change of screen can be looked at before frames run. After leaving a level
 * a test calls playLevel(), which starts a new run on the same save, so stored values carry over
 * but references to earlier panels must not be used again.
 */
#include "play/PausePanel.h"

#include "LevelPanelsFixture.h"
#include "board/GameLogic.h"
#include "data/DataManager.h"
#include "play/ExitPanel.h"
#include "play/HintPanel.h"
#include "play/PlayPanelContext.h"
#include "shell/RunFlags.h"
#include "shell/SoundController.h"
#include "shell/SoundSettings.h"

namespace sl::test {
namespace {

using LevelDialogs = LevelPanelsTest;

TEST_F(LevelDialogs, PauseShowsTheStoredSwitchesAndFlipsThem) {
    // The player switched the sound off before; a replay request is forgotten by the pause.
    game().sound().SoundOFF();
    game().flags().bReplay = true;
    // Opened directly because open() runs a whole second, by which time the entry measured here
    // would be over.
    BasePanel* opened = ui().OpenPanel(UIPanelType::Pause);
    ASSERT_NE(opened, nullptr);
    // The quicker entry: 0.1 s, then down to −30 in 0.18 s (the framework's own takes 0.23 s, so it
    // would still be some 20 above its place now).
    seconds(0.1 + 0.18);
    EXPECT_NEAR(opened->node().position.y, -30, 4);
    seconds(1);
    PausePanel& panel = *PausePanel::panel;
    EXPECT_EQ(text(panel, "bg_ft/LevelText"), "Level 30");
    // The position is 0 for a switch that is on and 1 for one that is off.
    EXPECT_EQ(panel.musicPosition(), 0.f);
    EXPECT_EQ(child(panel, "bg_ft/S_Muisc_Button2").picture, "UI/settings_btn_Audio_on");
    // Off as stored, and the channel kept silent.
    EXPECT_EQ(panel.soundPosition(), 1.f);
    EXPECT_EQ(child(panel, "bg_ft/S_Sound_Button2").picture, "UI/settings_btn_Sound_off");
    EXPECT_FALSE(game().soundSettings().SoundSwitch);
    EXPECT_TRUE(audio().effectsMuted());
    EXPECT_FALSE(game().flags().bReplay);

    // With the sound off the switches' clicks are not heard.
    const int clicks = played("button");
    click(panel, "bg_ft/S_Muisc_Button2");
    EXPECT_FALSE(game().soundSettings().MusicSwitch);
    // The store keeps the switch the other way round: 1 stands for off, while MusicSwitch in the
    // settings is true for on.
    EXPECT_EQ(stored(DbKeys::MusicSwitch), 1);
    EXPECT_EQ(panel.musicPosition(), 1.f);
    EXPECT_EQ(child(panel, "bg_ft/S_Muisc_Button2").picture, "UI/settings_btn_Audio_off");
    click(panel, "bg_ft/S_Sound_Button2");
    EXPECT_TRUE(game().soundSettings().SoundSwitch);
    EXPECT_FALSE(audio().effectsMuted());
    EXPECT_EQ(panel.soundPosition(), 0.f);
    // Both taps so far were silent. The second turned the sound on, but it was made while the
    // sound was still off.
    EXPECT_EQ(played("button"), clicks);
    // With it on they are; sound off goes without a click.
    click(panel, "bg_ft/S_Muisc_Button2");
    EXPECT_TRUE(game().soundSettings().MusicSwitch);
    EXPECT_EQ(played("button"), clicks + 1);
    click(panel, "bg_ft/S_Sound_Button2");
    EXPECT_FALSE(game().soundSettings().SoundSwitch);
    EXPECT_EQ(stored(DbKeys::SoundSwitch), 1);
    // The sound switch's own tap is thus heard in neither direction; only the music switch added a
    // click.
    EXPECT_EQ(played("button"), clicks + 1);
    EXPECT_FALSE(changingScreen());
}

TEST_F(LevelDialogs, PauseResumeRestartAndQuit) {
    // Raised by hand so that the 0 read after Resume shows that the panel cleared it.
    store().setInt(DbKeys::houtaiPause, 1);
    click(open(UIPanelType::Pause), "bg_ft/ResumeButton");
    seconds(1);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(stored(DbKeys::houtaiPause), 0);
    EXPECT_FALSE(changingScreen());

    // Restarting goes to the map, which is to reopen this level's panel; leaving takes no life.
    lives(5);
    store().setInt(DbKeys::houtaiPause, 1);
    // Tapped without running frames, so that the flags and the lives are read before the change of
    // screen goes on.
    button(open(UIPanelType::Pause), "bg_ft/ResetButton").click();
    EXPECT_TRUE(game().flags().bReplay);
    EXPECT_EQ(game().flags().iReplay, 30);
    EXPECT_EQ(stored(DbKeys::houtaiPause), 0);
    EXPECT_EQ(user().getPower(), 5);
    EXPECT_EQ(stored(DbKeys::DB_LoveCount), 5);
    EXPECT_EQ(screenAfterChange(), EnumSceneType::LevelScene);

    playLevel();
    // Quit and Restart both end on the map, and this flag tells them apart. Opening the pause
    // drops it, Restart raises it again for level 30, and Quit leaves it down.
    game().flags().bReplay = true;
    button(open(UIPanelType::Pause), "bg_ft/QuitButton").click();
    EXPECT_FALSE(game().flags().bReplay);
    EXPECT_EQ(screenAfterChange(), EnumSceneType::LevelScene);
}

TEST_F(LevelDialogs, TheHintCyclesThroughItsRowsAnimations) {
    // Level 4: template 2, "show1|show2", the chocolate then the lock, 2.5 s and 2 s.
    data().iSelectNowLv = 4;
    BasePanel& panel = open(UIPanelType::Hint);
    HintPanel& hint = *HintPanel::panel;
    ASSERT_NE(hint.shownTemplate(), nullptr);
    EXPECT_EQ(hint.shownTemplate()->name(), "Hint2");
    EXPECT_EQ(hint.shownTemplate()->parent(), &child(panel, "bg_ft/Anim"));
    EXPECT_EQ(text(panel, "bg_ft/Explain"), language("Hint_Explain_Chocolate"));
    EXPECT_EQ(hint.playing(), "show1");
    // open() has already used 1 s of the first animation's 2.5 s. The remaining 1.5 s and a margin
    // of 0.1 s bring the time to 2.6 s, just past the switch.
    seconds(2.5 - 1 + 0.1);
    EXPECT_EQ(hint.playing(), "show2");
    EXPECT_EQ(text(panel, "bg_ft/Explain"), language("Hint_Explain_Lock"));
    // Now at 4.6 s, just past the end of both animations at 2.5 + 2 = 4.5 s, so the cycle is back
    // at its first.
    seconds(2);
    EXPECT_EQ(hint.playing(), "show1");
    click(panel, "bg_ft/OKButton");
    seconds(1);
    EXPECT_EQ(ui().GetUICount(), 0);

    // One animation loops with its one explanation.
    data().iSelectNowLv = 3;
    BasePanel& cookie = open(UIPanelType::Hint);
    seconds(5);
    // Read through the static pointer again, because the reference taken above belongs to the
    // panel that was closed. At about 6 s the single animation is still at step 0.
    EXPECT_EQ(HintPanel::panel->playing(), "show1");
    EXPECT_EQ(HintPanel::panel->step(), 0);
    EXPECT_EQ(text(cookie, "bg_ft/Explain"), language("Hint_Explain_Cookie"));
}

TEST_F(LevelDialogs, TheLeaveConfirmationGoesOneScreenBack) {
    struct Case {
        EnumSceneType scene;
        const char* remark;
        // The screen the game goes to; None: it stays and the app is to end.
        EnumSceneType to;
    };
    const Case cases[] = {
        {EnumSceneType::GameScene, "ExitUIRemark2", EnumSceneType::LevelScene},
        {EnumSceneType::LevelScene, "ExitUIRemark1", EnumSceneType::MainScene},
        {EnumSceneType::MainScene, "ExitUIRemark1", EnumSceneType::None},
        {EnumSceneType::None, "ExitUIRemark1", EnumSceneType::None},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh level screen, since the one before it has left the level or
        // asked the app to end.
        playLevel();
        // The panel goes by this value and not by the screen really shown, so one game screen
        // serves for all four cases. It is set before opening because the remark depends on it.
        data().ChangeSceneType = c.scene;
        BasePanel& panel = open(UIPanelType::Exit);
        EXPECT_EQ(text(panel, "bg_ft/Remark"), language(c.remark));
        EXPECT_EQ(text(panel, "bg_ft/Cost/CostText"), "-1");
        button(panel, "bg_ft/Sure_Button").click();
        // Exactly one of the two happens: with None the app is to end and no change runs,
        // otherwise a change runs and no quit is requested. From GameScene, for example, the quit
        // flag stays false and the game lands on LevelScene.
        EXPECT_EQ(game().quitRequested, c.to == EnumSceneType::None);
        EXPECT_EQ(changingScreen(), c.to != EnumSceneType::None);
        if (c.to != EnumSceneType::None) {
            EXPECT_EQ(screenAfterChange(), c.to);
        }
    }
    // Continue only closes it.
    playLevel();
    click(open(UIPanelType::Exit), "bg_ft/Continue_Button");
    seconds(1);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_FALSE(changingScreen());
}

TEST_F(LevelDialogs, FromLevel24EverySecondLeaveConfirmationCountsOnAndroid) {
    // The count is kept under a key of the day, so it is read back with the device clock's own day
    // stamp.
    const std::string day = DbKeys::FB_inadsnum(game().deviceClock().dayStamp());
    auto leaveTwice = [this] {
        for (int i = 0; i < 2; ++i) {
            // Closed without leaving, so the level stays up and the same game can show the
            // confirmation again; it is the showing that counts.
            click(open(UIPanelType::Exit), "bg_ft/S_Close_Button");
            seconds(1);
        }
    };
    // The desktop case has to come first: the Android registration replaces the game's own panel
    // and stays in force for the rest of the test.
    for (bool onAndroid : {false, true}) {
        // The game's own confirmation is the desktop one; an Android build registers it with its
        // platform.
        if (onAndroid)
            ui().RegisterPanel(UIPanelType::Exit, [this] {
                return std::make_unique<ExitPanel>(PlayPanelContext{.data = data(),
                                                                    .level = level(),
                                                                    .user = user(),
                                                                    .deviceClock = game().deviceClock(),
                                                                    .analytics = analytics(),
                                                                    .clips = game().clips(),
                                                                    .platformAndroid = true});
            });
        // Both passes share one game and one save, so the counts of the first are wiped before the
        // second.
        data().exitCount = 0;
        store().setInt(day, 0);
        data().iSelectNowLv = 23;
        leaveTwice();
        // Level 23 is below the limit, so two confirmations leave the count at 0.
        EXPECT_EQ(data().exitCount, 0);
        data().iSelectNowLv = 24;
        leaveTwice();
        leaveTwice();
        // Four confirmations at level 24 count on both platforms, but only every second one
        // reaches the day's number: 2 on Android and 0 on the desktop.
        EXPECT_EQ(data().exitCount, 4);
        EXPECT_EQ(stored(day), onAndroid ? 2 : 0);
    }
    // Without advertisements nothing is counted.
    store().setInt(day, 0);
    store().setInt(DbKeys::db_ADFree, 1);
    // The Android panel is still registered and the level is still 24, so the 0 below comes from
    // db_ADFree alone.
    leaveTwice();
    EXPECT_EQ(stored(day), 0);
}

TEST_F(LevelDialogs, TheQuitConfirmationQuitsOrKeeps) {
    BasePanel& panel = open(UIPanelType::GameQuit);
    EXPECT_EQ(text(panel, "bg_ft/Center"), language("GameQuit_Center"));
    click(panel, "bg_ft/keepButton");
    seconds(1);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_FALSE(game().quitRequested);
    // Keeping left the request unset, so the same game can be asked again and now answers with a
    // quit.
    click(open(UIPanelType::GameQuit), "bg_ft/QuitButton");
    EXPECT_TRUE(game().quitRequested);
}

} // namespace
} // namespace sl::test
