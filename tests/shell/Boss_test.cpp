/*
 * Runs levels with a wolf or a tiger character and checks how BossLevel ties it to goals, moves
 * and result. Goal icons that land drain the wolf's hit points, the bar follows more slowly, and
 * the win flag waits for the bar to empty. The move count sets off the wolf's attacks, and input
 * is held back while isWolfSkill is up. Tests wait for boss.created before looking at the
 * character, which may not exist as soon as play returns.
 */
#include "LevelFixture.h"
#include "board/GameLogic.h"
#include "platform/Node.h"
#include "play/BossLevel.h"
#include "play/Bubble.h"
#include "play/ResultCheck.h"
#include "play/WolfUI.h"

namespace sl::test {
namespace {

using BossTest = LevelTest;

LevelSpec wolfLevel(int hp, int bout, std::vector<std::pair<std::string, int>> goals,
                    std::vector<std::pair<std::string, int>> attack) {
    return {.pieces = kOneMoveBoard,
            .type = 3,
            .wolfHp = hp,
            .wolfbout = bout,
            .wolfTarget = std::move(goals),
            .wolfSkill = std::move(attack)};
}

TEST_F(BossTest, TheWolfLosesHitPointsAsItsGoalsLandAndLeavesAtZeroWhichWinsTheLevel) {
    // Sixty hit points over 3 + 3 goal pieces make 10 a piece, so the three A of the swap should
    // leave 30.
    play(wolfLevel(60, 4, {{"A", 3}, {"E", 3}}, {{"B", 2}}));
    BossLevel& boss = run().boss();
    ASSERT_NE(boss.bar(), nullptr);
    EXPECT_FLOAT_EQ(boss.wolfHpAll, 60);
    EXPECT_EQ(boss.bar()->Slot(0).picture, Bubble::GoalPicture("A", Bubble::kPiece));
    ASSERT_TRUE(runUntil([&] { return boss.created; }, 2));
    ASSERT_NE(boss.character(), nullptr);
    EXPECT_EQ(boss.character()->picture, "Character/wolf");
    // Half the goals land: half the hit points go, and the bar runs down to its new mark.
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    // Both conditions are needed: before the line breaks no icon is flying yet, so flyCount alone
    // would already be 0.
    ASSERT_TRUE(runUntil([this] { return counter(0) == 0 && goals().flyCount == 0; }, 2));
    EXPECT_FLOAT_EQ(boss.wolfHp, 30);
    EXPECT_EQ(boss.bar()->static_fBlood, "50%");
    EXPECT_FALSE(goals().CheckPass());
    seconds(2);
    EXPECT_NEAR(boss.bar()->f_aspirine, 0.5f, 1e-4);
    EXPECT_FALSE(pass().isWinFlag);
    // The rest of the goals: no hit points left; the bar runs out before the wolf leaves and wins.
    for (int i = 0; i < 3; ++i)
        goals().RemoveTarget({}, 4, i, "E", GameLogic::kPiece);
    ASSERT_TRUE(runUntil([this] { return goals().flyCount == 0; }, 2));
    EXPECT_FLOAT_EQ(boss.wolfHp, 0);
    EXPECT_TRUE(goals().CheckPass());
    EXPECT_FALSE(pass().isWinFlag);
    EXPECT_GT(boss.bar()->f_aspirine, 0.f);
    ASSERT_TRUE(runUntil([this] { return pass().isWinFlag; }, 3));
    EXPECT_TRUE(boss.bar()->emptied);
    EXPECT_TRUE(boss.gone);
    EXPECT_EQ(boss.bar()->static_fBlood, "0%");
}

TEST_F(BossTest, EveryBoutTheWolfThrowsItsAttackPiecesAndInputWaitsForThemToLand) {
    // No move is played: the test sets iMoveCount by hand, and 50 open E keep the level from being
    // won meanwhile.
    play(wolfLevel(60, 2, {{"E", 50}}, {{"B", 3}}));
    BossLevel& boss = run().boss();
    ASSERT_TRUE(runUntil([&] { return boss.created; }, 2));
    // One move: nothing yet (the attack comes at a multiple of the bout, from move 2 on).
    pass().iMoveCount = 1;
    seconds(2);
    EXPECT_EQ(boss.thrown, 0);
    pass().iMoveCount = 2;
    ASSERT_TRUE(runUntil([this] { return pass().isWolfSkill; }, 1));
    EXPECT_FALSE(board().logic().CanSelect());
    ASSERT_TRUE(runUntil([this] { return !pass().isWolfSkill; }, 5));
    EXPECT_EQ(boss.thrown, 3);
    EXPECT_EQ(boss.landed, 3);
    // SkillList keeps the move counts that set off an attack: 2 now, then 2 and 4 at the end.
    EXPECT_EQ(boss.SkillList, std::vector<int>{2});
    EXPECT_TRUE(pass().isLevelSwitch);
    // Move 3 readies the next attack; seeing move 2 again attacks no more.
    pass().iMoveCount = 3;
    seconds(1);
    pass().iMoveCount = 2;
    seconds(3);
    EXPECT_EQ(boss.thrown, 3);
    pass().iMoveCount = 4;
    // Six is 3 from move 2 plus 3 from move 4. Checking the flag alone could pass before the
    // second attack has begun.
    ASSERT_TRUE(runUntil([&] { return boss.thrown == 6 && !pass().isWolfSkill; }, 5));
    EXPECT_EQ(boss.SkillList, (std::vector<int>{2, 4}));
}

TEST_F(BossTest, TheWolfThrowsOnlyOntoCellsWithoutTopsJarsWheelsBombsOrPies) {
    play(wolfLevel(60, 2, {{"E", 50}}, {{"B", 3}}));
    board().candies().DestroyCandy(0, 0);
    board().candies().createCandyByRowAndCol(0, 0, "G");
    const auto cells = run().boss().ThrowCells();
    // The board has 5 x 5 = 25 cells, and the G piece placed at (0, 0) rules out one.
    EXPECT_EQ(cells.size(), 24u);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), std::make_pair(0, 0)), 0);
}

