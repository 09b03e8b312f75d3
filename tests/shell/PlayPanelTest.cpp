/*
 * Opens the level panel and the booster shop with real button presses and compares the panel
 * stack, the store and the shared data afterwards. Tests of the level panel go to the map first,
 * which must leave the stack empty, and then choose a level and open its panel. Lives, gold, stars
 * and boosters go into the store before the panel opens, because the checks read what it shows on
 * opening. The shop test stays in the level instead, so that it can also read the level's own
 * booster button.
 */
#include "play/PlayPanel.h"

#include "LevelPanelsFixture.h"
#include "data/DataManager.h"
#include "play/LevelGoalText.h"
#include "play/LevelRecord.h"
#include "progress/Boosters.h"
#include "progress/BuySkillPanel.h"
#include "shell/SceneManager.h"

namespace sl::test {
namespace {

// The level panel opens on the map; the booster shop also during a level.
class LevelPanel : public LevelPanelsTest {
  protected:
    // From the level to the map, with nothing in front of it.
    void toMap() {
        // A failed ASSERT in here returns only from toMap(); the test that called it runs on.
        game().scenes().ChangeScene(EnumSceneType::LevelScene);
        ASSERT_EQ(screenAfterChange(), EnumSceneType::LevelScene);
        seconds(1);
        ASSERT_EQ(ui().GetUICount(), 0);
    }
    PlayPanel& openLevel(int level) {
        // Chosen before the panel opens, so that its title, stars and goal text are those of this
        // level.
        data().iSelectNowLv = level;
        open(UIPanelType::Play);
        // Throws because a fatal gtest assertion needs a function returning void, and this one
        // returns a reference.
        if (!PlayPanel::panel)
            throw std::logic_error("no level panel");
        return *PlayPanel::panel;
    }
    void lock(Put_SkillType type, bool locked) {
        // The stored flag runs against the key's name: 1 means locked, 0 means open.
        store().setInt(DbKeys::DB_SkillOpen_(boosterOf(type)->unlockFlag), locked ? 1 : 0);
    }
};

TEST_F(LevelPanel, StartNeedsALifeOrInfiniteLives) {
    toMap();
    lives(0);
    PlayPanel& panel = openLevel(4);

    // Written after the panel has opened, so the "0" read below shows that pressing start resets
    // the recorded moves even when the start is refused.
    game().record().Set(LevelRecord::kMoves, "12");
    click(panel, "bg_ft/StartButton");
    // Nothing at all: no screen, no other panel, the panel stays.
    EXPECT_FALSE(changingScreen());
    EXPECT_EQ(ui().Top(), &panel);
    EXPECT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(game().record().Get(LevelRecord::kMoves), "0");

    // The lives are still at 0, so only the second argument can let this start through.
    lives(0, 600);
    button(panel, "bg_ft/StartButton").click();
    EXPECT_TRUE(changingScreen());
    EXPECT_EQ(screenAfterChange(), EnumSceneType::GameScene);
    headless->WaitForLevel();
    EXPECT_EQ(level().iLevelIndex, 4);

    playLevel();
    toMap();
    // One ordinary life is the other way past the check. Level 5 rather than 4 shows that the new
    // choice is loaded and not the one left from the first start.
    lives(1);
    button(openLevel(5), "bg_ft/StartButton").click();
    EXPECT_EQ(screenAfterChange(), EnumSceneType::GameScene);
    headless->WaitForLevel();
    EXPECT_EQ(level().iLevelIndex, 5);
}

TEST_F(LevelPanel, GoalTextOfType8IsNumberedHereButNotOnTheReadyBanner) {
    toMap();
    PlayPanel& panel = openLevel(4);
    // Level 4 plays its variant file, whose level-select row "4_1" is of type 8 with 26 moves.
    ASSERT_EQ(data().dDataLevelSelect.get("4_1", "type"), "8");
    const std::string sentence = text(panel, "bg_ft/GoalBg/GoalText");
    // The move count takes the place of the %s in the sentence: 26 is there and no placeholder is
    // left over.
    EXPECT_NE(sentence.find("26"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("%s"), std::string::npos) << sentence;
    const std::string banner = LevelGoalText::Build(data(), level(), 4, LevelGoalText::Where::ReadyBanner,
                                                    [this](const std::string& key) { return language(key); });
    EXPECT_EQ(banner.find("26"), std::string::npos) << banner;
    EXPECT_EQ(text(panel, "bg_ft/TitleBar/Title"), "Level 4");
}

TEST_F(LevelPanel, StarsShowTheStoredBestAnyOtherValueAsThree) {
    toMap();
    // Stored value first, then the stars visible; 7 stands for everything outside 0 to 3.
    for (const auto& [stars, shown] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
        store().setInt(DbKeys::DB_LevelStar_(6), stars);
        PlayPanel& panel = openLevel(6);
        int visible = 0;
        for (const char* star : {"bg_ft/Stars/Star1", "bg_ft/Stars/Star2", "bg_ft/Stars/Star3"})
            visible += child(panel, star).visible;
        EXPECT_EQ(visible, shown) << stars;
        // Each round closes its panel and waits, so that the next value is read by a newly opened
        // one.
        ui().ClosePanel(false);
        seconds(0.5);
    }
}

TEST_F(LevelPanel, PreLevelBoostersLockChooseAndBuy) {
    toMap();
    // Three states side by side: play1 locked, play2 open with none owned, play3 open with two
    // owned. The 50 gold has to cover the price of play2, which is bought further down.
    lock(Put_SkillType::play1, true);
    lock(Put_SkillType::play2, false);
    lock(Put_SkillType::play3, false);
    store().setInt(boosterOf(Put_SkillType::play2)->countKey, 0);
    store().setInt(boosterOf(Put_SkillType::play3)->countKey, 2);
    store().setInt(DbKeys::db_gold, 50);
    PlayPanel& panel = openLevel(20);
    const char* five = "bg_ft/SkillGroup/S_SkillPlayButton1";
    const char* line = "bg_ft/SkillGroup/S_SkillPlayButton2";
    const char* bomb = "bg_ft/SkillGroup/S_SkillPlayButton3";

    EXPECT_TRUE(child(panel, "bg_ft/SkillGroup/S_SkillPlayButton1/Lock").visible);
    EXPECT_EQ(text(panel, "bg_ft/SkillGroup/S_SkillPlayButton1/LockText"), " Lv8 " + language("PLAY_UNLOCK"));
    // Counted before the locked booster is pressed. The later check expects one more sound after
    // two presses, so the locked press was silent.
    const int clicks = played("button");
    click(panel, five);
    EXPECT_FALSE(data().bSelectPlaySkill1);

    EXPECT_EQ(text(panel, "bg_ft/SkillGroup/S_SkillPlayButton3/SkilliNumber/Count"), "2");
    click(panel, bomb);
    EXPECT_TRUE(data().bSelectPlaySkill3);
    EXPECT_TRUE(child(panel, "bg_ft/SkillGroup/S_SkillPlayButton3/Selected").visible);
    EXPECT_EQ(played("button"), clicks + 1);

    // None owned: the booster shop on it; bought, the panel shows the three.
    EXPECT_EQ(child(panel, "bg_ft/SkillGroup/S_SkillPlayButton2/SkilliNumber").picture, "UI/hud/add");
    click(panel, line);
    // Pressing a booster with none left leads to the shop without choosing it.
    EXPECT_FALSE(data().bSelectPlaySkill2);
    ASSERT_TRUE(ui().IsOpen(UIPanelType::BuySkill));
    seconds(1);
    EXPECT_EQ(BuySkillPanel::panel->type(), Put_SkillType::play2);
    click(*BuySkillPanel::panel, "bg_ft/BuyButton");
    seconds(1.5);
    EXPECT_EQ(ui().Top(), &panel);
    EXPECT_EQ(text(panel, "bg_ft/SkillGroup/S_SkillPlayButton2/SkilliNumber/Count"), "3");
    // The choice made before the visit to the shop is still there when the level panel is back in
    // front.
    EXPECT_TRUE(data().bSelectPlaySkill3);

    // Closed without starting: the choice does not follow into another level.
    click(panel, "bg_ft/S_CloseButton");
    seconds(1);
    EXPECT_FALSE(data().bSelectPlaySkill3);
}

TEST_F(LevelPanel, TheBoosterShopSellsThreeForGoldOrOpensTheGoldShop) {
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_spoon), 60);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_dropper), 150);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_brush), 90);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_xipai), 30);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::skill_cream), 130);
    EXPECT_EQ(BuySkillPanel::PriceOf(Put_SkillType::play3), 120);

    data().iSelectNowLv = 12;
    // One short of the spoon's price of 60, so the purchase must open the gold shop and change
    // neither gold nor spoons.
    store().setInt(DbKeys::db_gold, 59);
    // The shop takes the booster it sells from this field, so it is set before the panel opens.
    data().OpenBuySkillSwitchIconType = static_cast<int>(Put_SkillType::skill_spoon);
    BasePanel& shop = open(UIPanelType::BuySkill);
    EXPECT_EQ(child(shop, "bg_ft/Icon").picture, "Img/ShowIcon/boosters_icon_1");
    EXPECT_EQ(text(shop, "bg_ft/BuyButton/Price"), "60");
    EXPECT_EQ(text(shop, "bg_ft/Gold/GoldNum"), "59");
    const int spoons = user().getSkill(Put_SkillType::skill_spoon);
    click(shop, "bg_ft/BuyButton");
    EXPECT_TRUE(ui().IsOpen(UIPanelType::BuyGold));
    EXPECT_EQ(user().getGold(), 59);
    EXPECT_EQ(user().getSkill(Put_SkillType::skill_spoon), spoons);

    // The gold is raised while the gold shop still covers this one; the new number appears once
    // the gold shop has closed.
    store().setInt(DbKeys::db_gold, 60);
    ui().ClosePanel(false);
    seconds(1);
    EXPECT_EQ(text(shop, "bg_ft/Gold/GoldNum"), "60");
    click(shop, "bg_ft/BuyButton");
    // Pressed twice with no time between. The 60 gold pays for one purchase, leaving 0 gold and
    // three more spoons rather than six, and the empty stack at the end shows that no gold shop
    // opened for the second press.
    click(shop, "bg_ft/BuyButton");
    EXPECT_EQ(user().getGold(), 0);
    EXPECT_EQ(user().getSkill(Put_SkillType::skill_spoon), spoons + 3);
    // Bought during the level: the display's spoon button counts the three.
    EXPECT_EQ(
        hud().SkillButtonOf(Put_SkillType::skill_spoon)->findChild("SkilliNumber")->findChild("Count")->text,
        std::to_string(spoons + 3));
    EXPECT_TRUE(analytics().has("Buyprops:Type_1:Level_12"));
    seconds(1);
    EXPECT_EQ(ui().GetUICount(), 0);
}

} // namespace
} // namespace sl::test
