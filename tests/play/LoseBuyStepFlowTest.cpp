#include "PlayFixture.h"
#include "board/PassLevel.h"
#include "data/DbKeys.h"
#include "play/LoseBuyStepPanel.h"
#include "play/LosePanel.h"
#include "play/ResultPanels.h"
#include "progress/PayManager.h"
#include "progress/ProgressPanels.h"
#include "ui/Button.h"

#include <memory>
#include <string>

namespace sl::test {
namespace {

// Whole levels played to their end of moves, with the out-of-moves panels and the video dispatcher
// on the stage: the level run's result check opens the offer, and the offer and the lose panel reach
// the level run through their default hooks.
class LoseBuyStepFlowTest : public PlayTest {
  protected:
    LoseBuyStepFlowTest() {
        pay = std::make_unique<PayManager>(
            stage.data, stage.level, stage.user(), stage.ads, stage.deviceClock,
            PayManager::Hooks{.ChangeScene = [this](EnumSceneType scene) { stage.scenes.push_back(scene); }});
        registerProgressPanels(stage.ui(), {stage.data, stage.user(), stage.deviceClock});
        registerResultPanels(
            stage.ui(), pay.get(),
            ResultPanelContext{
                .data = stage.data,
                .level = stage.level,
                .user = stage.user(),
                .clock = stage.deviceClock,
                .analytics = stage.analytics,
                .bReplay = bReplay,
                .iReplay = iReplay,
                .playSound = [this](const std::string& key) { stage.sounds.push_back(key); },
                .ReturnLevelMusic = [this] { stage.music.push_back(LevelMusic::Level); },
                .ChangeScene = [this](EnumSceneType scene) { stage.scenes.push_back(scene); }});
    }

    // Level 30 with one move that takes three of the goal's four "A": the moves run out with it open.
    void outOfMoves() {
        stage.store->setInt(DbKeys::db_gold, 50);
        play({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"A", 4}}});
        ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
        ASSERT_TRUE(runUntil([] { return LoseBuyStepPanel::panel != nullptr; }, 10));
        // In place, where a finger reaches it.
        seconds(1);
    }
    Button& button(const BasePanel& panel, const std::string& path) {
        Node* node = panel.node().find(path);
        EXPECT_NE(node, nullptr) << path;
        return *stage.canvas.get<Button>(*node);
    }

    std::unique_ptr<PayManager> pay;
    bool bReplay = false;
    int iReplay = 0;
};

TEST_F(LoseBuyStepFlowTest, APaidContinueGivesTheLevelFiveMovesAndTheBoardTakesThemAgain) {
    outOfMoves();
    LoseBuyStepPanel& offer = *LoseBuyStepPanel::panel;
    // The result check noted the one open goal for the offer.
    EXPECT_TRUE(offer.node().find("bg_ft/Lose1")->shown());
    EXPECT_EQ(offer.node().find("bg_ft/Lose1/Lose1Text1")->text, "1");
    EXPECT_TRUE(run().hud().isOpenLoseBuyStep);

    button(offer, "bg_ft/Pay_Btn").click();
    EXPECT_EQ(level().iNowMove, 5);
    EXPECT_EQ(stage.user().getGold(), 0);
    ASSERT_TRUE(
        runUntil([this] { return stage.ui().GetUICount() == 0 && LoseBuyStepPanel::panel == nullptr; }, 3));
    EXPECT_FALSE(run().hud().isOpenLoseBuyStep);
    EXPECT_TRUE(stage.data.isBuyStep);
    EXPECT_FALSE(pass().isLoseFlag);
    EXPECT_TRUE(runUntil([this] { return stage.driver().Ready(); }, 5));
}

TEST_F(LoseBuyStepFlowTest, DecliningLosesTheLevelAndAWinLaterClearsTheReplayHelp) {
    outOfMoves();
    button(*LoseBuyStepPanel::panel, "bg_ft/S_CloseButton").click();
    ASSERT_TRUE(runUntil([] { return LosePanel::panel != nullptr; }, 2));
    EXPECT_TRUE(pass().isLoseFlag);
    EXPECT_EQ(stored(DbKeys::FB_isreplay), 1);
    EXPECT_EQ(stored(DbKeys::FB_LevelLose(30)), 1);
    // The level's record went out as lost, with the goal left open.
    ASSERT_FALSE(stage.analytics.records().empty());
    EXPECT_EQ(stage.analytics.records().back().at("win"), "0");
    EXPECT_EQ(stage.analytics.records().back().at("goals"), "A#1");

    // The next level is won in its one move: the replay help is off again.
    play({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"A", 3}}}, 31);
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return pass().isWinFlag; }, 10));
    ASSERT_TRUE(runUntil([this] { return stored(DbKeys::FB_isreplay) == 0; }, 5));
    EXPECT_FALSE(stage.data.isreplay);
}

} // namespace
} // namespace sl::test
