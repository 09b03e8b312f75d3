#include "BoosterFixture.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "data/DataManager.h"
#include "play/PlayFlags.h"
#include "play/SkillLevelPresentation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace sl::test {
namespace {

// The pre-level boosters chosen before the level and the replay help, presented when the game
// screen's display starts.
class PreLevelBoosters : public BoosterTest {
  protected:
    // Start-up with the boosters unlocked; the display's start, which raises the presentations'
    // guard, is looked for at the end of every frame from then on.
    void beginPresenting(const LevelSpec& written) {
        beginWithBoosters(written);
        headless->clock().setDraw([this] {
            if (!start_ && LevelRun::action && LevelRun::action->flags.bplayGameSkill)
                start_ = headless->clock().time();
        });
    }
    // The level's board built and the display started (the presentations hold the board's moves
    // back, so the level is not waited for until it takes moves).
    void enterPresenting() {
        headless->WaitForLevel();
        recordRemovals();
        ASSERT_TRUE(runUntil([this] { return start_.has_value(); }, 5)) << "the display never started";
    }
    // Steps to that many seconds after the display started.
    void at(double secondsAfterStart) {
        while (headless->clock().time() < *start_ + secondsAfterStart)
            headless->frame();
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
    void lostBefore(int level, int losses) {
        store().setInt(DbKeys::FB_isreplay, 1);
        store().setInt(DbKeys::FB_LevelLose(level), losses);
        store().setInt(DbKeys::DB_iNowPassLevelID, level - 1);
    }

    std::optional<double> start_;
};

TEST_F(PreLevelBoosters, AllThreeArriveOneAfterAnotherAndHoldPauseAndBoostersBack) {
    const LevelSpec written{.pieces = kOneMoveBoard, .goals = {{"A", 30}}};
    beginPresenting(written);
    for (Put_SkillType type : {Put_SkillType::play1, Put_SkillType::play2, Put_SkillType::play3})
        own(type, 1);
    own(Put_SkillType::skill_spoon, 1);
    data().bSelectPlaySkill1 = data().bSelectPlaySkill2 = data().bSelectPlaySkill3 = true;
    enterPresenting();
    const int moves = written.moves;
    EXPECT_FALSE(data().bSelectPlaySkill1);

    at(3.95);
    EXPECT_EQ(played("ui_add_5moves"), 0);
    EXPECT_FALSE(hud().part(GamePanelUI::kAddMove5).visible);
    at(4.02);
    EXPECT_EQ(played("ui_add_5moves"), 1);
    EXPECT_TRUE(hud().part(GamePanelUI::kAddMove5).visible);
    EXPECT_EQ(level().ilevelMove, moves + 5);
    EXPECT_EQ(level().ifiveadd, 1);
    EXPECT_EQ(played("ui_add_shill_c"), 0);
    at(4.12);
    EXPECT_EQ(played("ui_add_shill_c"), 1);
    at(5.0);
    EXPECT_EQ(cellsWith({SkillType::C_SKILL}).size(), 1u);
    EXPECT_EQ(owned(Put_SkillType::play3), 0);
    at(6.05);
    EXPECT_EQ(played("ui_add_shill"), 0);
    EXPECT_EQ(level().iNowMove, moves);
    at(6.15);
    EXPECT_EQ(played("ui_add_shill"), 1);
    EXPECT_EQ(level().iNowMove, moves + 5);
    EXPECT_EQ(hud().text(GamePanelUI::kMovesText), std::to_string(moves + 5));
    EXPECT_EQ(owned(Put_SkillType::play1), 0);
    at(7.0);
    EXPECT_EQ(cellsWith({SkillType::H_SKILL, SkillType::V_SKILL}).size(), 1u);
    EXPECT_EQ(owned(Put_SkillType::play2), 0);

    // Until 9.5 s: no booster, no swap, no pause (the display reads the same flag).
    at(8.5);
    tapButton(Put_SkillType::skill_spoon);
    at(9.4);
    EXPECT_FALSE(boosters().bskill_spoon);
    EXPECT_TRUE(run().flags.bplayGameSkill);
    EXPECT_FALSE(board().logic().InputGatesOpen());
    EXPECT_FALSE(hud().CheckUseSkill());
    at(9.55);
    EXPECT_FALSE(run().flags.bplayGameSkill);
    EXPECT_TRUE(board().logic().InputGatesOpen());
    const SkillLevelPresentation::Applied& applied = boosters().presentation().applied;
    EXPECT_TRUE(applied.fiveMoves && applied.lineSpecial && applied.colourBomb);
    EXPECT_DOUBLE_EQ(SkillLevelPresentation::GuardSeconds(true, true, true, false), 9.5);
    EXPECT_DOUBLE_EQ(SkillLevelPresentation::GuardSeconds(false, false, false, true), 1.5);
}

// Every colour piece of 5 or lower sits under a lock; cakes and orange pieces fill the rest.
TEST_F(PreLevelBoosters, ListBOffersLockedCellsWhereListAHasNone) {
    beginPresenting(LevelSpec{
        .pieces = {"DG DG DG DG DG", "DG DG DG DG DG", "DG DG A B DG", "DG DG DG DG DG", "F F DG F DG"},
        .tops = {". . . . .", ". . . . .", ". . bgdj1 bgdj1 .", ". . . . .", ". . . . ."},
        .goals = {{"A", 30}}});
    data().bRemindSwitch = false;
    own(Put_SkillType::play2, 1);
    own(Put_SkillType::play3, 1);
    data().bSelectPlaySkill2 = data().bSelectPlaySkill3 = true;
    enterPresenting();
    const std::vector<Position> expected{{2, 2}, {2, 3}};
    EXPECT_TRUE(boosters().presentation().ListA().empty());
    EXPECT_EQ(boosters().presentation().ListB(), expected);

    at(7.0);
    const auto bombs = cellsWith({SkillType::C_SKILL});
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].first, 2);
    EXPECT_TRUE(bombs[0].second == 2 || bombs[0].second == 3);
    // The line special found no cell: nothing made, nothing spent.
    EXPECT_TRUE(cellsWith({SkillType::H_SKILL, SkillType::V_SKILL}).empty());
    EXPECT_EQ(owned(Put_SkillType::play2), 1);
    EXPECT_EQ(owned(Put_SkillType::play3), 0);
}

