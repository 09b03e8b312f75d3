#include "LevelFixture.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "platform/headless/ScriptedAds.h"
#include "play/HintPanel.h"
#include "play/LevelRecord.h"
#include "play/UnlookPanel.h"
#include "play/WinScreen.h"
#include "play/WinSequence.h"
#include "progress/PayManager.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <algorithm>
#include <set>
#include <string>

namespace sl::test {
namespace {

class WinTest : public LevelTest {
  protected:
    LevelSpec winnable(int moves = 3) { return oneMoveLevel(moves); }
    // The swap that wins, then frames until the win screen's next button shows.
    void win() {
        ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
        ASSERT_TRUE(runUntil([this] { return run().winScreen().nextShown; }, 60)) << "no win screen";
    }
    void winLevel(int number, int moves = 3) {
        play(winnable(moves), number);
        win();
    }
    Node& winNode(const std::string& path) {
        Node* node = run().winScreen().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // The screen being left stays until the next frame, so a second tap in the same frame reaches it.
    void clickWin(const std::string& path) { clickWin(run().winScreen(), path); }
    void clickWin(WinScreen& screen, const std::string& path) {
        Button* button = screen.ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        button->click();
    }
    ScriptedAds& ads() { return headless->ads(); }
};

TEST_F(WinTest, ALevelGoesFromTheLastGoalToTheWinScreenWithItsStars) {
    begin(winnable());
    // Start-up switched the daily tasks on; the win switches them on again from level 25 on.
    store().setInt(DbKeys::DB_ChallengeOpen, 0);
    const int gold = user().getGold();
    enter();
    const std::size_t tracksBefore = tracks().size();
    win();
    const LevelManager& lv = level();
    EXPECT_EQ(lv.iStarResult, 3);
    EXPECT_TRUE(lv.isPlayTipWinUI);
    EXPECT_FALSE(ui().IsOpen(UIPanelType::TipWin));
    // The banner saved the result, which the firing saved again with the bonus points.
    EXPECT_EQ(stored(DbKeys::DB_LevelStar_(30)), 3);
    EXPECT_EQ(stored(DbKeys::DB_LevelScore_(30)), lv.LevelScore);
    EXPECT_EQ(user().iNowPassLevelID, 30);
    EXPECT_EQ(leaderboard().bestScore(WinScreen::kLeaderboard), lv.LevelScore);
    // Three first-time stars: three gold, shown on the win screen.
    EXPECT_EQ(user().getGold(), gold + 3);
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
        EXPECT_EQ(played(sound), 1) << sound;
    // The win's music, then silence on the win screen.
    const std::vector<std::string> won(tracks().begin() + static_cast<std::ptrdiff_t>(tracksBefore),
                                       tracks().end());
    ASSERT_GE(won.size(), 2u);
    EXPECT_EQ(won.front(), kWinTrack);
    EXPECT_EQ(won.back(), "");
    // One level record, complete.
    ASSERT_EQ(analytics().records().size(), 1u);
    const auto& record = analytics().records().front();
    EXPECT_EQ(record.at(LevelRecord::kWin), "1");
    EXPECT_EQ(record.at(LevelRecord::kStars), "3");
    EXPECT_EQ(record.at(LevelRecord::kGoals), "A#0");
    EXPECT_EQ(record.at(LevelRecord::kMoves), "2");
    EXPECT_EQ(stored(DbKeys::FB_isreplay), 0);
    EXPECT_EQ(events("2"), 1);
    EXPECT_EQ(events("GoogleRewardGBForWin"), 1);
    // From level 25 on the daily tasks switch on, and today's task panel is due.
    EXPECT_EQ(stored(DbKeys::DB_ChallengeOpen), 1);
    EXPECT_EQ(stored(DbKeys::DB_OpenChallengeUI(headless->deviceClock().dayStamp())), 1);
}

// Every particle picture under a node, however deep.
void particlesUnder(const Node& node, std::set<std::string>& seen) {
    for (const auto& child : node.children()) {
        if (child->name() == "Particle")
            seen.insert(child->picture);
        particlesUnder(*child, seen);
    }
}

TEST_F(WinTest, TheWinRainsConfettiOverTheBoardAndTheStarsAndTheDancerSparkle) {
    play(winnable());
    std::set<std::string> overBoard, onScreen;
    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil(
        [&] {
            particlesUnder(board().effects().layer(), overBoard);
            if (run().winScreen().built())
                particlesUnder(*run().winScreen().Find("Stars")->parent(), onScreen);
            return run().winScreen().nextShown;
        },
        60));
    // The dancer keeps throwing hearts while the screen is up.
    ASSERT_TRUE(runUntil(
        [&] {
            particlesUnder(*run().winScreen().Find("Stars")->parent(), onScreen);
            return onScreen.contains("Particle/heart/0");
        },
        5));
    EXPECT_TRUE(std::any_of(overBoard.begin(), overBoard.end(), [](const std::string& p) {
        return p.starts_with("Particle/confetti/");
    })) << "the ribbon of the win";
    EXPECT_TRUE(onScreen.contains("Particle/star/0")) << "the stars' sparkle as they land";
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
    const double start = headless->clock().time();
    run().win().OverGameCalc();
    // Each count the display's move counter shows, and when.
    std::vector<std::pair<std::string, double>> shown{{hud().text(GamePanelUI::kMovesText), 0}};
    while (headless->clock().time() < start + 1.5) {
        headless->frame();
        if (const std::string now = hud().text(GamePanelUI::kMovesText); now != shown.back().first)
            shown.emplace_back(now, headless->clock().time() - start);
    }
    EXPECT_EQ(run().win().converted, 3);
    const std::vector<std::pair<std::string, double>> expected{
        {"6", 0.0}, {"5", 0.2}, {"4", 0.4}, {"3", 0.6}};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].first, expected[i].first);
        EXPECT_NEAR(shown[i].second, expected[i].second, 1.0 / 60 + 1e-6) << shown[i].first;
    }
    // The bonus phase takes nothing from the move counter itself.
    EXPECT_EQ(level().iNowMove, 7);
}

