/*
 * Drives the pause panel, the level hint and the leave and quit confirmations through the panel
 * stack, and checks what they ask of the shell. The pause tests start a level first; the others
 * set the chosen level or the current scene in the data, or need neither. After a button that
 * closes its panel a test waits a second before it counts the open panels, so that the closing can
 * end. The hint's table row is also read directly, to check the error for a malformed one.
 */
#include "play/PausePanel.h"

#include "PanelDialogsFixture.h"
#include "board/GameLogic.h"
#include "data/DataManager.h"
#include "platform/DataError.h"
#include "play/ExitPanel.h"
#include "play/HintPanel.h"

namespace sl::test {
namespace {

using LevelDialogs = PanelDialogsTest;

TEST_F(LevelDialogs, PauseShowsTheStoredSwitchesAndFlipsThem) {
    play(LevelSpec{.pieces = kOneMoveBoard, .goals = {{"A", 30}}});
    // Set before the opening, because the panel takes its switches from the shell as it opens.
    sound = false;
    // Opened directly, since the second that open() waits would skip the entry measured here.
    BasePanel* opened = stage.ui().OpenPanel(UIPanelType::Pause);
    ASSERT_NE(opened, nullptr);
    // The quicker entry: 0.1 s, then down to −30 in 0.18 s (the framework's own takes 0.23 s, so it
    // would still be some 20 above its place now).
    seconds(0.1 + 0.18);
    // The tolerance of 4 is well under the 20 or so that the slower entry would still be off.
    EXPECT_NEAR(opened->node().position.y, -30, 4);
    seconds(1);
    PausePanel& panel = *PausePanel::panel;
    EXPECT_EQ(text(panel, "bg_ft/LevelText"), "Level 30");
    // A switch stands at 0 for on and at 1 for off.
    EXPECT_EQ(panel.musicPosition(), 0.f);
    EXPECT_EQ(child(panel, "bg_ft/S_Muisc_Button2").picture, "UI/settings_btn_Audio_on");
    // Off as stored, and switched off again.
    EXPECT_EQ(panel.soundPosition(), 1.f);
    EXPECT_EQ(child(panel, "bg_ft/S_Sound_Button2").picture, "UI/settings_btn_Sound_off");
    EXPECT_EQ(soundSwitched, std::vector<bool>{false});
    // The opening itself asks for no replay: the fixture starts with level -1, so the 0 shows that
    // the call was made.
    EXPECT_EQ(replayAsked, std::make_pair(false, 0));

    // Counted from here, so that earlier clicks do not matter.
    const int clicks = count("button");
    click(panel, "bg_ft/S_Muisc_Button2");
    EXPECT_FALSE(music);
    EXPECT_EQ(panel.musicPosition(), 1.f);
    EXPECT_EQ(child(panel, "bg_ft/S_Muisc_Button2").picture, "UI/settings_btn_Audio_off");
    click(panel, "bg_ft/S_Sound_Button2");
    EXPECT_TRUE(sound);
    EXPECT_EQ(panel.soundPosition(), 0.f);
    EXPECT_EQ(count("button"), clicks + 2);
    // Sound off goes without a click.
    click(panel, "bg_ft/S_Sound_Button2");
    EXPECT_FALSE(sound);
    EXPECT_EQ(count("button"), clicks + 2);
    EXPECT_TRUE(scenes.empty());
}

TEST_F(LevelDialogs, PauseResumeRestartAndQuit) {
    play(LevelSpec{.pieces = kOneMoveBoard, .goals = {{"A", 30}}});
    // Set to 1 by hand, so that the 0 further down proves that the panel cleared it.
    stage.store->setInt(DbKeys::houtaiPause, 1);
    click(open(UIPanelType::Pause), "bg_ft/ResumeButton");
    seconds(1);
    EXPECT_EQ(stage.ui().GetUICount(), 0);
    EXPECT_EQ(stored(DbKeys::houtaiPause), 0);
    EXPECT_TRUE(scenes.empty());

    stage.store->setInt(DbKeys::houtaiPause, 1);
    click(open(UIPanelType::Pause), "bg_ft/ResetButton");
    // A restart goes through the map: the replay request names level 30, the default number of
    // play(), and the map scene follows.
    EXPECT_EQ(replayAsked, std::make_pair(true, 30));
    EXPECT_EQ(scenes, std::vector<EnumSceneType>{EnumSceneType::LevelScene});
    EXPECT_EQ(stored(DbKeys::houtaiPause), 0);
    // Leaving takes no life.
    EXPECT_EQ(stage.user().getPower(), stored(DbKeys::DB_LoveCount));

    stage.ui().ClearUI();
    seconds(0.1);
    scenes.clear();
    // Back to -1, so that the {false, 0} below has to come from this round.
    replayAsked = {false, -1};
    click(open(UIPanelType::Pause), "bg_ft/QuitButton");
    EXPECT_EQ(scenes, std::vector<EnumSceneType>{EnumSceneType::LevelScene});
    EXPECT_EQ(replayAsked, std::make_pair(false, 0));
}

TEST_F(LevelDialogs, TheHintCyclesThroughItsRowsAnimations) {
    // Level 4: template 2, "show1|show2", the chocolate then the lock, 2.5 s and 2 s.
    stage.data.iSelectNowLv = 4;
    BasePanel& panel = open(UIPanelType::Hint);
    HintPanel& hint = *HintPanel::panel;
    ASSERT_NE(hint.shownTemplate(), nullptr);
    EXPECT_EQ(hint.shownTemplate()->name(), "Hint2");
    // The template must hang under the panel's Anim node, so the parent's address is compared and
    // not its name.
    EXPECT_EQ(hint.shownTemplate()->parent(), &child(panel, "bg_ft/Anim"));
    EXPECT_EQ(text(panel, "bg_ft/Explain"), language("Hint_Explain_Chocolate"));
    EXPECT_EQ(hint.playing(), "show1");
    // open() has used up one second already, so this ends 2.6 s after the opening, just past the
    // first animation's 2.5 s.
    seconds(2.5 - 1 + 0.1);
    EXPECT_EQ(hint.playing(), "show2");
    EXPECT_EQ(text(panel, "bg_ft/Explain"), language("Hint_Explain_Lock"));
    // Now 4.6 s have passed, more than the 2.5 + 2 s of both animations, so the cycle has started
    // over.
    seconds(2);
    EXPECT_EQ(hint.playing(), "show1");
    click(panel, "bg_ft/OKButton");
    seconds(1);
    EXPECT_EQ(stage.ui().GetUICount(), 0);

    // One animation loops with its one explanation.
    stage.data.iSelectNowLv = 3;
    BasePanel& cookie = open(UIPanelType::Hint);
    // Six seconds with the opening, and the step is still 0: a row with one animation never moves
    // on.
    seconds(5);
    EXPECT_EQ(HintPanel::panel->playing(), "show1");
    EXPECT_EQ(HintPanel::panel->step(), 0);
    EXPECT_EQ(text(cookie, "bg_ft/Explain"), language("Hint_Explain_Cookie"));
}

TEST_F(LevelDialogs, AMalformedHintRowNamesTheTableAndTheColumn) {
    // The lists in a row belong together by position, so "soon" stands where the time of show2
    // should be and cannot be read as a number.
    stage.data.dDataGameGuide = DataTable::parse(
        "hints\nkey,Number,Explain,Animation,ATime,end\n4,2,A|B,show1|show2,2.5|soon,0\n", "Data/GameGuide");
    // Caught by hand because the message matters: it has to lead whoever edits the tables to the
    // right file and column.
    try {
        HintPanel::ReadRow(stage.data, 4);
        FAIL() << "a malformed time was read";
    } catch (const DataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Data/GameGuide"), std::string::npos) << message;
        EXPECT_NE(message.find("ATime"), std::string::npos) << message;
    }
    // A level without a row is no error, just an empty result.
    EXPECT_FALSE(HintPanel::ReadRow(stage.data, 5).has_value());
}

TEST_F(LevelDialogs, TheLeaveConfirmationGoesOneScreenBack) {
    struct Case {
        EnumSceneType scene;
        const char* remark;
        std::vector<EnumSceneType> to;
        int quits;
    };
    // From the game the way leads to the map, from the map to the main scene, and from there out
    // of the app. With no scene set the panel quits as well.
    const Case cases[] = {
        {EnumSceneType::GameScene, "ExitUIRemark2", {EnumSceneType::LevelScene}, 0},
        {EnumSceneType::LevelScene, "ExitUIRemark1", {EnumSceneType::MainScene}, 0},
        {EnumSceneType::MainScene, "ExitUIRemark1", {}, 1},
        {EnumSceneType::None, "ExitUIRemark1", {}, 1},
    };
    for (const Case& c : cases) {
        scenes.clear();
        quits = 0;
        // Set before the opening, because the remark depends on the scene as well as the target
        // does.
        stage.data.ChangeSceneType = c.scene;
        BasePanel& panel = open(UIPanelType::Exit);
        EXPECT_EQ(text(panel, "bg_ft/Remark"), language(c.remark));
        EXPECT_EQ(text(panel, "bg_ft/Cost/CostText"), "-1");
        click(panel, "bg_ft/Sure_Button");
        EXPECT_EQ(scenes, c.to);
        EXPECT_EQ(quits, c.quits);
        stage.ui().ClearUI();
        seconds(0.1);
    }
    // Continue only closes it.
    click(open(UIPanelType::Exit), "bg_ft/Continue_Button");
    seconds(1);
    EXPECT_EQ(stage.ui().GetUICount(), 0);
}

TEST_F(LevelDialogs, FromLevel24EverySecondLeaveConfirmationCountsOnAndroid) {
    const std::string day = DbKeys::FB_inadsnum(stage.deviceClock.dayStamp());
    for (bool onAndroid : {false, true}) {
        android = onAndroid;
        // The constructor registered this panel while android was false. Registering it again
        // builds a context at each opening, which carries the value of the current round.
        stage.ui().RegisterPanel(UIPanelType::Exit,
                                 [this] { return std::make_unique<ExitPanel>(context()); });
        stage.data.exitCount = 0;
        stage.store->setInt(day, 0);
        // One level below the limit, so these two closings must leave exitCount at 0.
        stage.data.iSelectNowLv = 23;
        for (int i = 0; i < 2; ++i) {
            click(open(UIPanelType::Exit), "bg_ft/S_Close_Button");
            seconds(1);
        }
        EXPECT_EQ(stage.data.exitCount, 0);
        stage.data.iSelectNowLv = 24;
        // Four closings raise exitCount to 4 on both platforms, but only Android stores every
        // second one, which gives 2 for the day.
        for (int i = 0; i < 4; ++i) {
            click(open(UIPanelType::Exit), "bg_ft/S_Close_Button");
            seconds(1);
        }
        EXPECT_EQ(stage.data.exitCount, 4);
        EXPECT_EQ(stored(day), onAndroid ? 2 : 0);
    }
    // Without advertisements nothing is counted.
    stage.store->setInt(day, 0);
    // The loop ended on Android at level 24, so two more closings would store another one if this
    // flag did not stop it.
    stage.store->setInt(DbKeys::db_ADFree, 1);
    for (int i = 0; i < 2; ++i) {
        click(open(UIPanelType::Exit), "bg_ft/S_Close_Button");
        seconds(1);
    }
    EXPECT_EQ(stored(day), 0);
}

TEST_F(LevelDialogs, TheQuitConfirmationQuitsOrKeeps) {
    BasePanel& panel = open(UIPanelType::GameQuit);
    EXPECT_EQ(text(panel, "bg_ft/Center"), language("GameQuit_Center"));
    // Keeping closes the panel and must not reach quitApp, which in this fixture only counts.
    click(panel, "bg_ft/keepButton");
    seconds(1);
    EXPECT_EQ(stage.ui().GetUICount(), 0);
    EXPECT_EQ(quits, 0);
    click(open(UIPanelType::GameQuit), "bg_ft/QuitButton");
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace sl::test
