/*
 * Checks the boosters chosen before a level and the help given when a lost level is replayed.
 * Choices and stock must be set before startDisplay, which reads and clears the choices; the at
 * calls then walk along a timeline of sounds, new pieces and spent stock. The replay help acts
 * earlier, while the level loads, so its hook and the stored losses must be in place before that.
 * It uses the same selection flags and stock as the player's own choice, so both end in the same
 * display.
 */
#include "BoosterFixture.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "data/DataManager.h"
#include "play/PlayFlags.h"
#include "play/SkillLevelPresentation.h"
#include "play/SkillLevelRetryHelp.h"

#include <algorithm>
#include <cstdlib>

namespace sl::test {
namespace {

// Times in these tests count from startDisplay, not from the previous step, so frame rounding does
// not add up along a test.
class PreLevelBoosters : public BoosterTest {
  protected:
    // The display starts now; `at` steps to that many seconds after it.
    void startDisplay() {
        // Read before the presentations start, so that the offsets include their very first frame.
        start_ = stage.clock.time();
        boosters->StartPresentations();
    }
    void at(double secondsAfterStart) {
        // Stops on the first frame at or after the target, which can be slightly late; the tests
        // therefore check a little before and after an event, such as 3.95 and 4.02. A target
        // already passed returns at once, so calls must go forward in time.
        while (stage.clock.time() < start_ + secondsAfterStart)
            stage.clock.advanceFrame();
    }
    int played(const std::string& sound) const {
        return static_cast<int>(std::count(stage.sounds.begin(), stage.sounds.end(), sound));
    }
    // Cells holding a piece of a special kind.
    std::vector<std::pair<int, int>> cellsWith(std::initializer_list<SkillType> kinds) {
        std::vector<std::pair<int, int>> cells;
        for (int row = 0; row < board().height(); ++row)
            for (int col = 0; col < board().width(); ++col)
                if (const CandyObj* piece = board().candies().CandyAt(row, col);
                    piece && std::find(kinds.begin(), kinds.end(), piece->candy.skillType) != kinds.end())
                    cells.emplace_back(row, col);
        return cells;
    }
    void installRetryHelp() {
        // The hook runs during loading, so it has to be installed before playWithBoosters or
        // LoadLevelText.
        stage.level.applyRetryHelp = [this] {
            SkillLevelRetryHelp::Apply(stage.data, stage.level, stage.user());
        };
    }
    void lostBefore(int level, int losses) {
        // Help needs all three values: the replay mark, the loss count of this level, and a last
        // passed level below it. For level 30 the last is 29; storing 30 there turns the help off.
        stage.store->setInt(DbKeys::FB_isreplay, 1);
        stage.store->setInt(DbKeys::FB_LevelLose(level), losses);
        stage.store->setInt(DbKeys::DB_iNowPassLevelID, level - 1);
    }

