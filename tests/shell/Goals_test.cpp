/*
 * Checks how pieces leaving the board become counted goals and how the level's outcome follows.
 * RemoveTarget sends an icon flying and raises flyCount; the counter changes when the icon lands,
 * and the win is declared only after the last one is down. With no moves left and a goal open, the
 * result check opens the continue offer instead. Tests drive this by real swaps or by calling the
 * goals directly, and also cover counter layout and the ready banner.
 */
#include "LevelFixture.h"
#include "board/GameLogic.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "play/Bubble.h"
#include "play/LevelRecord.h"
#include "play/ResultCheck.h"
#include "play/WinSequence.h"
#include "ui/UI.h"

namespace sl::test {
namespace {

using GoalsTest = LevelTest;

// Beyond five goals there is no slot table: every counter keeps its default place.
TEST_F(GoalsTest, CountersTakeTheirSlotsAndBeyondFiveKeepTheirDefaultPlace) {
    // x is compared with the counter node's own position and posx with the bubble's field of that
    // name; both need one entry per goal, as they are indexed up to goals.
    struct Case {
        int goals;
        std::vector<float> x;
        std::vector<float> posx;
    };
    const std::vector<Case> cases{{1, {0.2f}, {3.4f}},
                                  {2, {-0.6f, 0.6f}, {2.42f, 3.62f}},
                                  {3, {-1.3f, -0.15f, 1.0f}, {-0.2f, 1.0f, 2.2f}},
                                  {5, {-2.4f, -1.2f, 0, 1.2f, 2.4f}, {0.63f, 1.82f, 3.02f, 4.23f, 5.42f}},
                                  {6, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        LevelSpec layout{.pieces = kOneMoveBoard};
        // Counts start at 10 and rise by one, so three goals are A 10, B 11 and C 12, and a
        // counter in the wrong slot shows up in value.
        for (int i = 0; i < c.goals; ++i)
            layout.goals.emplace_back(std::string(1, static_cast<char>('A' + i)), 10 + i);
        play(layout);
        ASSERT_EQ(goals().AllTargetBubbles.size(), static_cast<std::size_t>(c.goals));
        for (int i = 0; i < c.goals; ++i) {
            const Bubble& bubble = *goals().AllTargetBubbles[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(bubble.node.position.x, c.x[static_cast<std::size_t>(i)])
                << c.goals << " goals, " << i;
            EXPECT_FLOAT_EQ(bubble.node.position.y, c.goals <= 5 ? 0.38f : 0.0f)
                << c.goals << " goals, " << i;
            EXPECT_FLOAT_EQ(bubble.posx, c.posx[static_cast<std::size_t>(i)]);
            EXPECT_EQ(bubble.value, 10 + i);
        }
        EXPECT_TRUE(pass().isStartGame);
        EXPECT_EQ(goals().LeveNum, c.goals == 1 ? 1 : 3);
    }
}

TEST_F(GoalsTest, TheReadyBannerHoldsMovesForASecondThenTheBoardTakesThem) {
    begin({.pieces = kOneMoveBoard, .goals = {{"A", 3}}});
    headless->WaitForLevel();
    EXPECT_TRUE(ui().IsOpen(UIPanelType::ReadyGo));
    // The two waits close in on one second: at 0.9 s the gates are shut, at 1.1 s the level has
    // started.
    seconds(0.9);
    EXPECT_FALSE(pass().isLevelStart);
    EXPECT_FALSE(board().logic().InputGatesOpen());
    seconds(0.2);
    EXPECT_TRUE(pass().isLevelStart);
    ASSERT_TRUE(runUntil([this] { return driver().Ready(); }, 2));
    EXPECT_FALSE(ui().IsOpen(UIPanelType::ReadyGo));
    EXPECT_NE(game().record().Get(LevelRecord::kStartTime), "0");
    EXPECT_EQ(played("ui_infoboard_in"), 1);
    EXPECT_EQ(played("ui_infoboard_out"), 1);
}

// The win waits for the last goal icon, and wins even though the only move was spent meanwhile.
TEST_F(GoalsTest, TheWinStartsWhenTheLastIconLandsAndBeatsTheMovesRunningOut) {
    play({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"A", 3}}});
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    EXPECT_EQ(level().iNowMove, 0);
    bool sawIconsInFlight = false;
    int flyingWhenWon = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            if (pass().isWinFlag) {
                flyingWhenWon = goals().flyCount;
                return true;
            }
            // The counter has to stay at 3 until the air is clear; icons landing one by one, with
            // a count of 2 in between, would fail here.
            if (goals().flyCount > 0) {
                sawIconsInFlight = true;
                // Still counting: nothing has been declared while an icon is in the air.
                EXPECT_EQ(counter(0), 3);
                EXPECT_FALSE(run().result().BoardSettled());
            }
            return false;
        },
        5));
    EXPECT_TRUE(sawIconsInFlight);
    EXPECT_EQ(flyingWhenWon, 0);
    EXPECT_EQ(counter(0), 0);
    seconds(3);
    EXPECT_EQ(run().offersOpened, 0);
    EXPECT_FALSE(run().hud().isOpenLoseBuyStep);
    EXPECT_EQ(events("2"), 1);
}