TEST_F(WinTest, WithNoMovesLeftTheBonusConvertsNothingAndFiresHalfASecondLater) {
    winLevel(30, 1);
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
    const int gold = user().getGold();
    level().iStarResult = 3;
    store().setInt(DbKeys::DB_GoogleRewardGBForWin(30, 1), 1);
    run().winScreen().GoogleRewardGBForWin();
    EXPECT_EQ(user().getGold(), gold + 2);
    EXPECT_EQ(run().winScreen().goldShown, 2);
    EXPECT_EQ(stored(DbKeys::DB_GoogleRewardGBForWin(30, 2)), 1);
    EXPECT_EQ(stored(DbKeys::DB_GoogleRewardGBForWin(30, 3)), 1);
    run().winScreen().goldShown = 0;
    run().winScreen().GoogleRewardGBForWin();
    EXPECT_EQ(user().getGold(), gold + 2);
    EXPECT_EQ(run().winScreen().goldShown, 0);
    level().iStarResult = 0;
    run().winScreen().GoogleRewardGBForWin();
    EXPECT_EQ(user().getGold(), gold + 2);
    EXPECT_EQ(events("GoogleRewardGBForWin"), 1);
}

TEST_F(WinTest, PassingLevelFiveWithTheShuffleLockedOpensTheUnlockPanelFirst) {
    // The unlock panel is claimed here; the level's hint is closed by hand.
    answerPanels = false;
    begin(winnable(), 5);
    ASSERT_EQ(stored(DbKeys::DB_SkillOpen_(4)), 1) << "a fresh save starts with the shuffle locked";
    headless->WaitForLevel();
    ASSERT_TRUE(runUntil([] { return HintPanel::panel && HintPanel::panel->inFront(); }, 5));
    seconds(1);
    click(*HintPanel::panel, "bg_ft/OKButton");
    ASSERT_TRUE(runUntil([this] { return driver().Ready(); }, 5));
    Node& shuffle = *hud().SkillButtonOf(Put_SkillType::skill_xipai);
    EXPECT_EQ(shuffle.findChild("Icon")->picture, "UI/icon/lock");

    ASSERT_TRUE(swap(1, 2, MoveType::RIGHT));
    ASSERT_TRUE(runUntil([this] { return ui().IsOpen(UIPanelType::Unlook); }, 60));
    EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(4)), 0);
    EXPECT_EQ(run().flags.FreeDropsID, 2);
    EXPECT_FALSE(run().winScreen().built() && winNode("NextButton").visible);
    // The claim button shows when the animation raises "use".
    ASSERT_TRUE(runUntil([] { return UnlookPanel::panel && UnlookPanel::panel->claimable; }, 3));
    UnlookPanel& panel = *UnlookPanel::panel;
    EXPECT_EQ(panel.detail.Icon_Image->sprite(), "Img/ShowIcon/boosters_icon_2");
    EXPECT_TRUE(panel.detail.S_ClaimButton_Button->node().visible);
    EXPECT_NE(hud().node().clip, "GamePanelUI/hide");
    panel.detail.S_ClaimButton_Button->click();
    // The shuffle's button works from now on, and the win presentation goes on with the display
    // hiding.
    EXPECT_EQ(shuffle.findChild("Icon")->picture, "UI/icon/shuffle");
    EXPECT_TRUE(game().ui().canvas()->get<Button>(shuffle)->interactable);
    EXPECT_EQ(hud().node().clip, "GamePanelUI/hide");
    ASSERT_TRUE(runUntil([this] { return run().winScreen().nextShown; }, 10));
    EXPECT_FALSE(ui().IsOpen(UIPanelType::Unlook));
    EXPECT_EQ(played("reward"), 1);
}

