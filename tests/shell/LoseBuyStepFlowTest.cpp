#include "LevelFixture.h"
#include "data/DbKeys.h"
#include "play/LoseBuyStepPanel.h"
#include "play/LoseCharacter.h"
#include "play/LosePanel.h"
#include "shell/MusicController.h"
#include "ui/Button.h"

#include <string>

namespace sl::test {
namespace {

// Whole levels played to their end of moves: the level run's result check opens the game's continue
// offer, and the offer and the lose panel reach the level run through their default hooks.
class LoseBuyStepFlowTest : public LevelTest {
  protected:
    // Level 30 with one move that takes three of the goal's four "A": the moves run out with it open.
    void outOfMoves() {
        begin({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"A", 4}}});
        store().setInt(DbKeys::db_gold, 50);
        enter();
        ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
        ASSERT_TRUE(runUntil([] { return LoseBuyStepPanel::panel != nullptr; }, 10));
        // In place, where a finger reaches it.
        seconds(1);
    }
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
    EXPECT_EQ(user().getGold(), 0);
    ASSERT_TRUE(runUntil([this] { return ui().GetUICount() == 0 && LoseBuyStepPanel::panel == nullptr; }, 3));
    EXPECT_FALSE(run().hud().isOpenLoseBuyStep);
    EXPECT_TRUE(data().isBuyStep);
    EXPECT_FALSE(pass().isLoseFlag);
    // The display's counter shows them a moment after the offer goes.
    EXPECT_TRUE(runUntil([this] { return hud().text(GamePanelUI::kMovesText) == "5"; }, 1));
    EXPECT_TRUE(runUntil([this] { return driver().Ready(); }, 5));
}

TEST_F(LoseBuyStepFlowTest, DecliningLosesTheLevelAndAWinLaterClearsTheReplayHelp) {
    outOfMoves();
    button(*LoseBuyStepPanel::panel, "bg_ft/S_CloseButton").click();
    ASSERT_TRUE(runUntil([] { return LosePanel::panel != nullptr; }, 2));
    EXPECT_TRUE(pass().isLoseFlag);
    EXPECT_EQ(game().music().track(), "music/4");
    EXPECT_FALSE(game().music().looping()) << "the lose tune plays once under the panel";
    // The panda comes on beside the goals and slumps through its lose animation.
    ASSERT_NE(run().loseCharacter(), nullptr);
    const Node& panda = *run().loseCharacter()->node();
    EXPECT_TRUE(panda.shown());
    EXPECT_EQ(panda.clip, "Girl/lose");
    EXPECT_EQ(stored(DbKeys::FB_isreplay), 1);
    EXPECT_EQ(stored(DbKeys::FB_LevelLose(30)), 1);
    // The level's record went out as lost, with the goal left open.
    ASSERT_FALSE(analytics().records().empty());
    EXPECT_EQ(analytics().records().back().at("win"), "0");
    EXPECT_EQ(analytics().records().back().at("goals"), "A#1");

    // The next level is won in its one move: the replay help is off again.
    begin({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"A", 3}}}, 31);
    ASSERT_EQ(stored(DbKeys::FB_isreplay), 1) << "the start-up kept the replay help";
    enter();
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return pass().isWinFlag; }, 10));
    ASSERT_TRUE(runUntil([this] { return stored(DbKeys::FB_isreplay) == 0; }, 5));
    EXPECT_FALSE(data().isreplay);
}

} // namespace
} // namespace sl::test
