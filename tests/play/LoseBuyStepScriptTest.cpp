/*
 * Plays a level until its moves run out and lets a scripted player answer the continue offers. A
 * clock hook polls the script as game time runs, so answers happen while the tests wait in
 * runUntil for their effect on moves, gold or panels. Between two offers a test waits until the
 * first panel is gone before it uses up the moves again.
 */
#include "PlayFixture.h"
#include "data/DbKeys.h"
#include "play/LoseBuyStepPanel.h"
#include "play/LoseBuyStepPanelScript.h"
#include "play/ResultPanelsStage.h"

#include <memory>
#include <string>
#include <vector>

namespace sl::test {
namespace {

using Answer = LoseBuyStepPanelScript::Answer;

// A headless player answering the continue offers of a level whose one move leaves a goal open.
class LoseBuyStepScriptTest : public PlayTest {
  protected:
    // Gold, video state and the polling hook are set up before the level starts, so they are in
    // place when the single move brings up the offer. The callback given to the script completes
    // the video that is showing.
    void start(std::vector<Answer> answers, int gold, bool video = false) {
        stage.store->setInt(DbKeys::db_gold, gold);
        stage.ads.setReady(video);
        script = std::make_unique<LoseBuyStepPanelScript>(stage.ui(), std::move(answers), video,
                                                          [this] { stage.ads.finish(); });
        hook = stage.clock.addHook([this](double) { script->Update(); });
        play({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"A", 4}}});
        ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    }
    // Twenty seconds leave room for an unanswered offer to run through its whole countdown.
    bool lost() {
        return runUntil([this] { return run().losePanelRequested; }, 20);
    }
    // The moves are used up again, as by the player's last move (once the offer before has gone).
    void outOfMovesAgain() {
        level().iNowMove = 0;
        run().hud().SetMovesView(0, 0);
    }

    ResultPanelsStage panels{stage};
    std::unique_ptr<LoseBuyStepPanelScript> script;
    GameClock::HookId hook = 0;
};

TEST_F(LoseBuyStepScriptTest, OffersAreAnsweredInOrderOnePerOffer) {
    // Fifty gold pays for exactly one continue, so the second answer has to be the decline.
    start({Answer::Continue, Answer::Decline}, 50);
    ASSERT_TRUE(runUntil([this] { return level().iNowMove == 5; }, 10));
    EXPECT_EQ(stage.user().getGold(), 0);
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
    const double opened = stage.clock.time();
    ASSERT_TRUE(lost());
    // The countdown shows 15 for 2.1 seconds and then needs 14 more one-second steps to reach 0,
    // which makes 16.1.
    EXPECT_NEAR(stage.clock.time() - opened, 16.1, 0.1);
    EXPECT_EQ(stage.user().getGold(), 500);
}

TEST_F(LoseBuyStepScriptTest, AContinueShortOfGoldStopsInTheShop) {
    // With 49 gold the offer is one short of its price. The attempt counts as an answer, and the
    // decline after it stays unused.
    start({Answer::Continue, Answer::Decline}, 49);
    ASSERT_TRUE(runUntil([this] { return script->stopped(); }, 10));
    EXPECT_EQ(stage.ui().Top()->GetUIPanelType(), UIPanelType::BuyGold);
    EXPECT_EQ(script->answered(), 1u);
    EXPECT_EQ(level().iNowMove, 0);
    // Nothing more is answered: the shop stays in front.
    stage.clock.advanceSeconds(20);
    EXPECT_EQ(script->answered(), 1u);
    EXPECT_FALSE(run().losePanelRequested);
}

TEST_F(LoseBuyStepScriptTest, WithVideosTheFirstOfferIsTakenByItsVideoAndLaterOnesArePaid) {
    start({Answer::Continue, Answer::Continue}, 60, true);
    ASSERT_TRUE(runUntil([this] { return level().iNowMove == 5; }, 10));
    EXPECT_EQ(stage.user().getGold(), 60);
    EXPECT_EQ(level().videoSetup, 1);
    ASSERT_TRUE(runUntil([] { return LoseBuyStepPanel::panel == nullptr; }, 3));

    outOfMovesAgain();
    ASSERT_TRUE(runUntil([this] { return level().iNowMove == 5; }, 10));
    // The video left the 60 gold untouched, and this continue takes 50 of it. The video count
    // stays at 1, while bBuySetupOne has counted both continues.
    EXPECT_EQ(stage.user().getGold(), 10);
    EXPECT_EQ(level().videoSetup, 1);
    EXPECT_EQ(level().bBuySetupOne, 2);
}

} // namespace
} // namespace sl::test