TEST_F(WinTest, PassingLevelFiveAgainOrWithTheShuffleOpenGoesStraightToTheWinScreen) {
    begin(winnable(), 5);
    store().setInt(DbKeys::DB_SkillOpen_(4), 0);
    enter();
    win();
    EXPECT_EQ(run().flags.FreeDropsID, 0);
    EXPECT_FALSE(ui().IsOpen(UIPanelType::Unlook));
}

TEST_F(WinTest, NextAfterLevelTwoStartsLevelThreeAndAfterLevelThreeGoesToTheMap) {
    winLevel(2);
    const std::string successes = DbKeys::FB_successnum(headless->deviceClock().dayStamp());
    WinScreen& screen = run().winScreen();
    clickWin(screen, "NextButton");
    EXPECT_TRUE(changingScreen());
    EXPECT_EQ(data().iSelectNowLv, 3);
    EXPECT_FALSE(level().isNetLoadOver);
    EXPECT_TRUE(UserManager::NowOverLevelOpenUI);
    EXPECT_EQ(stored(successes), 1);
    EXPECT_EQ(store().getString(DbKeys::FB_Leveltype, ""), "normal");
    EXPECT_EQ(tracks().back(), kMapTrack);
    // A second tap changes nothing.
    clickWin(screen, "NextButton");
    EXPECT_EQ(stored(successes), 1);
    // The game screen comes up again, on level 3.
    EXPECT_EQ(screenAfterChange(), EnumSceneType::GameScene);
    headless->WaitForLevel();
    EXPECT_EQ(level().iLevelIndex, 3);

    winLevel(3);
    clickWin("NextButton");
    EXPECT_EQ(data().iSelectNowLv, 3);
    EXPECT_EQ(screenAfterChange(), EnumSceneType::LevelScene);
}

TEST_F(WinTest, ExitGoesToTheMapAndLeavingKeepsTheInterstitialBookkeeping) {
    begin(winnable(), 12);
    store().setInt(DbKeys::DB_iNowPassLevelID, 20);
    user().LoadFromStore();
    enter();
    win();
    clickWin("ExitButton");
    EXPECT_EQ(events("WinUI:W_Exit:Level_12"), 1);
    EXPECT_EQ(stored(DbKeys::DB_PayWinInterstitialLastTime), static_cast<int>(headless->deviceClock().now()));
    EXPECT_FALSE(user().OpenNewLevel);
    EXPECT_EQ(screenAfterChange(), EnumSceneType::LevelScene);
}

// The free video goes through the game's video manager: counted among the day's videos, and granted
// for the win screen's own completion only.
TEST_F(WinTest, TheFreeVideoPaysFiveGoldOnceAndWithoutAVideoTheTapDoesNothing) {
    winLevel(30);
    ASSERT_TRUE(winNode("FreeButton").visible);
    const int gold = user().getGold();
    ads().setReady(false);
    clickWin("FreeButton");
    EXPECT_TRUE(ads().showing().empty());
    ads().setReady(true);
    clickWin("FreeButton");
    ASSERT_EQ(ads().showing(), std::vector<std::string>{"winPlay"});
    EXPECT_EQ(run().winScreen().indexads, 1);
    ASSERT_TRUE(ads().finish());
    EXPECT_EQ(user().getGold(), gold + 5);
    EXPECT_EQ(game().pay().VideosToday(), 1);
    EXPECT_EQ(stored(DbKeys::DB_GoogleRewardFreeeBtn(30)), 1);
    EXPECT_FALSE(winNode("FreeButton").visible);
    EXPECT_EQ(events("ResAdForWinUI"), 1);
    seconds(1);
    EXPECT_EQ(winNode("Gold/GoldText").text, "+ 8");
    // A second completion, or another screen's, grants nothing.
    run().winScreen().OnVideoCompleted("winPlay");
    game().pay().VideoCallBack("loseBuyStep");
    EXPECT_EQ(user().getGold(), gold + 5);
}

TEST_F(WinTest, AReplayWithTheVideoTakenAndNoNewStarsOffersNoFreeButton) {
    begin(winnable());
    store().setInt(DbKeys::DB_GoogleRewardFreeeBtn(30), 1);
    for (int star = 1; star <= 3; ++star)
        store().setInt(DbKeys::DB_GoogleRewardGBForWin(30, star), 1);
    enter();
    win();
    EXPECT_FALSE(winNode("FreeButton").visible);
    EXPECT_FLOAT_EQ(winNode("NextButton").position.x, -150 + WinScreen::kNextShift);
}

} // namespace
} // namespace sl::test