// Two cookie tiles under the line: both icons fly to the counter at 1, which ends at -1; one win.
TEST_F(GoalsTest, TwoIconsForACounterAtOneEndItBelowZeroAndWinOnce) {
    // Rows are written from the top and row 0 is the bottom, so the cookies in the fourth of five
    // rows lie in row 1, under the swapped line.
    play({.pieces = kOneMoveBoard,
          .barriers = {". . . . .", ". . . . .", ". . . . .", "CO1 CO1 . . .", ". . . . ."},
          .goals = {{"CO1", 1}}});
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    // With both in the air the counter has not moved yet, so neither is turned away; the landings
    // then take it from 1 to -1.
    ASSERT_TRUE(runUntil([this] { return goals().flyCount == 2; }, 1));
    ASSERT_TRUE(runUntil([this] { return goals().flyCount == 0; }, 2));
    EXPECT_EQ(counter(0), -1);
    EXPECT_TRUE(pass().isWinFlag);
    seconds(1);
    EXPECT_EQ(events("2"), 1);
    EXPECT_EQ(played("ui_box2"), 2);
}

TEST_F(GoalsTest, PiecesOfAMetGoalAndOfNoGoalAreNotCounted) {
    play({.pieces = kOneMoveBoard, .goals = {{"A", 3}, {"B", 50}}});
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return goals().flyCount == 0 && counter(0) == 0; }, 3));
    EXPECT_EQ(counter(1), 50);
    EXPECT_FALSE(pass().isWinFlag);
    EXPECT_EQ(stored(DbKeys::DB_NowPsscandy), 3);
    // Another "A" leaving the board is no longer wanted.
    goals().RemoveTarget({}, 0, 0, "A", GameLogic::kPiece);
    EXPECT_EQ(goals().flyCount, 0);
    // Colour 1 is A and 2 is B. isTargetCandy asks whether a colour is still wanted, isTarget only
    // whether it is among the goals, met or not.
    EXPECT_FALSE(goals().isTargetCandy(1));
    EXPECT_TRUE(goals().isTargetCandy(2));
    EXPECT_TRUE(goals().isTarget("A"));
}

TEST_F(GoalsTest, ColourBarsCountAsOneGoalAndTheGoalIconStartsAtItsCell) {
    play({.pieces = kOneMoveBoard, .goals = {{"CHO", 2}}});
    goals().RemoveTarget({}, 2, 3, "CHO_LAN", GameLogic::kPiece);
    ASSERT_EQ(goals().flyCount, 1);
    const Node* icon = run().root().findChild("GoalIcon");
    ASSERT_NE(icon, nullptr);
    // Cells are 0.76 apart, so column 3, row 2 is (2.28, 1.52) in the board's space; the icon is
    // found under the run's root, so world positions are compared.
    const Vec3 cell = board().root().worldMatrix().apply({3 * 0.76f, 2 * 0.76f, 0});
    EXPECT_NEAR(icon->worldPosition().x, cell.x, 1e-4);
    EXPECT_NEAR(icon->worldPosition().y, cell.y, 1e-4);
    ASSERT_TRUE(runUntil([this] { return goals().flyCount == 0; }, 1));
    EXPECT_EQ(counter(0), 1);
}

TEST_F(GoalsTest, TheChocolateRecountSetsItsCounterAndReportsMilestones) {
    play({.pieces = kOneMoveBoard, .goals = {{"GD", 9}}});
    // A recount writes the counter directly: 9 becomes 4 with no icon to wait for. Reaching 3 is
    // reported once, even when 3 is set twice.
    goals().refreshTarget(4);
    EXPECT_EQ(counter(0), 4);
    EXPECT_EQ(events("6_3"), 0);
    goals().refreshTarget(3);
    goals().refreshTarget(3);
    goals().refreshTarget(2);
    EXPECT_EQ(events("6_3"), 1);
    EXPECT_EQ(events("6_2"), 1);
    EXPECT_EQ(goals().targetindex, 1);
}

TEST_F(GoalsTest, OutOfMovesWithAGoalOpenTheResultCheckOpensTheContinueOffer) {
    play({.pieces = kOneMoveBoard, .moves = 1, .goals = {{"B", 30}}});
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return run().offersOpened > 0; }, 5));
    EXPECT_TRUE(run().hud().isOpenLoseBuyStep);
    EXPECT_TRUE(level().iNowMove == 0);
    EXPECT_TRUE(data().bLoseTip);
    // No B was collected, so the tip names B with all 30 left; the run's flags and data() each
    // hold a copy.
    EXPECT_EQ(run().flags.iLoseTipCount1, 30);
    EXPECT_EQ(run().flags.iLoseTipCount2, "B");
    EXPECT_EQ(data().iLoseTipCount1, 30);
    EXPECT_EQ(data().iLoseTipCount2, "B");
    // Starting the check again changes nothing: the offer is handled for this episode.
    run().result().OpenResultUI();
    seconds(2);
    EXPECT_EQ(run().offersOpened, 1);
    EXPECT_FALSE(pass().isWinFlag);
}

} // namespace
} // namespace sl::test
