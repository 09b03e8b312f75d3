#include "LevelFixture.h"
#include "board/CandyObj.h"
#include "board/CellObj.h"
#include "board/GribSpawner.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "play/Guide.h"
#include "play/GuideUI.h"
#include "play/PandaSkill.h"
#include "ui/Button.h"
#include "ui/UICanvas.h"

namespace sl::test {
namespace {

// Level 1 as shipped, from a fresh save: its tutorial teaches the swap, the goals, the moves and the
// panda power, with the steps answered by the test itself.
class Tutorial : public LevelTest {
  protected:
    void playLevelOne() {
        headless = std::make_unique<HeadlessGame>(
            HeadlessGame::Options{.dataDir = SUGARLANE_TEST_DATA_DIR, .seed = 7, .answerPanels = false});
        headless->PlayLevel({.number = 1});
        ASSERT_NE(guide(), nullptr);
        waitForStep(1);
    }
    Guide* guide() { return headless->guide(); }
    GuideUI& display() { return *guide()->GuideUIScript; }
    // Frames until step n shows (and has lifted what it lifts).
    void waitForStep(int n) {
        ASSERT_TRUE(runUntil([&] { return guide()->isStepShown() && guide()->iSetp == n + 1; }, 30))
            << "step " << n << " never showed";
        seconds(Guide::kLiftDelay + 0.1);
    }
    void tap(Node& node) {
        // Past the tap lock of the last press.
        seconds(0.6);
        Button* button = hud().canvas().get<Button>(node);
        ASSERT_NE(button, nullptr) << node.name();
        button->click();
    }
    Node& pandaIcon() { return hud().part(GamePanelUI::kPandaIcon); }
    Node& moves() { return hud().part(GamePanelUI::kMoves); }
    int pieceOrder(int row, int col) { return board().candies().CandyAt(row, col)->node.sortingOrder; }
    int cellOrder(int row, int col) { return board().grib().CellAt(row, col)->node.sortingOrder; }
};

// The swap step has an explanation but no next button, lifts its cells, shows the hand and refuses
// every swap but its own; the goal and moves steps lift their parts of the display; the panda step
// makes the power ready and a tap on the icon switches it on without freezing the board; its free
// swap costs no move and needs no line; the last step reads "DONE" and ends the tutorial with
// everything put back and move hints on again.
TEST_F(Tutorial, LevelOneTeachesTheSwapTheGoalsTheMovesAndThePandaToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(playLevelOne());
    EXPECT_TRUE(guide()->isOpenGuide);
    EXPECT_FALSE(data().bRemindSwitch);
    EXPECT_EQ(display().boxPicture(), 1);
    EXPECT_TRUE(display().GuideObj().visible);
    EXPECT_FALSE(display().BtnObj().visible);
    ASSERT_NE(display().guideIconHand(), nullptr);
    EXPECT_FLOAT_EQ(display().skipBtnObj().position.y,
                    display().GuideObj().position.y - GuideUI::kButtonBelowBox)
        << "skip takes the next button's place";
    EXPECT_EQ(pieceOrder(1, 5), Guide::kLiftedPieceOrder);
    EXPECT_EQ(cellOrder(2, 5), Guide::kLiftedCellOrder);
    EXPECT_EQ(pieceOrder(6, 0), 0);
    // The hand goes from the upper marked cell to the lower one and back to its start every 1.5 s.
    const Vec3 earlier = display().guideIconHand()->position;
    seconds(0.75);
    EXPECT_LT(display().guideIconHand()->position.y, earlier.y);

    // Any other swap is refused and costs nothing.
    EXPECT_FALSE(swap(0, 0, MoveType::UP));
    EXPECT_FALSE(swap(2, 4, MoveType::RIGHT));
    EXPECT_EQ(level().iNowMove, 20);
    EXPECT_EQ(guide()->iSetp, 2);
    EXPECT_TRUE(swap(1, 5, MoveType::UP));
    EXPECT_EQ(level().iNowMove, 19);

    ASSERT_NO_FATAL_FAILURE(waitForStep(2));
    EXPECT_EQ(pieceOrder(1, 5), 0) << "the swap step's cells are put back";
    EXPECT_EQ(guide()->SpecialUI, "TASK");
    EXPECT_TRUE(display().BtnObj().visible);
    EXPECT_EQ(display().boxPicture(), 0);
    EXPECT_EQ(goals().AllTargetBubbles.front()->node.sortingOrder, Bubble::kLiftedOrder);
    EXPECT_FALSE(driver().Ready()) << "a step without a swap holds the board";
    tap(display().BtnObj());

    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    EXPECT_NE(goals().AllTargetBubbles.front()->node.sortingOrder, Bubble::kLiftedOrder);
    EXPECT_EQ(moves().sortingOrder, GamePanelUI::kMovesLiftedOrder);
    EXPECT_EQ(moves().parent(), &hud().node());
    tap(display().BtnObj());

    ASSERT_NO_FATAL_FAILURE(waitForStep(4));
    EXPECT_EQ(moves().parent(), &hud().part(GamePanelUI::kTop));
    pandaSkill& panda = *pandaSkill::action;
    EXPECT_TRUE(panda.skillReady);
    EXPECT_FLOAT_EQ(hud().pandaMeter(), 1);
    EXPECT_TRUE(hud().part(GamePanelUI::kPandaReady).visible);
    EXPECT_EQ(pandaIcon().sortingOrder, GamePanelUI::kPandaLiftedOrder);
    EXPECT_TRUE(guide()->ClickPanda);
    EXPECT_FALSE(display().BtnObj().visible);
    EXPECT_EQ(display().boxPicture(), 1);
    tap(pandaIcon());
    EXPECT_TRUE(data().isPanda);
    EXPECT_FALSE(hud().part(GamePanelUI::kSkillMask).visible)
        << "the tutorial's panda does not freeze the board";
    EXPECT_FALSE(hud().part(GamePanelUI::kPandaEffect).visible);
    // A second tap does not take it back while the tutorial holds it.
    tap(pandaIcon());
    EXPECT_TRUE(data().isPanda);

    ASSERT_NO_FATAL_FAILURE(waitForStep(5));
    EXPECT_EQ(pandaIcon().sortingOrder, GamePanelUI::kPandaOrder);
    const std::string left = board().candies().CandyAt(4, 2)->candy.Key;
    const std::string right = board().candies().CandyAt(4, 3)->candy.Key;
    EXPECT_TRUE(swap(4, 2, MoveType::RIGHT));
    EXPECT_EQ(board().candies().CandyAt(4, 3)->candy.Key, left);
    EXPECT_EQ(board().candies().CandyAt(4, 2)->candy.Key, right);
    EXPECT_EQ(level().iNowMove, 19) << "the free swap costs no move";
    EXPECT_FALSE(data().isPanda);
    EXPECT_FALSE(panda.skillReady);
    EXPECT_FALSE(hud().part(GamePanelUI::kPandaReady).visible);

    ASSERT_NO_FATAL_FAILURE(waitForStep(6));
    EXPECT_EQ(guide()->SpecialUI, "END");
    EXPECT_EQ(display().clicktext().text, language("DONE"));
    tap(display().BtnObj());
    ASSERT_TRUE(runUntil([&] { return !guide()->isShowing(); }, 5));
    EXPECT_FALSE(guide()->isOpenGuide);
    EXPECT_TRUE(data().bRemindSwitch);
    EXPECT_EQ(GuideUI::action, nullptr);
    EXPECT_TRUE(driver().WaitUntilReady(10)) << "the board is the player's again";
    for (int step = 1; step <= 6; ++step)
        EXPECT_EQ(events("Tutorial:Tutorial_1:Setp_" + std::to_string(step)), 1) << step;
}

TEST_F(Tutorial, SkippingMidwayPutsBackWhatWasLiftedAndEndsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(playLevelOne());
    EXPECT_TRUE(swap(1, 5, MoveType::UP));
    ASSERT_NO_FATAL_FAILURE(waitForStep(2));
    tap(display().BtnObj());
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    ASSERT_EQ(moves().sortingOrder, GamePanelUI::kMovesLiftedOrder);
    tap(display().skipBtnObj());
    seconds(DataManager::btnAnimationTime + 0.05);
    EXPECT_FALSE(guide()->isShowing());
    EXPECT_FALSE(guide()->isOpenGuide);
    EXPECT_TRUE(data().bRemindSwitch);
    EXPECT_EQ(moves().parent(), &hud().part(GamePanelUI::kTop));
    EXPECT_NE(moves().sortingOrder, GamePanelUI::kMovesLiftedOrder);
    EXPECT_EQ(events("3_10"), 1);
    // It does not come back in this game screen.
    seconds(3);
    EXPECT_FALSE(guide()->isShowing());
    EXPECT_EQ(events("Tutorial:Tutorial_1:Setp_4"), 0);
}

// The pause button does not pause while the tutorial is up, and does once it has ended.
TEST_F(Tutorial, TheGameDoesNotPauseWhileTheTutorialShows) {
    ASSERT_NO_FATAL_FAILURE(playLevelOne());
    EXPECT_FALSE(hud().PauseClick());
    tap(display().skipBtnObj());
    seconds(0.6);
    EXPECT_TRUE(hud().PauseClick());
}

// Level 6 introduces fences: its first step lifts the fenced cells with their fences, and only those,
// and the next step puts them back.
TEST_F(Tutorial, TheFencesOfTheLiftedCellsComeUpWithThemAndGoBackAfter) {
    headless =
        std::make_unique<HeadlessGame>(HeadlessGame::Options{.dataDir = SUGARLANE_TEST_DATA_DIR, .seed = 7});
    headless->PlayLevel({.number = 6});
    ASSERT_NE(guide(), nullptr);
    struct Fences {
        int marked = 0, lifted = 0, liftedUnmarked = 0;
    };
    auto fences = [&] {
        Fences seen;
        board().tops().TopObjArray.forEach([&](TopObj& top) {
            if (!top.kind || !top.kind->isFence)
                return;
            const int row = top.top.Position.r(), col = top.top.Position.c();
            const bool marked = guide()->GuideObj && guide()->GuideObj->at(row, col) > 0;
            const bool lifted = top.node.sortingOrder == Guide::kLiftedCellOrder;
            seen.marked += marked;
            seen.lifted += lifted;
            seen.liftedUnmarked += lifted && !marked;
        });
        return seen;
    };
    ASSERT_TRUE(runUntil([&] { return guide()->iSetp == 2 && fences().lifted > 0; }, 30));
    const Fences first = fences();
    EXPECT_EQ(first.lifted, first.marked);
    EXPECT_EQ(first.liftedUnmarked, 0);
    ASSERT_TRUE(runUntil([&] { return guide()->iSetp == 3 && guide()->isStepShown(); }, 30));
    EXPECT_EQ(fences().lifted, 0);
}

// Level 3 has both a tutorial and the level's hint of its new element: the hint opens a moment after
// the ready banner, and the tutorial's first step waits until it has been closed instead of standing
// behind it.
TEST_F(Tutorial, TheFirstStepWaitsForTheLevelsHintToClose) {
    headless = std::make_unique<HeadlessGame>(
        HeadlessGame::Options{.dataDir = SUGARLANE_TEST_DATA_DIR, .seed = 7, .answerPanels = false});
    headless->PlayLevel({.number = 3});
    ASSERT_NE(guide(), nullptr);
    ASSERT_TRUE(runUntil([&] { return ui().IsOpen(UIPanelType::Hint) || guide()->isStepShown(); }, 10));
    EXPECT_FALSE(guide()->isStepShown()) << "the step showed before the hint";
    ASSERT_TRUE(ui().IsOpen(UIPanelType::Hint));
    seconds(3);
    EXPECT_FALSE(guide()->isStepShown()) << "the step stands behind the hint";
    ui().ClosePanel(true, false);
    ASSERT_TRUE(runUntil([&] { return guide()->isStepShown(); }, 10));
    EXPECT_EQ(ui().GetUICount(), 0);
}

TEST_F(Tutorial, ALevelWithoutOneNeverCreatesTheDisplayAndThePandaStaysAsleep) {
    play(oneMoveLevel());
    seconds(3);
    ASSERT_NE(headless->guide(), nullptr);
    EXPECT_FALSE(headless->guide()->isShowing());
    EXPECT_EQ(GuideUI::action, nullptr);
    EXPECT_TRUE(data().bRemindSwitch);
    // Nothing in a level fills the panda's meter: a tap on its icon does nothing.
    EXPECT_FALSE(pandaSkill::action->skillReady);
    hud().OpenpandaSkill();
    EXPECT_FALSE(data().isPanda);
    EXPECT_TRUE(swap(1, 2, MoveType::RIGHT));
}

// A level that asks for a tutorial whose guide file is missing is played without it, and the log
// names the file.
TEST_F(Tutorial, AMissingGuideIsLoggedAndTheLevelIsPlayedWithoutIt) {
    LogCapture log;
    LevelSpec layout = oneMoveLevel();
    layout.tutorial = true;
    play(layout, 30);
    seconds(2);
    EXPECT_TRUE(log.contains("Data/guide/lv30")) << "the log names the guide";
    EXPECT_FALSE(headless->guide()->isShowing());
    EXPECT_TRUE(data().bRemindSwitch);
    EXPECT_TRUE(swap(1, 2, MoveType::RIGHT));
}

} // namespace
} // namespace sl::test