// The game's replay help as the level's loading applies it: the losses so far decide the colour bomb
// (given and chosen), the replay line and its neighbour and the moves added.
TEST_F(PreLevelBoosters, ReplayHelpForLevel30LostOnceAndTwice) {
    struct Help {
        bool bomb = false, line = false, neighbours = false;
        int bombsOwned = 0;
    };
    struct Case {
        int losses;
        int passed;
        std::optional<Help> help;
        int moves;
    };
    const Case cases[] = {{1, 29, Help{true, false, false, 2}, 25},
                          {2, 29, Help{true, true, true, 2}, 28},
                          // Passed already: a plain start.
                          {2, 30, std::nullopt, 20}};
    for (const Case& c : cases) {
        headless.reset();
        begin({.pieces = kOneMoveBoard, .moves = 20, .goals = {{"A", 30}}});
        lostBefore(30, c.losses);
        store().setInt(DbKeys::DB_iNowPassLevelID, c.passed);
        std::optional<Help> helped;
        level().applyRetryHelp = [this, &helped, apply = level().applyRetryHelp] {
            apply();
            helped = Help{data().bSelectPlaySkill3, data().bRetrySkill1, data().bRetryAdd2Skill,
                          owned(Put_SkillType::play3)};
        };
        headless->WaitForLevel();
        ASSERT_EQ(helped.has_value(), c.help.has_value()) << c.losses << " losses, " << c.passed << " passed";
        if (helped) {
            EXPECT_EQ(helped->bomb, c.help->bomb) << c.losses;
            EXPECT_EQ(helped->line, c.help->line) << c.losses;
            EXPECT_EQ(helped->neighbours, c.help->neighbours) << c.losses;
            // The first-run grant and the bomb the help gives.
            EXPECT_EQ(helped->bombsOwned, c.help->bombsOwned) << c.losses;
        }
        EXPECT_EQ(level().iNowMove, c.moves) << c.losses;
        EXPECT_EQ(level().ilevelMove, 20) << c.losses;
    }
}

// Lost twice: the colour bomb and the replay line arrive together, the line next to the bomb.
TEST_F(PreLevelBoosters, TheReplayLineGoesNextToTheColourBomb) {
    beginPresenting(LevelSpec{.pieces = kOneMoveBoard, .goals = {{"A", 30}}});
    lostBefore(30, 2);
    enterPresenting();
    EXPECT_EQ(level().iNowMove, 28);
    at(3.0);
    const auto bombs = cellsWith({SkillType::C_SKILL});
    const auto lines = cellsWith({SkillType::H_SKILL, SkillType::V_SKILL});
    ASSERT_EQ(bombs.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::abs(bombs[0].first - lines[0].first) + std::abs(bombs[0].second - lines[0].second), 1);
    at(4.45);
    EXPECT_TRUE(run().flags.bplayGameSkill);
    at(4.55);
    EXPECT_FALSE(run().flags.bplayGameSkill);
}

} // namespace
} // namespace sl::test
