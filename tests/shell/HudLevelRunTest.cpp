#include "LevelFixture.h"
#include "play/Bubble.h"
#include "play/GamePanelUI.h"
#include "play/WinScreen.h"

namespace sl::test {
namespace {

// The in-game display over the level run of the game screen: the run shows its moves and counters
// through it, and the display's pause rules and back key read the run.
class HudLevelRun : public LevelTest {
  protected:
    LevelSpec oneMove(int moves = 3) { return oneMoveLevel(moves); }
};

TEST_F(HudLevelRun, TheRunShowsItsMovesAndCountersOnTheDisplay) {
    play(oneMove(5));
    EXPECT_EQ(hud().text(GamePanelUI::kMovesText), "5");
    const Bubble& counter = *goals().AllTargetBubbles.at(0);
    EXPECT_TRUE(counter.digit(2).visible);
    EXPECT_EQ(counter.digit(2).picture, "UI/goal/3");
    EXPECT_EQ(counter.picture, "Candy/A");
    // The single goal takes the moves badge away at the second start step.
    EXPECT_EQ(hud().node().find(GamePanelUI::kMovesImg), nullptr);

    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    // While the goal icons fly no pause is allowed.
    ASSERT_TRUE(runUntil([this] { return goals().flyCount > 0; }, 5));
    EXPECT_FALSE(hud().CheckUseSkill());
    EXPECT_FALSE(hud().Pause());
    ASSERT_TRUE(runUntil([this] { return goals().flyCount == 0; }, 5));
    EXPECT_EQ(counter.digit(2).picture, "UI/goal/10");
    // The last icon won the level: no pause after the win either.
    EXPECT_TRUE(pass().isWinFlag);
    EXPECT_FALSE(hud().Pause());
    EXPECT_FALSE(ui().IsOpen(UIPanelType::Pause));
}

TEST_F(HudLevelRun, TheBackKeyOnTheWinScreenLeavesForTheMap) {
    play(oneMove());
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return run().winScreen().exitShown; }, 60)) << "no win screen";
    EXPECT_FALSE(hud().part(GamePanelUI::kTopBg).visible);
    EXPECT_FALSE(changingScreen());
    hud().OnBackKey();
    EXPECT_EQ(screenAfterChange(), EnumSceneType::LevelScene);
}

} // namespace
} // namespace sl::test
