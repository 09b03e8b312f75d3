/*
 * Checks the move counter and the start of the in-game display: when a delayed count appears, when
 * zero starts the result check, and how captions, moves badge and bottom area depend on the level
 * and the banner. Most tests arrange the level or the advertisement service first and then open
 * the display. The second start step is run by calling _Start directly.
 */
#include "HudFixture.h"
#include "platform/headless/ScriptedAds.h"

namespace sl::test {
namespace {

using HudMoves = HudFixture;

TEST_F(HudMoves, TheCounterShowsDelayedCountsNeverBelowZeroAndZeroStartsTheResultCheck) {
    buildBoard();
    GamePanelUI& hud = openHud();
    int checks = 0;
    // A counter stands in for the result check, so each start can be counted without a level run.
    hud.OpenResultUI = [&] { ++checks; };

    // With no delay the text changes within the call, before any frame.
    hud.SetMovesView(12, 0);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "12");
    hud.SetMovesView(11, 0.68);
    // 0.6 s is short of the 0.68 s delay, so the old count still stands; 0.1 s later it has
    // passed.
    clock.advanceSeconds(0.6);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "12");
    clock.advanceSeconds(0.1);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "11");

    // A later call does not cancel an earlier delayed one: the last to fire wins.
    hud.SetMovesView(4, 0.68);
    // The later call is due first: at 0.35 s its 3 is shown, and at 0.75 s the earlier call's 4
    // has replaced it.
    hud.SetMovesView(3, 0.3);
    clock.advanceSeconds(0.35);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "3");
    clock.advanceSeconds(0.4);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "4");
    EXPECT_EQ(checks, 0);

    // A negative count does not wait for its delay: without any clock step the text is 0 and the
    // check has started. The plain 0 below is given its full delay before its check is counted.
    hud.SetMovesView(-2, 0.05);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "0");
    EXPECT_EQ(checks, 1);
    hud.SetMovesView(0, 0.68);
    clock.advanceSeconds(0.7);
    EXPECT_EQ(checks, 2);

    // Moves from a booster: the add-three badge goes, the count shows the sum at once.
    hud.part(GamePanelUI::kAddMove3).visible = true;
    // UpdateMove adds to the level's own count, 2 + 3 = 5, and not just to the text. Taking 5 away
    // again reaches 0 and starts the check once more.
    level.iNowMove = 2;
    hud.UpdateMove(3);
    EXPECT_EQ(level.iNowMove, 5);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "5");
    EXPECT_FALSE(hud.part(GamePanelUI::kAddMove3).visible);
    EXPECT_EQ(checks, 2);
    hud.UpdateMove(-5);
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "0");
    EXPECT_EQ(checks, 3);
}

TEST_F(HudMoves, TheStartShowsTheBannerCaptionsAndSavesTheStartTime) {
    buildBoard(7);
    // The cast holds because the fixture's default service is a ScriptedAds; it would be wrong in
    // a test that replaces ads.
    auto& scripted = static_cast<ScriptedAds&>(*ads);
    GamePanelUI& hud = openHud();
    EXPECT_TRUE(scripted.isBannerShown());
    EXPECT_EQ(hud.text(GamePanelUI::kLevelText), "Level 7");
    EXPECT_EQ(hud.text(GamePanelUI::kMovesCaption), "<Game_Interface_Moves>");
    EXPECT_TRUE(analytics.has("Level:InGame:Level_7"));
    // 13:05:09 UTC on a device an hour ahead.
    EXPECT_EQ(data.GetDBKey("StartTimeLevel", ""), "20260101140509");
    EXPECT_FALSE(hud.part(GamePanelUI::kSkillMask).visible);
    EXPECT_FALSE(data.bGameingOpenUI); // the board takes the finger under the display
}

TEST_F(HudMoves, LevelZeroHasNoCaption) {
    buildBoard();
    // Set after buildBoard, which writes its own level number, and before the display opens.
    data.iSelectNowLv = 0;
    GamePanelUI& hud = openHud();
    EXPECT_EQ(hud.text(GamePanelUI::kLevelText), "");
}

// How far the bottom area and its booster bar move at the second start step.
std::pair<float, float> bottomMove(HudFixture& fixture, GamePanelUI& hud) {
    (void)fixture;
    const float before = hud.part(GamePanelUI::kBottom).position.y;
    // The bar is measured in world space, so a move it gets from a parent node counts too. Both
    // differences are before minus after, which makes a move down positive.
    const float barBefore = hud.part(GamePanelUI::kSkillBar).worldPosition().y;
    // A second call must add nothing, or the measured drop would be doubled.
    hud._Start();
    hud._Start(); // once only
    return {before - hud.part(GamePanelUI::kBottom).position.y,
            barBefore - hud.part(GamePanelUI::kSkillBar).worldPosition().y};
}

TEST_F(HudMoves, WithABannerShownTheBottomAreaStays) {
    buildBoard();
    const auto [area, bar] = bottomMove(*this, openHud());
    EXPECT_FLOAT_EQ(area, 0);
    EXPECT_FLOAT_EQ(bar, 0);
}

TEST_F(HudMoves, WithoutABannerTheBottomAreaAndTheBoosterBarMoveDown) {
    // Has to come before openHud, which hands the service to the display.
    ads = std::make_unique<NoBannerAds>();
    buildBoard();
    const auto [area, bar] = bottomMove(*this, openHud());
    EXPECT_FLOAT_EQ(area, GamePanelUI::kBottomDrop);
    EXPECT_FLOAT_EQ(bar, GamePanelUI::kBottomDrop);
}

TEST_F(HudMoves, TheMovesBadgeTakesItsSkinOnCharacterLevelsOnceTheLevelIsIn) {
    buildBoard();
    level.levelTpye = LevelsType::TIGER;
    level.isNetLoadOver = false;
    GamePanelUI& hud = openHud();
    clock.advanceSeconds(0.3);
    EXPECT_EQ(hud.movesSkin, "");
    // The skin waits for this flag: nothing is set in the first 0.3 s, and it appears within 0.15
    // s of the level being in, without another call.
    level.isNetLoadOver = true;
    clock.advanceSeconds(0.15);
    EXPECT_EQ(hud.movesSkin, GamePanelUI::kTigerSkin);
}

TEST_F(HudMoves, TheMovesBadgeGoesOnBossAndSingleGoalLevels) {
    struct Case {
        LevelsType kind;
        int goals;
        bool kept;
    };
    // The last row has three goals, so there only the level kind can be what removes the badge.
    for (const Case& c : {Case{LevelsType::COMMON, 2, true}, Case{LevelsType::TIGER, 3, true},
                          Case{LevelsType::COMMON, 1, false}, Case{LevelsType::WOLF, 3, false}}) {
        // The display of the row before is closed, and two frames are run, before a new one opens;
        // the board is built once and kept for all rows.
        scene.reset();
        manager.CloseUIAll();
        frames(2);
        if (!board)
            buildBoard();
        level.levelTpye = c.kind;
        // Only the number of goals matters here, so the added entries keep their default contents.
        level.ObjTarget.resize(static_cast<std::size_t>(c.goals));
        GamePanelUI& hud = openHud();
        hud._Start();
        EXPECT_EQ(hud.node().find(GamePanelUI::kMovesImg) != nullptr, c.kept)
            << static_cast<int>(c.kind) << " " << c.goals;
        hud.DescMoves_Img(); // gone or going: nothing else happens
        EXPECT_EQ(hud.node().find(GamePanelUI::kMovesImg), nullptr);
    }
}

} // namespace
} // namespace sl::test
