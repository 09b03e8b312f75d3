#include "GameFixture.h"
#include "board/BoardScene.h"
#include "board/RemoveControlle.h"
#include "play/GamePanelUI.h"
#include "play/GameSceneUI.h"
#include "play/GameUI.h"
#include "shell/GameScene.h"
#include "shell/SoundController.h"
#include "ui/UI.h"
#include "ui/UIManager.h"

namespace sl::test {
namespace {

using HudScreen = GameTest;

// A fresh save plays level 1 first: its game screen comes up with the in-game display.
TEST_F(HudScreen, TheGameScreenOpensTheDisplayOverTheBoardAndLeavesWithIt) {
    make();
    startUp();
    ASSERT_EQ(currentType(), EnumSceneType::GameScene);
    game->frame(); // the display's first frame
    GamePanelUI* hud = GamePanelUI::action;
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(game->uiManager().IsOpen(EnumUIType::GamePanelUI));
    EXPECT_EQ(&hud->canvas(), &current().canvas());
    EXPECT_EQ(hud->text(GamePanelUI::kLevelText), "Level 1");
    EXPECT_EQ(hud->text(GamePanelUI::kMovesCaption), "Moves");
    // The display is the screen's own: the board below still takes the finger.
    EXPECT_FALSE(game->data().bGameingOpenUI);
    EXPECT_TRUE(game->services().ads->isBannerShown());

    // A praise word of the combo sound reaches the display's words.
    ASSERT_NE(GameUI::action, nullptr);
    game->sound().DelayedPlay("great", 0.3);
    seconds(0.2);
    EXPECT_EQ(GameUI::action->shownWord(), "");
    seconds(0.2);
    EXPECT_EQ(GameUI::action->shownWord(), "great");
    EXPECT_TRUE(GameUI::action->effectText().visible);
    // The board's end of a move asks the sound player for the praise of its cascade.
    dynamic_cast<GameScene&>(current()).board().remove().PlayDoubleSonudLv(7);
    seconds(0.4);
    EXPECT_EQ(GameUI::action->shownWord(), "wonderful");

    // Leaving for the map takes the display and the words with the screen.
    ASSERT_NE(GameSceneUI::action, nullptr);
    GameSceneUI::action->Stop();
    settle();
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
    EXPECT_EQ(GamePanelUI::action, nullptr);
    EXPECT_EQ(GameUI::action, nullptr);
    EXPECT_FALSE(game->uiManager().IsOpen(EnumUIType::GamePanelUI));
    // Words asked for on the map go nowhere.
    game->sound().DelayedPlay("good", 0);
    seconds(0.1);
}

} // namespace
} // namespace sl::test
