#include "PlayFixture.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "play/LevelRecord.h"
#include "play/UnlookPanel.h"
#include "play/WinScreen.h"
#include "play/WinSequence.h"
#include "progress/PayManager.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <algorithm>

namespace sl::test {
namespace {

class WinTest : public PlayTest {
  protected:
    // The one-move board with a goal its move meets, and low star thresholds: the swap alone earns
    // three stars.
    LevelSpec winnable(int moves = 3) {
        return {.pieces = kOneMoveBoard,
                .moves = moves,
                .goals = {{"A", 3}},
                .star1 = 10,
                .star2 = 20,
                .star3 = 50};
    }
    void winLevel(int number, int moves = 3) {
        play(winnable(moves), number);
        ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
        ASSERT_TRUE(runUntil([this] { return run().winScreen().nextShown; }, 60)) << "no win screen";
    }
    Node& winNode(const std::string& path) {
        Node* node = run().winScreen().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    void click(const std::string& path) {
        Button* button = run().winScreen().ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        button->click();
    }
    int count(const std::vector<std::string>& list, const std::string& item) const {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
};

TEST_F(WinTest, ALevelGoesFromTheLastGoalToTheWinScreenWithItsStars) {
    winLevel(30);
    const LevelManager& lv = level();
    EXPECT_EQ(lv.iStarResult, 3);
    EXPECT_TRUE(lv.isPlayTipWinUI);
    EXPECT_FALSE(stage.ui().IsOpen(UIPanelType::TipWin));
    // The banner saved the result, which the firing saved again with the bonus points.
    EXPECT_EQ(stored(DbKeys::DB_LevelStar_(30)), 3);
    EXPECT_EQ(stored(DbKeys::DB_LevelScore_(30)), lv.LevelScore);
    EXPECT_EQ(stage.user().iNowPassLevelID, 30);
    EXPECT_EQ(stage.leaderboard.bestScore(WinScreen::kLeaderboard), lv.LevelScore);
    // Three first-time stars: three gold, shown on the win screen.
    EXPECT_EQ(stage.user().getGold(), 3);
    EXPECT_EQ(winNode("Gold/GoldText").text, "+3");
    EXPECT_EQ(winNode("Score/ScoreText").text, std::to_string(lv.LevelScore));
    EXPECT_EQ(run().winScreen().starsShown, 3);
    for (const char* star : {"Stars/Star0", "Stars/Star1", "Stars/Star2"})
        EXPECT_TRUE(winNode(star).visible) << star;
    EXPECT_TRUE(winNode("ExitButton").visible);
    EXPECT_TRUE(winNode("NextButton").visible);
    EXPECT_TRUE(winNode("FreeButton").visible);
    // Everything of the level slid away.
    EXPECT_FLOAT_EQ(board().screenPlay().position.y, WinScreen::kSlideTo);
    for (const char* sound : {"cheer", "ui_win", "ui_winStar_1", "ui_winStar_2", "ui_winStar_3"})
        EXPECT_EQ(count(stage.sounds, sound), 1) << sound;
    ASSERT_GE(stage.music.size(), 2u);
    EXPECT_EQ(stage.music.front(), LevelMusic::Win);
    EXPECT_EQ(stage.music.back(), LevelMusic::Stop);
    // One level record, complete.
    ASSERT_EQ(stage.analytics.records().size(), 1u);
    const auto& record = stage.analytics.records().front();
    EXPECT_EQ(record.at(LevelRecord::kWin), "1");
    EXPECT_EQ(record.at(LevelRecord::kStars), "3");
    EXPECT_EQ(record.at(LevelRecord::kGoals), "A#0");
    EXPECT_EQ(record.at(LevelRecord::kMoves), "2");
    EXPECT_EQ(stored(DbKeys::FB_isreplay), 0);
    EXPECT_EQ(events("2"), 1);
    EXPECT_EQ(events("GoogleRewardGBForWin"), 1);
    // From level 25 on the daily tasks switch on, and today's task panel is due.
    EXPECT_EQ(stored(DbKeys::DB_ChallengeOpen), 1);
    EXPECT_EQ(stored(DbKeys::DB_OpenChallengeUI(stage.deviceClock.dayStamp())), 1);
}

TEST_F(WinTest, SpecialsLeftOnTheBoardGoOffBeforeTheMovesBecomeSpecials) {
    play(winnable(4));
    CandyObj* special = board().candies().CandyAt(4, 4);
    ASSERT_NE(special, nullptr);
    special->candy.skillType = SkillType::V_SKILL;
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return level().isPlayTipWinUI; }, 5));
    ASSERT_TRUE(runUntil([this] { return pass().bReadyWinUI; }, 1));
    EXPECT_EQ(run().win().iMove, 0) << "the bonus phase began before the board was cleared";
    ASSERT_TRUE(runUntil([this] { return !pass().bReadyWinUI; }, 10));
    EXPECT_FALSE(pass().haveSkill());
    ASSERT_TRUE(runUntil([this] { return run().win().converted == 3; }, 3));
    EXPECT_EQ(run().win().iMove, 3);
}

TEST_F(WinTest, AFloorCoverLevelCountsItsOpenCellsAndIsWonWhenNoneIsLeft) {
    const std::string jam = "PDB PDB PDB PDB PDB";
    LevelSpec layout{.pieces = kOneMoveBoard, .type = 4, .goals = {{"PDB", 25}}};
    layout.barriers = {". PDB PDB PDB PDB", jam, jam, jam, jam};
    play(layout);
    ASSERT_TRUE(level().bDIBAN);
    EXPECT_EQ(counter(0), 25);
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    // One cell is still open: every counter shows it, and no icon flies.
    ASSERT_TRUE(runUntil([this] { return counter(0) == 1; }, 2));
    EXPECT_EQ(goals().olddibancount, 1);
    EXPECT_EQ(goals().flyCount, 0);
    EXPECT_FALSE(pass().isWinFlag);
    // Covered: the win starts at the count, with no icon to wait for.
    board().grib().NewBarrier(4, 0, "PDB");
    goals().RemoveTarget({}, 4, 0, "A", GameLogic::kPiece);
    EXPECT_EQ(counter(0), 0);
    EXPECT_TRUE(pass().isWinFlag);
}

// The moves left become specials on the candidate cells, one every 0.2 s, and the counter shows one
// less each time; with 7 moves and only 3 candidates, 3 become specials.
TEST_F(WinTest, TheBonusPhaseConvertsAsManyPiecesAsThereAreCandidates) {
    stage.hud = &hud;
    play({.pieces = kOneMoveBoard, .goals = {{"B", 99}}});
    // Only three cells still hold plain pieces; colour bombs without a special are no candidates.
    int kept = 0;
    for (int row = 0; row < board().height(); ++row)
        for (int col = 0; col < board().width(); ++col)
            if (row != 4 || col > 2) {
                board().candies().DestroyCandy(row, col);
                board().candies().createCandyByRowAndCol(row, col, "G");
            } else {
                ++kept;
            }
    ASSERT_EQ(kept, 3);
    pass().isWinFlag = true;
    level().iNowMove = 7;
    hud.shown.clear();
    run().win().OverGameCalc();
    seconds(1.5);
    EXPECT_EQ(run().win().converted, 3);
    ASSERT_GE(hud.shown.size(), 4u);
    const std::vector<std::pair<int, double>> expected{{6, 0.0}, {5, 0.2}, {4, 0.4}, {3, 0.6}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hud.shown[i].first, expected[i].first);
        EXPECT_NEAR(hud.shown[i].second, expected[i].second, 1e-9);
    }
    EXPECT_EQ(hud.shown.size(), 4u);
    // The bonus phase takes nothing from the move counter itself.
    EXPECT_EQ(level().iNowMove, 7);
}

