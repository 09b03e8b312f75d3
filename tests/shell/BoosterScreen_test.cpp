#include "GameFixture.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "platform/Node.h"
#include "play/GamePanelUI.h"
#include "play/Guide.h"
#include "play/PausePanel.h"
#include "play/SkillLevel.h"
#include "progress/UserManager.h"
#include "shell/GameScene.h"
#include "shell/LevelScene.h"
#include "ui/Button.h"
#include "ui/UI.h"

namespace sl::test {
namespace {

// A level from the map's level panel on the real game screen: the display's booster buttons arm the
// boosters over the board, and its pause button opens the pause panel.
class BoosterScreen : public GameTest {
  protected:
    void playLevel(int level) {
        make([](SettingsStore& save) {
            usedSave(20)(save);
            save.setInt(DbKeys::skill_spoon, 2);
            // Today's sign-in offered already: the map opens no panel over the level panel.
            save.setInt(DbKeys::DB_Sgin_("20260310"), 1);
        });
        startUp();
        dynamic_cast<LevelScene&>(current()).StartLevel(level);
        seconds(1);
        press(game->ui().Top()->node(), "bg_ft/StartButton");
        settle();
        ASSERT_EQ(currentType(), EnumSceneType::GameScene);
        // The ready banner, then the short guard of the display's start.
        seconds(2);
        ASSERT_NE(GamePanelUI::action, nullptr);
        ASSERT_NE(SkillLevel::action, nullptr);
        ASSERT_EQ(game->ui().GetUICount(), 0);
        // The level's tutorial is skipped, as a player who knows it does.
        ASSERT_TRUE(Guide::action && Guide::action->isStepShown());
        press(GamePanelUI::action->node(), "GuideUI/skipBtnObj");
        seconds(0.5);
        ASSERT_FALSE(Guide::action->isShowing());
    }
    void press(Node& root, const char* path) {
        Node* node = root.find(path);
        ASSERT_NE(node, nullptr) << path;
        Button* button = current().canvas().get<Button>(*node);
        ASSERT_NE(button, nullptr) << path;
        button->click();
        seconds(0.6);
    }
    void pressBooster(Put_SkillType type) {
        Node* node = GamePanelUI::action->SkillButtonOf(type);
        ASSERT_NE(node, nullptr);
        current().canvas().get<Button>(*node)->click();
        seconds(0.6);
    }
};

TEST_F(BoosterScreen, TheDisplaysBoosterButtonArmsTheSpoonAndASecondTapPutsItAway) {
    playLevel(2);
    GamePanelUI& hud = *GamePanelUI::action;
    SkillLevel& boosters = *SkillLevel::action;
    // Read and kept instead of assumed, because the check after the second tap is that arming and
    // putting away costs nothing.
    const int spoons = game->user().getSkill(Put_SkillType::skill_spoon);
    ASSERT_GT(spoons, 0);

    pressBooster(Put_SkillType::skill_spoon);
    EXPECT_TRUE(boosters.bskill_spoon);
    EXPECT_TRUE(hud.part(GamePanelUI::kSkillMask).visible);
    EXPECT_FALSE(dynamic_cast<GameScene&>(current()).board().logic().InputGatesOpen());
    // Armed, the game does not pause.
    EXPECT_FALSE(hud.PauseClick());

    pressBooster(Put_SkillType::skill_spoon);
    EXPECT_FALSE(boosters.bskill_spoon);
    EXPECT_EQ(game->user().getSkill(Put_SkillType::skill_spoon), spoons);
    // The mask gets another half second before it must be gone, while the armed flag is already
    // clear right after the tap.
    seconds(0.5);
    EXPECT_FALSE(hud.part(GamePanelUI::kSkillMask).visible);

    press(hud.node(), GamePanelUI::kPauseButton);
    ASSERT_NE(PausePanel::panel, nullptr);
    EXPECT_EQ(game->ui().Top(), PausePanel::panel);
    press(PausePanel::panel->node(), "bg_ft/ResumeButton");
    seconds(1);
    EXPECT_EQ(game->ui().GetUICount(), 0);
}

} // namespace
} // namespace sl::test
