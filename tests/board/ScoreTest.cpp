// Points for matches, specials and blasts, the cascade level, and the score bubbles.
#include "SpecialHelpers.h"
#include "board/CalcScore.h"
#include "board/EffectSpawner.h"
#include "board/ScoreBubbles.h"
#include "board/SkillController.h"
#include "board/TopSpawner.h"
#include "platform/Node.h"

#include <functional>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

// Returns the total of the whole run, so a cascade after the swap would show up in the number. It
// uses EXPECT because the ASSERT macros return without a value and do not compile in a function
// that returns int.
int scoreAfterSwap(const char* pieces, int row, int col, MoveType direction) {
    BoardFixture f;
    written(f, pieces);
    f.start();
    EXPECT_TRUE(f.swap(row, col, direction));
    EXPECT_TRUE(f.driver().RunToRest());
    return f.level.LevelScore;
}

// The A drops from 1:1 into the gap of the bottom row. The line pays 60 once, not 60 for each of
// its three pieces.
TEST(MatchPoints, APlainThreeFromASwapPaysSixtyThroughItsMiddle) {
    EXPECT_EQ(scoreAfterSwap(R"(
        C D B
        B A C
        A C A
    )",
                             1, 1, MoveType::DOWN),
              60);
}

// The swap closes a row of four. The 500 is the full sum, so the 60 that a line of three pays
// through its middle must not be added.
TEST(MatchPoints, AFourPaysOnlyForItsSpecial) {
    EXPECT_EQ(scoreAfterSwap(R"(
        C D B C
        B A C B
        A C A A
    )",
                             1, 1, MoveType::DOWN),
              500);
}

// The top row and the middle column share the A at 2:1. The special gives 500 and the middle of
// the stem 60, which makes 560.
TEST(MatchPoints, ATPaysForItsSpecialAndTheMiddleOfItsStem) {
    BoardFixture f;
    written(f, "A A A\nB A C\nC A B");
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.level.LevelScore, 560);
}

TEST(MatchPoints, TheSecondCascadePassPaysDouble) {
    BoardFixture f;
    // The row of A goes in the first pass; the three C of the first column meet as the pieces
    // above it fall, and go in the second.
    written(f, R"(
        C D B
        C B D
        A A A
        C B D
    )");
    ASSERT_TRUE(f.settle());
    // The first pass pays 60 at level 1, the second 60 times 2.
    EXPECT_EQ(f.level.LevelScore, 60 + 120);
    // The level starts at 1 and rises after each pass that removed something, so it stands at 3
    // after two passes, one above the level the last one was paid at.
    EXPECT_EQ(f.board().score()._iCombo, 3);
    EXPECT_EQ(f.board().score().bdoubleHit, 2);
    EXPECT_EQ(f.sounds.count("combo_sound1"), 2u);
}

TEST(MatchPoints, AMiddleKeptByItsLockPaysOnceAndNotAgainAsTheEndOfALaterLine) {
    BoardFixture f;
    // The row of A pays through its locked middle, which stays; once the lock has gone, swapping it
    // down makes it the left end of row 0's A A A, whose own middle pays.
    f.pieces(R"(
        C B D B
        A A A C
        B C A A
    )")
        .spawnKeys({"DG"})
        .top(". . . .\n. Z . .\n. . . .");
    // Without the dead-board test no reshuffle can move the pieces while the board waits for the
    // lock to go.
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    const PieceRef middle = f.candies().CandyAt(1, 1)->ref();
    ASSERT_TRUE(f.settle());
    f.seconds(1.5);
    ASSERT_EQ(f.board().tops().TopAt(1, 1), nullptr) << "the lock has gone";
    ASSERT_NE(f.candies().Find(middle), nullptr);
    EXPECT_EQ(f.level.LevelScore, 60);
    f.start();
    ASSERT_TRUE(f.swap(1, 1, MoveType::DOWN));
    ASSERT_TRUE(f.driver().RunToRest());
    EXPECT_EQ(f.candies().Find(middle), nullptr);
    // 60 from before plus 60 for the new line. The new line pays at level 1 because the swap set
    // the level back, and 180 would mean the old middle had paid a second time.
    EXPECT_EQ(f.level.LevelScore, 120);
}

TEST(CascadeLevel, StopsAtThirteenAndAnAcceptedSwapStartsAgain) {
    BoardFixture f;
    written(f, R"(
        C D B
        B A C
        A C A
    )");
    CalcScore& score = f.board().score();
    score.playRemove(false);
    EXPECT_EQ(score._iCombo, 1) << "a pass that removed nothing leaves the level";
    // Twenty passes would lift the level from 1 to 21, so this runs well past the limit of 13.
    for (int i = 0; i < 20; ++i)
        score.playRemove(true);
    EXPECT_EQ(score._iCombo, 13);
    EXPECT_EQ(score.iSonudLv, 13);
    EXPECT_EQ(score.bdoubleHit, 12);
    EXPECT_EQ(score.GetComboScore(60), 60 * 13);
    std::vector<int> praised;
    // Set only after the passes above, so the list holds nothing but the calls that belong to the
    // swap.
    f.board().remove().PlayDoubleSonudLv = [&praised](int level) { praised.push_back(level); };
    f.start();
    ASSERT_TRUE(f.swap(1, 1, MoveType::DOWN));
    // Read right after the swap and before its line is cleared, so the reset comes from accepting
    // the swap.
    EXPECT_EQ(score._iCombo, 1);
    EXPECT_EQ(score.iCombonTime, 1);
    ASSERT_TRUE(f.driver().RunToRest());
    EXPECT_EQ(f.level.LevelScore, 60) << "the swap's own line pays at level 1";
    // The move cascaded no further: its end is not praised for the level reached before it.
    EXPECT_EQ(praised, std::vector<int>{0});
}

