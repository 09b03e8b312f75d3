#include "PlayFixture.h"
#include "play/Bubble.h"
#include "play/GamePanelUI.h"
#include "play/GameSceneUI.h"
#include "play/HudLinks.h"
#include "play/WinScreen.h"
#include "ui/UIManager.h"

namespace sl::test {
namespace {

// The in-game display over a real level run: the run shows its moves and counters through it, and
// the display's pause rules and back key read the run.
class HudLevelRun : public PlayTest {
  protected:
    HudLevelRun() : manager(stage.ui().context(), stage.ui()) {
        manager.RegisterScreen(EnumUIType::GamePanelUI, [this] {
            return std::make_unique<GamePanelUI>(GamePanelUI::Services{
                .data = stage.data,
                .level = stage.level,
                .ui = stage.ui(),
                .ads = stage.ads,
                .analytics = stage.analytics,
                .deviceClock = stage.deviceClock,
                .clips = stage.clips,
                .playSound = [this](const std::string& key) { stage.sounds.push_back(key); }});
        });
    }
    ~HudLevelRun() override {
        stage.Leave();
        scene.reset();
    }

    GamePanelUI& playWithHud(const LevelSpec& layout, int number = 30) {
        scene = std::make_unique<GameSceneUI>(manager, stage.canvas, stage.data, stage.clips, [] {});
        scene->Start();
        stage.clock.advanceFrame();
        GamePanelUI* hud = GamePanelUI::action;
        EXPECT_NE(hud, nullptr);
        stage.hud = hud;
        play(layout, number);
        LinkHudToLevelRun(*hud, run());
        return *hud;
    }
    LevelSpec oneMove(int moves = 3) {
        return {.pieces = kOneMoveBoard,
                .moves = moves,
                .goals = {{"A", 3}},
                .star1 = 10,
                .star2 = 20,
                .star3 = 50};
    }

    UIManager manager;
    std::unique_ptr<GameSceneUI> scene;
};

TEST_F(HudLevelRun, TheRunShowsItsMovesAndCountersOnTheDisplay) {
    GamePanelUI& hud = playWithHud(oneMove(5));
    EXPECT_EQ(hud.text(GamePanelUI::kMovesText), "5");
    const Bubble& counter = *goals().AllTargetBubbles.at(0);
    EXPECT_TRUE(counter.digit(2).visible);
    EXPECT_EQ(counter.digit(2).picture, "UI/goal/3");
    EXPECT_EQ(counter.picture, "Candy/A");
    // The single goal takes the moves badge away at the second start step.
    EXPECT_EQ(hud.node().find(GamePanelUI::kMovesImg), nullptr);

    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    // While the goal icons fly no pause is allowed.
    ASSERT_TRUE(runUntil([this] { return goals().flyCount > 0; }, 5));
    EXPECT_FALSE(hud.CheckUseSkill());
    EXPECT_FALSE(hud.Pause());
    ASSERT_TRUE(runUntil([this] { return goals().flyCount == 0; }, 5));
    EXPECT_EQ(counter.digit(2).picture, "UI/goal/10");
    // The last icon won the level: no pause after the win either.
    EXPECT_TRUE(pass().isWinFlag);
    EXPECT_FALSE(hud.Pause());
    EXPECT_FALSE(stage.ui().IsOpen(UIPanelType::Pause));
}

TEST_F(HudLevelRun, TheBackKeyOnTheWinScreenLeavesForTheMap) {
    GamePanelUI& hud = playWithHud(oneMove());
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return run().winScreen().exitShown; }, 60)) << "no win screen";
    EXPECT_FALSE(hud.part(GamePanelUI::kTopBg).visible);
    EXPECT_TRUE(stage.scenes.empty());
    hud.OnBackKey();
    EXPECT_EQ(stage.scenes, std::vector<EnumSceneType>{EnumSceneType::LevelScene});
}

} // namespace
} // namespace sl::test
