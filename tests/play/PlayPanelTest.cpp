/*
 * Opens the level-start panel and the booster shop on a test stage, taps their buttons by path,
 * and checks both what is shown and what is stored. Each test writes its lives, gold, stars or
 * booster counts into the stage's store first and then opens a panel on the selected level. The
 * panels share state through stage.data: the selected level, the chosen boosters and the booster
 * the shop is to sell. The waits between steps let a panel arrive or leave before the next tap or
 * check.
 */
#include "play/PlayPanel.h"

#include "PanelDialogsFixture.h"
#include "data/DataManager.h"
#include "play/LevelGoalText.h"
#include "play/LevelRecord.h"
#include "progress/BuySkillPanel.h"
#include "ui/BaseUIAnimation.h"

namespace sl::test {
namespace {

class LevelPanel : public PanelDialogsTest {
  protected:
    // The level goes into iSelectNowLv before the opening, because open() is told only the type of
    // panel. The instance handed back is the one the panel publishes in PlayPanel::panel, so each
    // new opening needs a new call.
    PlayPanel& openLevel(int level) {
        stage.data.iSelectNowLv = level;
        open(UIPanelType::Play);
        EXPECT_NE(PlayPanel::panel, nullptr);
        return *PlayPanel::panel;
    }
};

TEST_F(LevelPanel, StartNeedsALifeOrInfiniteLives) {
    lives(0);
    PlayPanel& panel = openLevel(4);
    // Written after the panel opened, so the "0" read further down can only come from the tap:
    // even a refused start resets the recorded moves.
    stage.record.Set(LevelRecord::kMoves, "12");
    click(panel, "bg_ft/StartButton");
    // Nothing at all: no screen, no other panel, the panel stays.
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(stage.ui().Top(), &panel);
    EXPECT_EQ(stage.ui().GetUICount(), 1);
    EXPECT_EQ(stage.record.Get(LevelRecord::kMoves), "0");

    // Still no life, but infinite lives are running. The panel was not opened again, so the tap
    // itself must look up the lives.
    lives(0, 600);
    click(panel, "bg_ft/StartButton");
    EXPECT_EQ(scenes, std::vector<EnumSceneType>{EnumSceneType::GameScene});

    // Emptied so that the one entry expected below can only come from this start, made with a
    // single ordinary life.
    scenes.clear();
    lives(1);
    click(openLevel(5), "bg_ft/StartButton");
    EXPECT_EQ(scenes, std::vector<EnumSceneType>{EnumSceneType::GameScene});
}

TEST_F(LevelPanel, GoalTextOfType8IsNumberedHereButNotOnTheReadyBanner) {
    PlayPanel& panel = openLevel(4);
    // Level 4 plays its variant file, whose level-select row "4_1" is of type 8 with 26 moves.
    ASSERT_EQ(stage.data.dDataLevelSelect.get("4_1", "type"), "8");
    // The sentence has a %s where the number goes. Finding 26 and no %s left over shows that the
    // number was filled in, whatever the rest of the wording.
    const std::string sentence = text(panel, "bg_ft/GoalBg/GoalText");
    EXPECT_NE(sentence.find("26"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("%s"), std::string::npos) << sentence;
    // Same level and same goal, only the Where differs. The banner's sentence takes no number, so
    // it can be compared word for word.
    const std::string banner =
        LevelGoalText::Build(stage.data, stage.level, 4, LevelGoalText::Where::ReadyBanner,
                             [this](const std::string& key) { return language(key); });
    EXPECT_EQ(banner.find("26"), std::string::npos) << banner;
    EXPECT_EQ(banner.find("%s"), std::string::npos) << banner;
    EXPECT_EQ(banner, "Clear all\nthe chocolate!");
    EXPECT_EQ(text(panel, "bg_ft/TitleBar/Title"), "Level 4");
}

TEST_F(LevelPanel, StarsShowTheStoredBestAnyOtherValueAsThree) {
    for (const auto& [stored, shown] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
        // Stored before the panel opens, so that the opening finds it. The last pair, 7 stored and
        // 3 shown, covers a value outside the usual range.
        stage.store->setInt(DbKeys::DB_LevelStar_(6), stored);
        PlayPanel& panel = openLevel(6);
        // Adds up the visible flags, each counting 0 or 1, so the test fixes how many stars show
        // but not which ones.
        int visible = 0;
        for (const char* star : {"bg_ft/Stars/Star1", "bg_ft/Stars/Star2", "bg_ft/Stars/Star3"})
            visible += child(panel, star).visible;
        EXPECT_EQ(visible, shown) << stored;
        // Closed and given time to leave, so that the next stored value is read by a fresh
        // opening.
        stage.ui().ClosePanel(false);
        seconds(0.5);
    }
}

TEST_F(LevelPanel, PreLevelBoostersLockChooseAndBuy) {
    stage.store->setInt(DbKeys::DB_SkillOpen_(9), 1);
    stage.store->setInt(boosterOf(Put_SkillType::play2)->countKey, 0);
    stage.store->setInt(boosterOf(Put_SkillType::play3)->countKey, 2);
    // Has to cover one purchase of play2: the shop opened below sells it without a detour to the
    // gold shop.
    stage.store->setInt(DbKeys::db_gold, 50);
    PlayPanel& panel = openLevel(20);
    const char* five = "bg_ft/SkillGroup/S_SkillPlayButton1";
    const char* line = "bg_ft/SkillGroup/S_SkillPlayButton2";
    const char* bomb = "bg_ft/SkillGroup/S_SkillPlayButton3";

    // The selected level, 20, is past the 8 named in the lock text, yet the booster is locked:
    // opening a higher level does not unlock it.
    EXPECT_TRUE(child(panel, "bg_ft/SkillGroup/S_SkillPlayButton1/Lock").visible);
    EXPECT_EQ(text(panel, "bg_ft/SkillGroup/S_SkillPlayButton1/LockText"), " Lv8 " + language("PLAY_UNLOCK"));
    click(panel, five);
    EXPECT_FALSE(stage.data.bSelectPlaySkill1);

    EXPECT_EQ(text(panel, "bg_ft/SkillGroup/S_SkillPlayButton3/SkilliNumber/Count"), "2");
    click(panel, bomb);
    EXPECT_TRUE(stage.data.bSelectPlaySkill3);
    EXPECT_TRUE(child(panel, "bg_ft/SkillGroup/S_SkillPlayButton3/Selected").visible);
    // Two buttons were tapped by now but only one is counted, so the tap on the locked booster
    // stays silent.
    EXPECT_EQ(count("button"), 1);

    // None owned: the booster shop on it; bought, the panel shows the three.
    EXPECT_EQ(child(panel, "bg_ft/SkillGroup/S_SkillPlayButton2/SkilliNumber").picture, "UI/hud/add");
    click(panel, line);
    EXPECT_FALSE(stage.data.bSelectPlaySkill2);
    ASSERT_TRUE(stage.ui().IsOpen(UIPanelType::BuySkill));
    seconds(1);
    EXPECT_EQ(BuySkillPanel::panel->type(), Put_SkillType::play2);
    click(*BuySkillPanel::panel, "bg_ft/BuyButton");
    seconds(1.5);
    EXPECT_EQ(stage.ui().Top(), &panel);
    EXPECT_EQ(text(panel, "bg_ft/SkillGroup/S_SkillPlayButton2/SkilliNumber/Count"), "3");
    // The bomb was chosen before the shop covered the panel; buying another booster must not lose
    // that choice.
    EXPECT_TRUE(stage.data.bSelectPlaySkill3);

    // Closed without starting: the choice does not follow into another level.
    click(panel, "bg_ft/S_CloseButton");
    seconds(1);
    EXPECT_FALSE(stage.data.bSelectPlaySkill3);
}

TEST_F(LevelPanel, TheBoosterShopSellsThreeForGoldOrOpensTheGoldShop) {
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_spoon), 60);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_dropper), 150);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_brush), 90);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_xipai), 30);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_cream), 130);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::play3), 120);

    stage.data.iSelectNowLv = 12;
    // One short of the spoon's price of 60, so the first tap on the buy button must lead to the
    // gold shop and change neither gold nor spoons.
    stage.store->setInt(DbKeys::db_gold, 59);
    // The shop learns which booster to sell from this field, so it is set before the opening.
    stage.data.OpenBuySkillSwitchIconType = static_cast<int>(Put_SkillType::skill_spoon);
    BasePanel& shop = open(UIPanelType::BuySkill);
    EXPECT_EQ(child(shop, "bg_ft/Icon").picture, "Img/ShowIcon/boosters_icon_1");
    EXPECT_EQ(text(shop, "bg_ft/BuyButton/Price"), "60");
    EXPECT_EQ(text(shop, "bg_ft/Gold/GoldNum"), "59");
    const int spoons = stage.user().getSkill(Put_SkillType::skill_spoon);
    click(shop, "bg_ft/BuyButton");
    EXPECT_TRUE(stage.ui().IsOpen(UIPanelType::BuyGold));
    EXPECT_EQ(stage.user().getGold(), 59);
    EXPECT_EQ(stage.user().getSkill(Put_SkillType::skill_spoon), spoons);

    // The gold changes while the gold shop is still on top; once that closes, the booster shop
    // must show 60 without being opened again.
    stage.store->setInt(DbKeys::db_gold, 60);
    stage.ui().ClosePanel(false);
    seconds(1);
    EXPECT_EQ(text(shop, "bg_ft/Gold/GoldNum"), "60");
    click(shop, "bg_ft/BuyButton");
    // A second tap straight after the purchase. The 60 gold paid for three spoons once, and this
    // tap must neither buy again nor bring up the gold shop, which the panel count of 0 at the end
    // confirms.
    click(shop, "bg_ft/BuyButton");
    EXPECT_EQ(stage.user().getGold(), 0);
    EXPECT_EQ(stage.user().getSkill(Put_SkillType::skill_spoon), spoons + 3);
    EXPECT_EQ(bought, std::vector<Put_SkillType>{Put_SkillType::skill_spoon});
    EXPECT_TRUE(stage.analytics.has("Buyprops:Type_1:Level_12"));
    seconds(1);
    EXPECT_EQ(stage.ui().GetUICount(), 0);
}

} // namespace
} // namespace sl::test