    double start_ = 0;
};

TEST_F(PreLevelBoosters, AllThreeArriveOneAfterAnotherAndHoldPauseAndBoostersBack) {
    playWithBoosters(LevelSpec{.pieces = kOneMoveBoard, .goals = {{"A", 30}}});
    for (Put_SkillType type : {Put_SkillType::play1, Put_SkillType::play2, Put_SkillType::play3})
        own(type, 1);
    own(Put_SkillType::skill_spoon, 1);
    stage.data.bSelectPlaySkill1 = stage.data.bSelectPlaySkill2 = stage.data.bSelectPlaySkill3 = true;
    const int moves = level().iNowMove;
    startDisplay();
    EXPECT_TRUE(run().flags.bplayGameSkill);
    // Starting the display uses up the choice, so the flag is already false while the booster is
    // still on its way.
    EXPECT_FALSE(stage.data.bSelectPlaySkill1);

    at(3.95);
    EXPECT_EQ(played("ui_add_5moves"), 0);
    at(4.02);
    EXPECT_EQ(played("ui_add_5moves"), 1);
    EXPECT_EQ(hud->addMove5Pops, 1);
    // The two move counters change at different times: ilevelMove goes up with the pop at about 4
    // s, iNowMove only with the sound at about 6.1 s.
    EXPECT_EQ(level().ilevelMove, moves + 5);
    EXPECT_EQ(level().ifiveadd, 1);
    EXPECT_EQ(played("ui_add_shill_c"), 0);
    at(4.12);
    EXPECT_EQ(played("ui_add_shill_c"), 1);
    at(5.0);
    EXPECT_EQ(cellsWith({SkillType::C_SKILL}).size(), 1u);
    // Stock is charged when a booster takes effect, not when it is chosen: play3 with its bomb,
    // play1 with the moves, play2 with the line piece.
    EXPECT_EQ(owned(Put_SkillType::play3), 0);
    at(6.05);
    EXPECT_EQ(played("ui_add_shill"), 0);
    EXPECT_EQ(level().iNowMove, moves);
    at(6.15);
    EXPECT_EQ(played("ui_add_shill"), 1);
    EXPECT_EQ(level().iNowMove, moves + 5);
    EXPECT_EQ(owned(Put_SkillType::play1), 0);
    at(7.0);
    EXPECT_EQ(cellsWith({SkillType::H_SKILL, SkillType::V_SKILL}).size(), 1u);
    EXPECT_EQ(owned(Put_SkillType::play2), 0);

    // Until 9.5 s: no booster, no swap, no pause (the display reads the same flag).
    at(8.5);
    // A spoon is in stock, so only bplayGameSkill can keep this tap from arming it.
    boosters->OnSkillButton(Put_SkillType::skill_spoon);
    at(9.4);
    EXPECT_FALSE(boosters->bskill_spoon);
    EXPECT_TRUE(run().flags.bplayGameSkill);
    EXPECT_FALSE(board().logic().InputGatesOpen());
    at(9.55);
    EXPECT_FALSE(run().flags.bplayGameSkill);
    EXPECT_TRUE(board().logic().InputGatesOpen());
    const SkillLevelPresentation::Applied& applied = boosters->presentation().applied;
    EXPECT_TRUE(applied.fiveMoves && applied.lineSpecial && applied.colourBomb);
    // The guard's length depends on what is being shown: 9.5 s with the first three set, as
    // bracketed by 9.4 and 9.55 above, and 1.5 s with just the last.
    EXPECT_DOUBLE_EQ(SkillLevelPresentation::GuardSeconds(true, true, true, false), 9.5);
    EXPECT_DOUBLE_EQ(SkillLevelPresentation::GuardSeconds(false, false, false, true), 1.5);
}

// Every colour piece of 5 or lower sits under a lock; cakes and orange pieces fill the rest.
TEST_F(PreLevelBoosters, ListBOffersLockedCellsWhereListAHasNone) {
    stage.data.bRemindSwitch = false;
    playWithBoosters(LevelSpec{
        .pieces = {"DG DG DG DG DG", "DG DG DG DG DG", "DG DG A B DG", "DG DG DG DG DG", "F F DG F DG"},
        .tops = {". . . . .", ". . . . .", ". . bgdj1 bgdj1 .", ". . . . .", ". . . . ."},
        .goals = {{"A", 30}}});
    // A and B in the middle row are the only candidates, and both are under tops. List A leaves
    // such cells out, list B keeps them.
    const std::vector<Position> expected{{2, 2}, {2, 3}};
    EXPECT_TRUE(boosters->presentation().ListA().empty());
    EXPECT_EQ(boosters->presentation().ListB(), expected);

    own(Put_SkillType::play2, 1);
    own(Put_SkillType::play3, 1);
    stage.data.bSelectPlaySkill2 = stage.data.bSelectPlaySkill3 = true;
    startDisplay();
    at(7.0);
    // The bomb can use list B and may land on either locked cell, so both columns are accepted.
    const auto bombs = cellsWith({SkillType::C_SKILL});
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].first, 2);
    EXPECT_TRUE(bombs[0].second == 2 || bombs[0].second == 3);
    // The line special found no cell: nothing made, nothing spent.
    EXPECT_TRUE(cellsWith({SkillType::H_SKILL, SkillType::V_SKILL}).empty());
    EXPECT_EQ(owned(Put_SkillType::play2), 1);
    EXPECT_EQ(owned(Put_SkillType::play3), 0);
}