TEST_F(WinTest, WithNoMovesLeftTheBonusConvertsNothingAndFiresHalfASecondLater) {
    play(winnable(1));
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return run().winScreen().nextShown; }, 60));
    EXPECT_EQ(run().win().converted, 0);
    EXPECT_EQ(run().win().iMove, 0);
}

TEST_F(WinTest, TheKindOfARemainingMoveFollowsBoardSizeMovesAndScore) {
    struct Case {
        const char* what;
        int width, height;
        int score, moves;
        // 0: the colour-bomb square special; 1: a line special either way.
        int kind;
    };
    const std::vector<Case> cases{{"54 cells, many moves", 9, 6, 5000, 5, 0},
                                  {"54 cells, few moves, low score", 9, 6, 1000, 3, 1},
                                  {"54 cells, few moves, more", 9, 6, 1001, 3, 0},
                                  {"50 cells, many moves", 5, 10, 100, 5, 1},
                                  {"50 cells, few moves, score at star 2", 5, 10, 2000, 3, 0},
                                  {"50 cells, few moves, above star 2", 5, 10, 2001, 3, 1}};
    for (const Case& c : cases) {
        LevelSpec layout{.goals = {{"A", 50}}, .spawn = {"A", "B", "C", "D"}};
        for (int r = 0; r < c.height; ++r) {
            std::string row;
            for (int col = 0; col < c.width; ++col)
                row += col ? " ." : ".";
            layout.pieces.push_back(row);
        }
        play(layout);
        EXPECT_EQ(run().win().VisibleCells(), c.width * c.height) << c.what;
        for (int draw = 0; draw < 8; ++draw) {
            const SkillType kind = run().win().GetRemainSkill(c.score, c.moves);
            if (c.kind == 0)
                EXPECT_EQ(kind, SkillType::C_5_SKILL) << c.what;
            else
                EXPECT_TRUE(kind == SkillType::H_SKILL || kind == SkillType::V_SKILL) << c.what;
        }
    }
}

