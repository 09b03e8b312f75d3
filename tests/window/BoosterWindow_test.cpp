#include "WindowDriver.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/SettingsStore.h"
#include "play/GamePanelUI.h"
#include "play/PausePanel.h"
#include "play/PlayPanel.h"
#include "play/SkillLevel.h"
#include "progress/MapController.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/LevelScene.h"
#include "shell/SceneManager.h"
#include "ui/UI.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

// One level in the window, every step through the window's own mouse events: the level on the map,
// the level panel's start, the spoon from the booster bar on a candy, the pause panel and back, and
// the moves running out into the continue offer. Each step leaves a screenshot to look at.
class BoosterWindow : public WindowDriver {
  protected:
    BoosterWindow()
        : WindowDriver("boosters",
                       [](SettingsStore& store) {
                           store.setInt(DbKeys::DB_FirstLogin, 1);
                           store.setInt(DbKeys::DB_FirstLogin1, 1);
                           store.setString(DbKeys::DB_FirstLoginTime, "20260101");
                           store.setInt(DbKeys::DB_iNowPassLevelID, 1);
                           store.setInt(DbKeys::DB_LoveCount, 5);
                           store.setInt(DbKeys::skill_spoon, 2);
                       },
                       {.seed = 5}) {}
};

TEST_F(BoosterWindow, ALevelFromItsPanelToTheContinueOfferWithASpoonAndAPause) {
    window().start();
    ASSERT_TRUE(untilScene(EnumSceneType::LevelScene, 20));
    seconds(0.5);
    auto& map = dynamic_cast<LevelScene&>(*game().scenes().current());
    MapBtn* level2 = map.map().ButtonOf(2);
    ASSERT_NE(level2, nullptr);
    tap(onScreen(*level2->node));
    seconds(1);
    ASSERT_NE(PlayPanel::panel, nullptr);
    ASSERT_EQ(game().ui().Top(), PlayPanel::panel);
    EXPECT_EQ(PlayPanel::panel->levelNumber(), 2);
    shot("1_level_panel");
    tap(onScreen(*PlayPanel::panel->node().find("bg_ft/StartButton")));
    ASSERT_TRUE(untilScene(EnumSceneType::GameScene, 20));

    const auto& screen = dynamic_cast<const GameScene&>(*game().scenes().current());
    const BoardScene& board = screen.board();
    ASSERT_TRUE(until(
        [&] {
            return GamePanelUI::action && SkillLevel::action && board.passLevel().isLevelStart &&
                   GamePanelUI::action->CheckUseSkill() && game().ui().GetUICount() == 0;
        },
        20));
    skipTutorial();
    GamePanelUI& hud = *GamePanelUI::action;
    SkillLevel& boosters = *SkillLevel::action;
    // The ready banner leaves, and the dimming mask behind it fades.
    seconds(1);

    tap(onScreen(*hud.SkillButtonOf(Put_SkillType::skill_spoon)));
    seconds(0.5);
    ASSERT_TRUE(boosters.bskill_spoon);
    shot("2_spoon_armed");
    const CandyObj* target = nullptr;
    int row = 0, col = 0;
    for (int r = 0; r < board.height() && !target; ++r)
        for (int c = 0; c < board.width() && !target; ++c)
            if (const CandyObj* piece = board.candies().CandyAt(r, c); piece && boosters.Eligible(*piece)) {
                target = piece;
                row = r;
                col = c;
            }
    ASSERT_NE(target, nullptr);
    tap(cellOnScreen(board, row, col));
    EXPECT_EQ(game().user().getSkill(Put_SkillType::skill_spoon), 1);
    seconds(0.6);
    shot("3_spoon_used");
    ASSERT_TRUE(until([&] { return hud.CheckUseSkill() && !boosters.bskill_spoon_Switch; }, 20));

    tap(onScreen(hud.part(GamePanelUI::kPauseButton)));
    seconds(1);
    ASSERT_NE(PausePanel::panel, nullptr);
    ASSERT_EQ(game().ui().Top(), PausePanel::panel);
    shot("4_pause");
    tap(onScreen(*PausePanel::panel->node().find("bg_ft/ResumeButton")));
    seconds(1);
    EXPECT_EQ(game().ui().GetUICount(), 0);

    // One move left: the hinted swap spends it and the continue offer follows once the board is still.
    ASSERT_TRUE(until([&] { return hud.CheckUseSkill(); }, 20));
    game().level().iNowMove = 1;
    playHintedSwap(board);
    EXPECT_EQ(game().level().iNowMove, 0);
    ASSERT_TRUE(until([&] { return game().ui().IsOpen(UIPanelType::LoseBuyStep); }, 30));
    seconds(1);
    shot("5_continue_offer");
}

} // namespace
} // namespace sl::test
