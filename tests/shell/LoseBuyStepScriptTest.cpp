/*
 * Plays a level whose one move leaves its goal open and lets a scripted player answer the continue
 * offers that follow. start() builds the level, sets the gold and the video state, ties the script
 * to the game clock and makes the losing move; after that, stepping frames drives the offers. The
 * tests read the outcome from the moves, the gold, the script's count of answers and the run's
 * request for the lose panel.
 */
#include "LevelFixture.h"
#include "data/DbKeys.h"
#include "platform/headless/ScriptedAds.h"
#include "play/LoseBuyStepPanel.h"
#include "play/LoseBuyStepPanelScript.h"

#include <memory>
#include <string>
#include <vector>

namespace sl::test {
namespace {

using Answer = LoseBuyStepPanelScript::Answer;

// A headless player answering the continue offers of a level whose one move leaves a goal open.
class LoseBuyStepScriptTest : public LevelTest {
  protected:
    void start(std::vector<Answer> answers, int gold, bool video = false) {
        begin({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"A", 4}}});
        store().setInt(DbKeys::db_gold, gold);
        headless->ads().setReady(video);
        // Built after begin(), which makes the game whose UI the script takes. The last argument
        // lets the script end a playing video through the scripted ads.
        script = std::make_unique<LoseBuyStepPanelScript>(ui(), std::move(answers), video,
                                                          [this] { headless->ads().finish(); });
        // The hook reaches the script through the fixture at each call, so the script has to exist
        // before enter() runs frames.
        headless->clock().addHook([this](double) { script->Update(); });
        enter();
        ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    }
    bool lost() {
        return runUntil([this] { return run().losePanelRequested; }, 20);
    }
    // The moves are used up again, as by the player's last move (once the offer before has gone).
    void outOfMovesAgain() {
        level().iNowMove = 0;
        run().hud().SetMovesView(0, 0);
    }

    std::unique_ptr<LoseBuyStepPanelScript> script;
};

TEST_F(LoseBuyStepScriptTest, OffersAreAnsweredInOrderOnePerOffer) {
    // A continue costs 50, so this gold pays for exactly one and the second offer is met by
    // Decline.
    start({Answer::Continue, Answer::Decline}, 50);
    ASSERT_TRUE(runUntil([this] { return level().iNowMove == 5; }, 10));
    EXPECT_EQ(user().getGold(), 0);
    EXPECT_EQ(script->answered(), 1u);
    ASSERT_TRUE(runUntil([] { return LoseBuyStepPanel::panel == nullptr; }, 3));

    outOfMovesAgain();
    ASSERT_TRUE(lost());
    EXPECT_EQ(run().offersOpened, 2);
    EXPECT_EQ(script->answered(), 2u);
    EXPECT_FALSE(script->stopped());
    EXPECT_EQ(level().iNowMove, 0);
}

TEST_F(LoseBuyStepScriptTest, AnOfferNoAnswerIsLeftForRunsOutIntoTheLosePanel) {
    start({}, 500);
    ASSERT_TRUE(runUntil([] { return LoseBuyStepPanel::panel != nullptr; }, 10));
    const double opened = headless->clock().time();
    ASSERT_TRUE(lost());
    EXPECT_NEAR(headless->clock().time() - opened, 16.1, 0.1);
    EXPECT_EQ(user().getGold(), 500);
}

TEST_F(LoseBuyStepScriptTest, AContinueShortOfGoldStopsInTheShop) {
    // One gold short of the price: the answer still counts as given, but the moves stay at 0.
    start({Answer::Continue, Answer::Decline}, 49);
    ASSERT_TRUE(runUntil([this] { return script->stopped(); }, 10));
    EXPECT_EQ(ui().Top()->GetUIPanelType(), UIPanelType::BuyGold);
    EXPECT_EQ(script->answered(), 1u);
    EXPECT_EQ(level().iNowMove, 0);
    // Nothing more is answered: the shop stays in front.
    seconds(20);
    EXPECT_EQ(script->answered(), 1u);
    EXPECT_FALSE(run().losePanelRequested);
}

TEST_F(LoseBuyStepScriptTest, WithVideosTheFirstOfferIsTakenByItsVideoAndLaterOnesArePaid) {
    start({Answer::Continue, Answer::Continue}, 60, true);
    ASSERT_TRUE(runUntil([this] { return level().iNowMove == 5; }, 10));
    EXPECT_EQ(user().getGold(), 60);
    EXPECT_EQ(level().videoSetup, 1);
    ASSERT_TRUE(runUntil([] { return LoseBuyStepPanel::panel == nullptr; }, 3));

    outOfMovesAgain();
    ASSERT_TRUE(runUntil([this] { return level().iNowMove == 5; }, 10));
    // The video continue left the 60 gold alone; the paid one takes 50 of it.
    EXPECT_EQ(user().getGold(), 10);
    EXPECT_EQ(level().videoSetup, 1);
    EXPECT_EQ(level().bBuySetupOne, 2);
}

} // namespace
} // namespace sl::test