TEST_F(BossTest, TheTigerCarriesItsGoalAndTheLevelIsWonWhenItIsMet) {
    play({.pieces = kOneMoveBoard, .type = 2, .goals = {{"A", 3}}});
    BossLevel& boss = run().boss();
    EXPECT_EQ(goals().LeveNum, 1);
    ASSERT_TRUE(runUntil([&] { return boss.created; }, 2));
    ASSERT_NE(boss.character(), nullptr);
    EXPECT_EQ(boss.character()->picture, "Character/tiger");
    // The goal's bubble hangs under the character's node, so it moves along with it.
    EXPECT_EQ(goals().AllTargetBubbles[0]->node.parent(), boss.character());
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return pass().isWinFlag; }, 3));
    EXPECT_EQ(counter(0), 0);
}

TEST_F(BossTest, OutOfMovesTheCharactersPlayTheirLoseAnimationAndTheMusicStopsOnce) {
    play({.pieces = kOneMoveBoard, .moves = 1, .type = 2, .goals = {{"B", 30}}});
    ASSERT_TRUE(runUntil([this] { return run().boss().created; }, 2));
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return run().offersOpened > 0; }, 5));
    // The continue offer was declined.
    run().result().PlayLoseAn(false);
    // A repeated call must not add a second stop to the recorded tracks, hence the count of 1
    // below.
    run().result().PlayLoseAn(false);
    seconds(0.5);
    EXPECT_TRUE(run().result().buySetupDone);
    EXPECT_EQ(std::count(tracks().begin(), tracks().end(), ""), 1);
    EXPECT_TRUE(run().boss().CharactersAnimating());
    // With moves back, nothing of the lose path runs.
    level().iNowMove = 5;
    run().result().PlayLoseAn(false);
    // The animation begun earlier may still be running, so it gets time to end before the check.
    seconds(1.5);
    EXPECT_FALSE(run().boss().CharactersAnimating());
}

} // namespace
} // namespace sl::test