TEST(BlastPoints, EachBlastPaysPerPieceAndAgainThroughItsBubble) {
    struct Case {
        const char* name;
        std::function<void(SkillController&)> blast;
        int score;
    };
    // The blasts are centred on the A at 2:2, and the centre itself pays nothing. A row has 4
    // other pieces, 4 * 200 = 800, and its bubble adds the same again for 1600. The diagonals of a
    // 5 x 5 board and the ring of a 3 x 3 both hold 8 others, for 3200.
    const Case cases[] = {
        {"a row without its bubble", [](SkillController& s) { s.PDestroyRow(2, 2, 1, false, false, false); },
         4 * 200},
        {"a row with its bubble", [](SkillController& s) { s.PDestroyRow(2, 2, 1, false, false, true); },
         4 * 200 * 2},
        {"the diagonal rays", [](SkillController& s) { s.PDestroyT(2, 2, 1, false); }, 8 * 200 * 2},
        {"the 3 x 3", [](SkillController& s) { s.PDestroyL(2, 2, 1, false); }, 8 * 200 * 2},
        {"the diagonal neighbours", [](SkillController& s) { s.PDestroySmallX(2, 2, 1, false); },
         4 * 200 * 2},
        {"the cross of neighbours", [](SkillController& s) { s.PDestroyCL(2, 2, 1, false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        written(f, R"(
            B C D B C
            C D B C D
            D B A/1 C B
            B C D B C
            C D B C D
        )");
        c.blast(f.board().skills());
        // Read straight after the call with no frame in between, so the points must be added by
        // the blast itself. The board is new for each case, so nothing carries over.
        EXPECT_EQ(f.level.LevelScore, c.score);
    }
}

TEST(BlastPoints, ALineSpecialTakingFivePiecesAddsTwoThousand) {
    BoardFixture f;
    written(f, "A/1 B C D B C");
    // Sets the special off directly, without a swap or a line. Its row holds five other pieces,
    // and the total has to be exactly 2000 once all is still.
    f.candies().CandyAt(0, 0)->Destroy();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.level.LevelScore, 2000);
}

TEST(ScoreBubble, AddsAtOnceAndShowsItsDigitsAQuarterSecondLater) {
    BoardFixture f;
    written(f, "B C D");
    EffectSpawner& effects = f.board().effects();
    effects.CreateScoreBubble(0, 1, 0, 2);
    EXPECT_EQ(f.level.LevelScore, 0);
    EXPECT_EQ(effects.scoreBubbles().waitingCount(), 0u) << "nothing to show for no points";
    effects.CreateScoreBubble(0, 1, 560, 2);
    effects.CreateScoreBubble(0, 2, 7, 100);
    // 560 + 7 is in the score before any frame has run; the bubbles only show it later.
    EXPECT_EQ(f.level.LevelScore, 567);
    f.seconds(0.2);
    EXPECT_EQ(effects.scoreBubbles().shownCount(), 0u);
    f.seconds(0.1);
    // An ASSERT, because front() and back() below must not be called on an empty list.
    ASSERT_EQ(effects.scoreBubbles().shownCount(), 2u);
    const Node& shown = *effects.scoreBubbles().shown().front();
    EXPECT_EQ(shown.sortingOrder, 200);
    ASSERT_EQ(shown.children().size(), 3u);
    // The picture name ends in the colour and then the digit, so 560 in colour 2 starts with 2_5
    // and ends with 2_0. The middle digit of three sits at x = 0, which centres the number.
    EXPECT_EQ(shown.children()[0]->picture, "Img/score/score_2_5");
    EXPECT_EQ(shown.children()[2]->picture, "Img/score/score_2_0");
    EXPECT_NEAR(shown.children()[1]->position.x, 0.0f, 1e-6f) << "the number is centred on its cell";
    EXPECT_EQ(effects.scoreBubbles().shown().back()->children()[0]->picture, "Img/score/score_1_7")
        << "a colour above 6 shows as colour 1";
    f.seconds(1);
    EXPECT_EQ(effects.scoreBubbles().shownCount(), 0u) << "bubbles go by themselves";
    EXPECT_EQ(f.level.LevelScore, 567) << "showing adds nothing more";
}

} // namespace
} // namespace sl::test