TEST_F(WinTest, FirstTimeStarsPayOneGoldEachAndAReplayPaysNothing) {
    play(winnable());
    level().iStarResult = 3;
    stage.store->setInt(DbKeys::DB_GoogleRewardGBForWin(30, 1), 1);
    run().winScreen().GoogleRewardGBForWin();
    EXPECT_EQ(stage.user().getGold(), 2);
    EXPECT_EQ(run().winScreen().goldShown, 2);
    EXPECT_EQ(stored(DbKeys::DB_GoogleRewardGBForWin(30, 2)), 1);
    EXPECT_EQ(stored(DbKeys::DB_GoogleRewardGBForWin(30, 3)), 1);
    run().winScreen().goldShown = 0;
    run().winScreen().GoogleRewardGBForWin();
    EXPECT_EQ(stage.user().getGold(), 2);
    EXPECT_EQ(run().winScreen().goldShown, 0);
    level().iStarResult = 0;
    run().winScreen().GoogleRewardGBForWin();
    EXPECT_EQ(stage.user().getGold(), 2);
    EXPECT_EQ(events("GoogleRewardGBForWin"), 1);
}

TEST_F(WinTest, PassingLevelFiveWithTheShuffleLockedOpensTheUnlockPanelFirst) {
    stage.hud = &hud;
    stage.store->setInt(DbKeys::DB_SkillOpen_(4), 1);
    play(winnable(), 5);
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return stage.ui().IsOpen(UIPanelType::Unlook); }, 60));
    EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(4)), 0);
    EXPECT_EQ(run().flags.FreeDropsID, 2);
    EXPECT_FALSE(run().winScreen().built() && winNode("NextButton").visible);
    // The claim button shows when the animation raises "use".
    ASSERT_TRUE(runUntil([] { return UnlookPanel::panel && UnlookPanel::panel->claimable; }, 3));
    UnlookPanel& panel = *UnlookPanel::panel;
    EXPECT_EQ(panel.detail.Icon_Image->sprite(), "Img/ShowIcon/boosters_icon_2");
    EXPECT_TRUE(panel.detail.S_ClaimButton_Button->node().visible);
    panel.detail.S_ClaimButton_Button->click();
    EXPECT_EQ(hud.unlocked, std::vector<int>{2});
    EXPECT_EQ(hud.hides, 1);
    ASSERT_TRUE(runUntil([this] { return run().winScreen().nextShown; }, 10));
    EXPECT_FALSE(stage.ui().IsOpen(UIPanelType::Unlook));
    EXPECT_EQ(count(stage.sounds, "reward"), 1);
}

TEST_F(WinTest, PassingLevelFiveAgainOrWithTheShuffleOpenGoesStraightToTheWinScreen) {
    stage.store->setInt(DbKeys::DB_SkillOpen_(4), 0);
    winLevel(5);
    EXPECT_EQ(run().flags.FreeDropsID, 0);
}