TEST_F(PreLevelBoosters, ReplayHelpForLevel30LostOnceAndTwice) {
    installRetryHelp();
    stage.data.iSelectNowLv = 30;
    // Stock is compared with this starting value because each helped load gives one more play3:
    // plus 1 after the first, plus 2 after the second.
    const int play3 = owned(Put_SkillType::play3);
    const std::string file = LevelSpec{.pieces = kOneMoveBoard, .moves = 20, .goals = {{"A", 30}}}.json();
    auto load = [&] { stage.level.LoadLevelText(file, "lv30.json"); };

    lostBefore(30, 1);
    load();
    const int fileMoves = 20;
    // The extra moves go to the moves left only: 20 + 5 = 25, while the level's own total stays
    // 20.
    EXPECT_EQ(stage.level.iNowMove, fileMoves + 5);
    EXPECT_EQ(stage.level.ilevelMove, fileMoves);
    EXPECT_TRUE(stage.data.bSelectPlaySkill3);
    EXPECT_EQ(owned(Put_SkillType::play3), play3 + 1);
    EXPECT_FALSE(stage.data.bRetrySkill1);
    EXPECT_FALSE(stage.data.bRetryAdd2Skill);

    lostBefore(30, 2);
    load();
    EXPECT_EQ(stage.level.iNowMove, fileMoves + 8);
    EXPECT_TRUE(stage.data.bSelectPlaySkill3);
    EXPECT_TRUE(stage.data.bRetrySkill1);
    EXPECT_TRUE(stage.data.bRetryAdd2Skill);
    EXPECT_EQ(owned(Put_SkillType::play3), play3 + 2);

    // Passed already: a plain start.
    stage.data.bRetrySkill1 = stage.data.bSelectPlaySkill3 = false;
    // The two losses are still stored; passing the level is what stops the help. The flags were
    // cleared first so that a value left from the last load cannot hide a failure.
    stage.store->setInt(DbKeys::DB_iNowPassLevelID, 30);
    load();
    EXPECT_EQ(stage.level.iNowMove, fileMoves);
    EXPECT_FALSE(stage.data.bRetrySkill1);
}

TEST_F(PreLevelBoosters, TheHelpByBandAndLosses) {
    struct Case {
        int level, losses;
        bool bomb, line, area, neighbours;
        int moves;
    };
    // Columns are level, losses, colourBomb, retryLine, retryArea, neighbours, moves. The rows sit
    // at band edges such as 50/51, 100/101 and 151/152: one loss gives 5 moves at level 50 but 3
    // at 51. In these rows neighbours is set only where a bomb comes with a line or an area piece.
    const Case cases[] = {
        {50, 1, true, false, false, false, 5},  {50, 3, true, true, false, true, 8},
        {51, 1, true, false, false, false, 3},  {100, 2, true, true, false, true, 5},
        {101, 1, true, false, false, false, 0}, {151, 2, true, false, false, false, 3},
        {151, 3, true, false, true, true, 5},   {152, 1, false, false, false, false, 3},
        {200, 2, false, true, false, false, 3}, {200, 5, false, true, true, false, 5},
    };
    for (const Case& c : cases) {
        const auto help = SkillLevelRetryHelp::For(c.level, c.losses);
        EXPECT_EQ(help.colourBomb, c.bomb) << c.level << "/" << c.losses;
        EXPECT_EQ(help.retryLine, c.line) << c.level << "/" << c.losses;
        EXPECT_EQ(help.retryArea, c.area) << c.level << "/" << c.losses;
        EXPECT_EQ(help.neighbours, c.neighbours) << c.level << "/" << c.losses;
        EXPECT_EQ(help.moves, c.moves) << c.level << "/" << c.losses;
    }
}

// Lost twice: the colour bomb and the replay line arrive together, the line next to the bomb.
TEST_F(PreLevelBoosters, TheReplayLineGoesNextToTheColourBomb) {
    installRetryHelp();
    lostBefore(30, 2);
    playWithBoosters(LevelSpec{.pieces = kOneMoveBoard, .goals = {{"A", 30}}});
    // Two losses at level 30 add 8 moves, already included in the 28 before the display starts.
    EXPECT_EQ(level().iNowMove, 28);
    startDisplay();
    at(3.0);
    const auto bombs = cellsWith({SkillType::C_SKILL});
    const auto lines = cellsWith({SkillType::H_SKILL, SkillType::V_SKILL});
    ASSERT_EQ(bombs.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    // The row and column distances add up to 1, so the cells share a side; a diagonal neighbour
    // would give 2.
    EXPECT_EQ(std::abs(bombs[0].first - lines[0].first) + std::abs(bombs[0].second - lines[0].second), 1);
    at(4.45);
    EXPECT_TRUE(run().flags.bplayGameSkill);
    at(4.55);
    EXPECT_FALSE(run().flags.bplayGameSkill);
}

} // namespace
} // namespace sl::test
