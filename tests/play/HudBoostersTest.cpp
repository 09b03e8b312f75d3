/*
 * Checks the booster buttons of the in-game display and the badge and star that announce extra
 * moves. Each test builds the board, opens the display and then calls it directly, moving the
 * fixture's clock by hand so that an animation can be judged at a chosen moment. Buttons are
 * compared by node pointer, which shows that the same node is moved or redrawn and not replaced.
 */
#include "HudFixture.h"
#include "data/DbKeys.h"
#include "ui/Button.h"

namespace sl::test {
namespace {

using HudBoosters = HudFixture;

TEST_F(HudBoosters, AnArmedBoosterLiftsItsButtonAboveTheMaskAndPutsItBackWhereItStood) {
    buildBoard();
    GamePanelUI& hud = openHud();
    Node* spoon = hud.SkillButtonOf(Put_SkillType::skill_spoon);
    ASSERT_NE(spoon, nullptr);
    // Both positions are taken before the lift. Lifting changes the parent, so only the world
    // position can be compared while the button is up; the local one is compared once it is back
    // in the bar.
    const Vec3 world = spoon->worldPosition();
    const Vec3 local = spoon->position;

    hud.ShowArmed(Put_SkillType::skill_spoon, "Scoop a candy");
    EXPECT_EQ(spoon->parent(), &hud.node());
    EXPECT_EQ(spoon->sortingOrder, 101);
    EXPECT_NEAR(spoon->worldPosition().x, world.x, 1e-4f);
    EXPECT_NEAR(spoon->worldPosition().y, world.y, 1e-4f);
    EXPECT_NE(spoon->findChild("Glow"), nullptr);
    EXPECT_TRUE(hud.part(GamePanelUI::kSkillMask).visible);
    // The button has to sort above the mask, or the mask would cover it.
    EXPECT_GT(spoon->sortingOrder, hud.part(GamePanelUI::kSkillMask).sortingOrder);
    EXPECT_TRUE(hud.part(GamePanelUI::kSkillBg).visible);
    EXPECT_EQ(hud.part("SkillBg/Remark").text, "Scoop a candy");
    EXPECT_EQ(hud.SkillButtonOf(Put_SkillType::skill_spoon), spoon);
    hud.LiftCanvas(Put_SkillType::skill_spoon); // already up: nothing changes
    EXPECT_EQ(spoon->sortingOrder, 101);

    hud.HideArmed(Put_SkillType::skill_spoon);
    EXPECT_EQ(spoon->parent(), &hud.part(GamePanelUI::kSkillBar));
    EXPECT_FLOAT_EQ(spoon->position.x, local.x);
    EXPECT_FLOAT_EQ(spoon->position.y, local.y);
    EXPECT_EQ(spoon->sortingOrder, 0);
    EXPECT_EQ(spoon->findChild("Glow"), nullptr);
    EXPECT_FALSE(hud.part(GamePanelUI::kSkillMask).visible);
    EXPECT_FALSE(hud.part(GamePanelUI::kSkillBg).visible);
    hud.RemoveCanvas(Put_SkillType::skill_spoon); // not lifted: nothing happens
    EXPECT_EQ(spoon->parent(), &hud.part(GamePanelUI::kSkillBar));

    // The mask's closing with its animation fades before it hides.
    hud.OpenSkill(false);
    hud.CloseSkill(true, false);
    EXPECT_TRUE(hud.part(GamePanelUI::kSkillMask).visible);
    clock.advanceSeconds(0.25);
    EXPECT_FALSE(hud.part(GamePanelUI::kSkillMask).visible);
}

TEST_F(HudBoosters, LockedBoostersShowTheLockUntilUnlockedAndTheirCountsAfter) {
    // The lock is stored before the display opens, so the button is already locked when it is
    // first looked at.
    data.SaveDBKey(DbKeys::DB_SkillOpen_(4), 1); // shuffle locked
    buildBoard();
    GamePanelUI& hud = openHud();
    Node* shuffle = hud.SkillButtonOf(Put_SkillType::skill_xipai);
    ASSERT_NE(shuffle, nullptr);
    EXPECT_EQ(shuffle->findChild("Icon")->picture, "UI/icon/lock");
    EXPECT_FALSE(shuffle->findChild("SkilliNumber")->visible);
    EXPECT_FALSE(canvas.get<Button>(*shuffle)->interactable);
    EXPECT_EQ(hud.SkillButton(2), shuffle); // the unlock panel's number for the shuffle
    // These numbers are not those of the stored keys: the shuffle is 2 here but 4 in its key. A
    // number without a button, such as 6, gives null.
    EXPECT_EQ(hud.SkillButton(4), hud.SkillButtonOf(Put_SkillType::skill_dropper));
    EXPECT_EQ(hud.SkillButton(6), nullptr);

    hud.unSkill(2);
    EXPECT_EQ(shuffle->findChild("Icon")->picture, "UI/icon/shuffle");
    EXPECT_TRUE(shuffle->findChild("SkilliNumber")->visible);
    EXPECT_TRUE(canvas.get<Button>(*shuffle)->interactable);
    // None owned: the add mark.
    EXPECT_EQ(shuffle->findChild("SkilliNumber")->picture, "UI/hud/add");
}

TEST_F(HudBoosters, TheAddFiveBadgePopsAndFadesAndItsStarReachesTheCounter) {
    buildBoard();
    GamePanelUI& hud = openHud();
    Node& badge = hud.part(GamePanelUI::kAddMove5);
    hud.PopAddMove5();
    EXPECT_TRUE(badge.visible);
    // Checked at 0.17 s near the peak of 1.5, at 0.67 s back at normal size, and at 1.57 s hidden.
    clock.advanceSeconds(0.17);
    EXPECT_NEAR(badge.scale.x, 1.5f, 0.05f);
    clock.advanceSeconds(0.5);
    EXPECT_NEAR(badge.scale.x, 1.0f, 0.01f);
    clock.advanceSeconds(0.9);
    EXPECT_FALSE(badge.visible);

    hud.FlyStarToMoves(0.8);
    // The star is a sibling of the badge and exists only during its flight. At 0.75 s of 0.8 s it
    // is within 12 units of the counter's height; at 0.85 s it is gone, so it is looked up again
    // by name and the old pointer is not used.
    Node* star = badge.parent()->findChild("MovesStar");
    ASSERT_NE(star, nullptr);
    clock.advanceSeconds(0.75);
    EXPECT_NEAR(star->position.y, hud.part(GamePanelUI::kMovesText).position.y, 12);
    clock.advanceSeconds(0.1);
    EXPECT_EQ(badge.parent()->findChild("MovesStar"), nullptr);
}

} // namespace
} // namespace sl::test