TEST_F(WinTest, NextAfterLevelTwoStartsLevelThreeAndAfterLevelThreeGoesToTheMap) {
    winLevel(2);
    click("NextButton");
    ASSERT_EQ(stage.scenes, std::vector<EnumSceneType>{EnumSceneType::GameScene});
    EXPECT_EQ(stage.data.iSelectNowLv, 3);
    EXPECT_FALSE(level().isNetLoadOver);
    EXPECT_TRUE(UserManager::NowOverLevelOpenUI);
    EXPECT_EQ(stored(DbKeys::FB_successnum(stage.deviceClock.dayStamp())), 1);
    EXPECT_EQ(stage.store->getString(DbKeys::FB_Leveltype, ""), "normal");
    EXPECT_EQ(stage.music.back(), LevelMusic::Map);
    // A second tap changes nothing.
    click("NextButton");
    EXPECT_EQ(stage.scenes.size(), 1u);

    stage.scenes.clear();
    winLevel(3);
    click("NextButton");
    EXPECT_EQ(stage.scenes, std::vector<EnumSceneType>{EnumSceneType::LevelScene});
    EXPECT_EQ(stage.data.iSelectNowLv, 3);
}

TEST_F(WinTest, ExitGoesToTheMapAndLeavingKeepsTheInterstitialBookkeeping) {
    stage.store->setInt(DbKeys::DB_iNowPassLevelID, 20);
    stage.user().LoadFromStore();
    winLevel(12);
    click("ExitButton");
    EXPECT_EQ(stage.scenes, std::vector<EnumSceneType>{EnumSceneType::LevelScene});
    EXPECT_EQ(events("WinUI:W_Exit:Level_12"), 1);
    EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), static_cast<int>(stage.deviceClock.now()));
    EXPECT_FALSE(stage.user().OpenNewLevel);
}

TEST_F(WinTest, TheFreeVideoPaysFiveGoldOnceAndWithoutAVideoTheTapDoesNothing) {
    winLevel(30);
    ASSERT_TRUE(winNode("FreeButton").visible);
    const int gold = stage.user().getGold();
    stage.ads.setReady(false);
    click("FreeButton");
    EXPECT_TRUE(stage.ads.showing().empty());
    stage.ads.setReady(true);
    click("FreeButton");
    ASSERT_EQ(stage.ads.showing(), std::vector<std::string>{"winPlay"});
    EXPECT_EQ(run().winScreen().indexads, 1);
    ASSERT_TRUE(stage.ads.finish());
    EXPECT_EQ(stage.user().getGold(), gold + 5);
    EXPECT_EQ(stored(DbKeys::DB_GoogleRewardFreeeBtn(30)), 1);
    EXPECT_FALSE(winNode("FreeButton").visible);
    EXPECT_EQ(events("ResAdForWinUI"), 1);
    seconds(1);
    EXPECT_EQ(winNode("Gold/GoldText").text, "+ 8");
    // A completion for another place, or a second one, grants nothing.
    run().winScreen().OnVideoCompleted("winPlay");
    EXPECT_EQ(stage.user().getGold(), gold + 5);
}

TEST_F(WinTest, WithTheVideoDispatcherTheFreeVideoIsGrantedThroughItAndCounted) {
    PayManager pay(stage.data, stage.level, stage.user(), stage.ads, stage.deviceClock);
    pay.SetVideoReward("winPlay", [] { LevelRun::action->winScreen().ResAdForWinUI(); });
    winLevel(30);
    const int gold = stage.user().getGold();
    stage.ads.setReady(true);
    click("FreeButton");
    ASSERT_EQ(stage.ads.showing(), std::vector<std::string>{"winPlay"});
    ASSERT_TRUE(stage.ads.finish());
    EXPECT_EQ(stage.user().getGold(), gold + 5);
    EXPECT_EQ(pay.VideosToday(), 1);
    EXPECT_FALSE(winNode("FreeButton").visible);
    // Another screen's completion is not the win screen's.
    pay.VideoCallBack("loseBuyStep");
    EXPECT_EQ(stage.user().getGold(), gold + 5);
}

TEST_F(WinTest, AReplayWithTheVideoTakenAndNoNewStarsOffersNoFreeButton) {
    stage.store->setInt(DbKeys::DB_GoogleRewardFreeeBtn(30), 1);
    for (int star = 1; star <= 3; ++star)
        stage.store->setInt(DbKeys::DB_GoogleRewardGBForWin(30, star), 1);
    winLevel(30);
    EXPECT_FALSE(winNode("FreeButton").visible);
    EXPECT_FLOAT_EQ(winNode("NextButton").position.x, -150 + WinScreen::kNextShift);
}

} // namespace
} // namespace sl::test
