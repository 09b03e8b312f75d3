/*
 * Plays boosters on a running level as a player would, by tapping a booster's button and then a
 * cell, and checks flags, stock, removed pieces, sounds and analytics. Two flags named after the
 * spoon serve other boosters as well: bskill_spoon says that one is armed, bskill_spoon_Switch
 * that it is still active, and bSkillIng is up while an effect runs. A test starts the level,
 * writes its stock, taps, then lets the board settle before reading all that an effect removed.
 */
#include "BoosterFixture.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "data/DataManager.h"
#include "play/BoosterEffects.h"
#include "play/CandyShuffleParent.h"
#include "play/PlayFlags.h"
#include "play/Reshuffle.h"
#include "progress/BuySkillPanel.h"
#include "ui/UI.h"

#include <algorithm>

namespace sl::test {
namespace {

using InLevelBoosters = BoosterTest;

// Rows top first: row 2 is "D B C D B"; no line is ready-made.
const LevelSpec kBoard{.pieces = kOneMoveBoard, .goals = {{"A", 30}}};

TEST_F(InLevelBoosters, TappingTheArmedSpoonAgainDisarmsItWithoutSpending) {
    playWithBoosters(kBoard);
    own(Put_SkillType::skill_spoon, 2);
    EXPECT_TRUE(noneArmedShown());

    tapButton(Put_SkillType::skill_spoon);
    EXPECT_TRUE(boosters().bskill_spoon);
    EXPECT_TRUE(boosters().bskill_spoon_Switch);
    EXPECT_TRUE(armedShown(Put_SkillType::skill_spoon));
    EXPECT_EQ(hud().part(GamePanelUI::kSkillBg).findChild("Remark")->text, language("SKILLREMARK1"));
    EXPECT_EQ(hud().part(GamePanelUI::kSkillBg).findChild("Icon")->picture, "UI/icon/spoon");
    // Armed: the board takes no swap and the hint waits.
    EXPECT_FALSE(board().logic().InputGatesOpen());

    tapButton(Put_SkillType::skill_spoon);
    EXPECT_FALSE(boosters().bskill_spoon);
    EXPECT_FALSE(boosters().bskill_spoon_Switch);
    EXPECT_TRUE(noneArmedShown());
    // Arming moved the button out of its bar to lift it above the mask, so disarming has to put it
    // back.
    EXPECT_EQ(buttonOf(Put_SkillType::skill_spoon).parent(), &hud().part(GamePanelUI::kSkillBar));
    EXPECT_EQ(owned(Put_SkillType::skill_spoon), 2);
    EXPECT_TRUE(board().logic().InputGatesOpen());
    // A tap on a piece now is no booster's.
    tapCell(2, 2);
    EXPECT_TRUE(removed_.empty());
    EXPECT_FALSE(analytics().has("Level:BuySpoon:Level_30"));
}

TEST_F(InLevelBoosters, TheDropperRefusesAStripedPieceTheSpoonDestroysItAndFiresItsStripe) {
    playWithBoosters(kBoard);
    board().candies().CandyAt(2, 2)->ChangeToSkill(SkillType::H_SKILL, false, false, false);
    ASSERT_TRUE(settle());
    own(Put_SkillType::skill_dropper, 1);
    own(Put_SkillType::skill_spoon, 1);

    tapButton(Put_SkillType::skill_dropper);
    tapCell(2, 2);
    // Refused: armed but inactive, nothing spent, nothing taken.
    EXPECT_TRUE(boosters().bskill_spoon);
    EXPECT_FALSE(boosters().bskill_spoon_Switch);
    EXPECT_EQ(owned(Put_SkillType::skill_dropper), 1);
    EXPECT_FALSE(run().flags.bSkillIng);
    // Two seconds give a late removal time to show up, so the empty list means the refusal held.
    seconds(2);
    EXPECT_TRUE(removed_.empty());
    // A refused dropper stays armed, so its button is tapped once more to clear the way for the
    // spoon.
    tapButton(Put_SkillType::skill_dropper);
    EXPECT_FALSE(boosters().bskill_spoon);

    const int score = level().LevelScore;
    tapButton(Put_SkillType::skill_spoon);
    tapCell(2, 2);
    EXPECT_EQ(owned(Put_SkillType::skill_spoon), 0);
    EXPECT_TRUE(run().flags.bSkillIng);
    // The spoon disarms as soon as it is used, while its effect still runs; the brush, by
    // contrast, stays armed through its sweep.
    EXPECT_FALSE(boosters().bskill_spoon);
    EXPECT_TRUE(analytics().has("Level:BuySpoon:Level_30"));
    ASSERT_TRUE(settle());
    // The stripe went off along its row.
    for (int col = 0; col < 5; ++col)
        EXPECT_TRUE(removedAt(2, col)) << col;
    EXPECT_GT(level().LevelScore, score);
    EXPECT_EQ(played("item_spoon"), 1);
    // None left: the spoon's badge shows the shop's add mark.
    EXPECT_EQ(buttonOf(Put_SkillType::skill_spoon).findChild("SkilliNumber")->picture, "UI/hud/add");
}

TEST_F(InLevelBoosters, TheDropperTakesEveryPieceOfTheChosenKeyAndTheChosenOneLast) {
    playWithBoosters(kBoard);
    own(Put_SkillType::skill_dropper, 1);
    int pieces = 0;
    // Counted before the booster is used, since removals and refilling change the board.
    board().candies().CandyObjArray.forEach([&](const CandyObj& piece) { pieces += piece.candy.Key == "B"; });

    tapButton(Put_SkillType::skill_dropper);
    tapCell(2, 1);
    EXPECT_EQ(owned(Put_SkillType::skill_dropper), 0);
    // The chosen piece pulses first: nothing goes before the drops have flown.
    seconds(0.5 + BoosterEffects::kDropperPulse);
    EXPECT_TRUE(removed_.empty());
    ASSERT_TRUE(settle());
    std::vector<std::pair<int, int>> taken;
    // Lines that form as the board refills can take other keys, so only B is compared.
    for (const auto& [key, cell] : removed_)
        if (key == "B")
            taken.push_back(cell);
    ASSERT_EQ(static_cast<int>(taken.size()), pieces);
    EXPECT_EQ(taken.back(), std::make_pair(2, 1));
    EXPECT_FALSE(boosters().bskill_spoon_Switch);
}

TEST_F(InLevelBoosters, TheBrushTakesItsColumnAndRowButNotTheFountainNorTheChains) {
    // The rows are written top first but counted from the bottom: bgs10 in the first string is
    // cell (4, 2), GDFSQ in the third is (2, 0). Both lie on the cross through the tapped (2, 2),
    // so seven of its nine cells are cleared.
    LevelSpec chains{.pieces = {"B C bgs10 B C", "C D B C D", "GDFSQ B C D B", "A A B A C", "B C D B D"},
                     .goals = {{"A", 30}}};
    playWithBoosters(chains);
    own(Put_SkillType::skill_brush, 1);

    tapButton(Put_SkillType::skill_brush);
    tapCell(2, 2);
    // Armed while the trails sweep.
    EXPECT_TRUE(boosters().bskill_spoon);
    seconds(BoosterEffects::kBrushSweep - 0.1);
    EXPECT_TRUE(removed_.empty());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(boosters().bskill_spoon);
    EXPECT_EQ(owned(Put_SkillType::skill_brush), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(removedAt(2, i), i != 0) << "row, column " << i;
        EXPECT_EQ(removedAt(i, 2), i != 4) << "column, row " << i;
    }
    // Both pieces keep their cells, bgs10 even though the column under it was cleared.
    EXPECT_EQ(keyAt(2, 0), "GDFSQ");
    EXPECT_EQ(keyAt(4, 2), "bgs10");
    // bgs1 and bgs10 are skipped but bgs11 is not, so matching on the prefix alone would be wrong.
    EXPECT_TRUE(BoosterEffects::BrushSkips("bgs1"));
    EXPECT_FALSE(BoosterEffects::BrushSkips("bgs11"));
}

TEST_F(InLevelBoosters, TheCreamMakesARandomSpecialAndTheShuffleAsksTheLevelRunToDeal) {
    playWithBoosters(kBoard);
    own(Put_SkillType::skill_cream, 1);
    tapButton(Put_SkillType::skill_cream);
    tapCell(2, 2);
    seconds(1.1);
    const SkillType made = board().candies().CandyAt(2, 2)->candy.skillType;
    // The kind is drawn at random, so four are accepted here; borders of the draw are checked
    // below on CreamSkill itself, where 24 still gives H_SKILL and 25 already V_SKILL.
    EXPECT_TRUE(made == SkillType::H_SKILL || made == SkillType::V_SKILL || made == SkillType::L_SKILL ||
                made == SkillType::T_SKILL);
    EXPECT_TRUE(run().flags.bSkillIng);
    seconds(BoosterEffects::kCreamRunning);
    EXPECT_FALSE(run().flags.bSkillIng);
    EXPECT_EQ(BoosterEffects::CreamSkill(24), SkillType::H_SKILL);
    EXPECT_EQ(BoosterEffects::CreamSkill(25), SkillType::V_SKILL);
    EXPECT_EQ(BoosterEffects::CreamSkill(79), SkillType::L_SKILL);
    EXPECT_EQ(BoosterEffects::CreamSkill(80), SkillType::T_SKILL);

    // The game screen hands the shuffle to its level run's reshuffle, banner and all.
    own(Put_SkillType::skill_xipai, 1);
    ASSERT_TRUE(settle());
    tapButton(Put_SkillType::skill_xipai);
    tapCell(0, 0);
    // Read straight after the tap, without settling, while the banner is still up.
    EXPECT_TRUE(pass().isRestChange);
    EXPECT_TRUE(run().reshuffle().banner().showing());
    EXPECT_EQ(played("candy_shuffle"), 1);
    EXPECT_EQ(owned(Put_SkillType::skill_xipai), 0);
    EXPECT_FALSE(boosters().bskill_spoon);
    EXPECT_TRUE(analytics().has("Level:BuyRefresh:Level_30"));
}

TEST_F(InLevelBoosters, NoneOwnedOpensTheShopALockedButtonDoesNothing) {
    playWithBoosters(kBoard);
    own(Put_SkillType::skill_brush, 0);
    tapButton(Put_SkillType::skill_brush);
    EXPECT_FALSE(boosters().bskill_spoon);
    EXPECT_TRUE(ui().IsOpen(UIPanelType::BuySkill));
    ASSERT_NE(BuySkillPanel::panel, nullptr);
    EXPECT_EQ(BuySkillPanel::panel->type(), Put_SkillType::skill_brush);
    EXPECT_EQ(data().OpenBuySkillSwitchIconType, static_cast<int>(Put_SkillType::skill_brush));
    ui().ClosePanel(false);
    seconds(0.5);

    own(Put_SkillType::skill_cream, 3);
    // 1 locks a booster, 0 unlocks it. With three creams in stock, the refusal comes from the lock
    // and not from an empty stock, which would open the shop.
    store().setInt(DbKeys::DB_SkillOpen_(5), 1);
    // Earlier taps may have played this sound, so the count is compared rather than expected to be
    // 0.
    const int taps = played("button");
    tapButton(Put_SkillType::skill_cream);
    EXPECT_FALSE(boosters().bskill_spoon);
    // No press animation either: its tap sound never played.
    EXPECT_EQ(played("button"), taps);
    EXPECT_TRUE(noneArmedShown());
    EXPECT_EQ(owned(Put_SkillType::skill_cream), 3);
}

} // namespace
} // namespace sl::test
