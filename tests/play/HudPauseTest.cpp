/*
 * Checks when the in-level display lets the pause panel open, whether asked by the button, by a
 * return from the background or by the back key. The fixture wires the display's link callbacks to
 * plain fields, so a test blocks or frees the pause by setting a field. Direct calls such as
 * Pause() answer at once, while the background return and the back key take effect only as frames
 * or clock time run, so those tests advance time before looking at the panel stack.
 */
#include "HudFixture.h"
#include "data/DbKeys.h"
#include "ui/Button.h"

namespace sl::test {
namespace {

// A level at rest with moves left, under the display; the parts the pause rules ask are played by
// the test through the display's links.
class HudPause : public HudFixture {
  protected:
    // The links capture the fixture and read its fields at call time, so a condition can still
    // change after the display is open. The ten moves matter, because a level with none left
    // refuses the pause by itself.
    GamePanelUI& ready() {
        buildBoard();
        level.iNowMove = 10;
        GamePanelUI& hud = openHud();
        hud.links.flyCount = [this] { return flying; };
        hud.links.isSkillRunning = [this] { return boosterRunning; };
        hud.links.isPresentingBoosters = [this] { return presenting; };
        hud.links.isSkillArmed = [this] { return armed; };
        hud.links.isWinExitShown = [this] { return winExit; };
        hud.links.OnWinUIClose = [this] { ++toMap; };
        return hud;
    }
    // True only when the pause panel is in front. Top() is tested first because the stack may be
    // empty.
    bool pauseShown() const { return ui.Top() && ui.Top()->GetUIPanelType() == UIPanelType::Pause; }

    int flying = 0;
    bool boosterRunning = false;
    bool presenting = false;
    bool armed = false;
    bool winExit = false;
};

TEST_F(HudPause, PauseOpensOnAQuietBoardWithTheButtonSoundAndItsEvent) {
    GamePanelUI& hud = ready();
    // A board that is not at rest would make the later expectations fail for the wrong reason, so
    // this stops the test early.
    ASSERT_TRUE(board->isCanUseSkill(true));
    EXPECT_TRUE(hud.CheckUseSkill());
    canvas.get<Button>(hud.part(GamePanelUI::kPauseButton))->click();
    EXPECT_TRUE(pauseShown());
    EXPECT_EQ(playedCount("button"), 1);
    EXPECT_TRUE(analytics.has("Level:Pause:Level_1"));
}

TEST_F(HudPause, PauseIsRefusedWhileAnythingIsStillGoingOn) {
    GamePanelUI& hud = ready();
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void()> clear;
    };
    // Each entry sets one blocker and undoes it again, so a refusal can be put down to that
    // blocker alone.
    const std::vector<Case> cases{
        {"a goal icon flies", [&] { flying = 1; }, [&] { flying = 0; }},
        {"a booster runs", [&] { boosterRunning = true; }, [&] { boosterRunning = false; }},
        {"a booster is armed", [&] { armed = true; }, [&] { armed = false; }},
        {"the pre-level presentation runs", [&] { presenting = true; }, [&] { presenting = false; }},
        {"the ready banner shows", [&] { ui.OpenPanel(UIPanelType::ReadyGo); },
         [&] { ui.ClosePanel(false, false); }},
        {"the level is won", [&] { board->passLevel().isWinFlag = true; },
         [&] { board->passLevel().isWinFlag = false; }},
        {"no moves are left", [&] { level.iNowMove = 0; }, [&] { level.iNowMove = 10; }},
        {"the panda power is on", [&] { data.NowPanda = true; }, [&] { data.NowPanda = false; }},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_FALSE(hud.Pause()) << c.what;
        EXPECT_FALSE(ui.IsOpen(UIPanelType::Pause)) << c.what;
        c.clear();
        frames(2);
    }
    EXPECT_FALSE(analytics.has("Level:Pause:Level_1"));
    // A refused pause still plays the button sound, once per case. The count is taken before the
    // successful Pause() below.
    EXPECT_EQ(playedCount("button"), static_cast<int>(cases.size()));
    // With each blocker undone the same call succeeds, which shows that no earlier refusal came
    // from a leftover state.
    EXPECT_TRUE(hud.Pause());
}

TEST_F(HudPause, ThePauseAfterTheBackgroundSkipsTheReadyBannerAndIsRemembered) {
    GamePanelUI& hud = ready();
    ui.OpenPanel(UIPanelType::ReadyGo);
    // The same open banner stops Pause() but not Pause3().
    EXPECT_FALSE(hud.Pause());
    EXPECT_TRUE(hud.Pause3());
    EXPECT_TRUE(pauseShown());
    EXPECT_EQ(data.GetDBKey(DbKeys::houtaiPause, 0), 1);
}

TEST_F(HudPause, ComingBackFromTheBackgroundPausesOnceTheBoardAllowsItWithinTwoSeconds) {
    GamePanelUI& hud = ready();
    // The flying icon blocks the pause at the moment of return, so the request has to stay pending
    // and be tried again. One second later it is still within its two seconds.
    flying = 1;
    hud.OnApplicationPause(true);
    hud.OnApplicationPause(false);
    clock.advanceSeconds(1);
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Pause));
    flying = 0;
    frames(2);
    EXPECT_TRUE(pauseShown());
}

TEST_F(HudPause, ComingBackGivesUpAfterTwoSecondsAndNotOverTheContinueOffer) {
    GamePanelUI& hud = ready();
    flying = 1;
    hud.OnApplicationPause(false);
    // At 2.1 seconds the window has just passed, so freeing the board afterwards no longer brings
    // up the pause.
    clock.advanceSeconds(2.1);
    flying = 0;
    frames(3);
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Pause));

    // Nothing flies any more here, so the open offer is what keeps the pause away.
    ui.OpenPanel(UIPanelType::LoseBuyStep);
    hud.OnApplicationPause(false);
    frames(3);
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Pause));
}

TEST_F(HudPause, TheBackKeyLeavesTheWinScreenClosesDialogsAndOtherwisePauses) {
    ready();
    winExit = true;
    // The flag stands for one press and is set again before each frame that should see the key.
    backNext = true;
    frames(1);
    EXPECT_EQ(toMap, 1);
    EXPECT_FALSE(ui.IsOpen(UIPanelType::Pause));
    winExit = false;

    // A shop in front closes; the lose panel stays; nothing open pauses.
    ui.OpenPanel(UIPanelType::Shop);
    backNext = true;
    frames(1);
    EXPECT_EQ(ui.GetUICount(), 0);
    ui.OpenPanel(UIPanelType::Lose);
    backNext = true;
    frames(1);
    EXPECT_TRUE(ui.IsOpen(UIPanelType::Lose));
    ui.ClosePanel(false, false);
    frames(2);
    backNext = true;
    frames(1);
    EXPECT_TRUE(pauseShown());
    // Again: the pause panel in front closes.
    backNext = true;
    frames(1);
    EXPECT_EQ(ui.GetUICount(), 0);
}

} // namespace
} // namespace sl::test
