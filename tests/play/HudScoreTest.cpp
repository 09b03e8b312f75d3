/*
 * Checks how a score change turns into flying stars, star marks, sounds and the fill of the score
 * bar. Scores enter through the level or directly through the display's update calls, and the
 * tests then step the clock to fixed moments of the animation and inspect the nodes under the
 * stars part.
 */
#include "HudFixture.h"

namespace sl::test {
namespace {

using HudScore = HudFixture;

// A flying star is recognised by its name prefix, since rfind from position 0 can match only at
// the start. Names keep the order of the children, which the tests compare as the order of
// celebration.
std::vector<std::string> flyingStars(const GamePanelUI& hud) {
    std::vector<std::string> names;
    for (const auto& child : hud.part(GamePanelUI::kStars).children())
        if (child->name().rfind("FlyStar", 0) == 0)
            names.push_back(child->name());
    return names;
}

bool markShown(const GamePanelUI& hud, int rank) {
    return hud.part(GamePanelUI::kStars).findChild("star" + std::to_string(rank))->visible;
}

TEST_F(HudScore, ThreeStarsReachedInOneScoreChangeAreCelebratedInOrderEachOnce) {
    buildBoard();
    GamePanelUI& hud = openHud();
    ASSERT_GT(level.levelMasteryScore3, 0);
    EXPECT_TRUE(hud._parUI_star_01 && hud._parUI_star_02 && hud._parUI_star_03);

    // One point above the third threshold crosses all three at once. The three flags drop within
    // this call, before any animation time has passed.
    level.AddScore(level.levelMasteryScore3 + 1);
    EXPECT_EQ(flyingStars(hud), (std::vector<std::string>{"FlyStar1", "FlyStar2", "FlyStar3"}));
    EXPECT_FALSE(hud._parUI_star_01 || hud._parUI_star_02 || hud._parUI_star_03);
    EXPECT_EQ(hud.text(GamePanelUI::kScoreText), std::to_string(level.LevelScore));
    // Nothing has landed at 1.3 seconds; by 1.45 all three sounds have played, and by 1.75 the
    // marks show and the flying nodes are gone.
    clock.advanceSeconds(1.3);
    EXPECT_EQ(playedCount("ui_star"), 0);
    EXPECT_FALSE(markShown(hud, 1));
    clock.advanceSeconds(0.15);
    EXPECT_EQ(playedCount("ui_star"), 3);
    clock.advanceSeconds(0.3);
    for (int rank = 1; rank <= 3; ++rank)
        EXPECT_TRUE(markShown(hud, rank)) << rank;
    EXPECT_TRUE(flyingStars(hud).empty());

    // Later changes in the same band celebrate nothing again.
    level.AddScore(500);
    EXPECT_TRUE(flyingStars(hud).empty());
    clock.advanceSeconds(2);
    EXPECT_EQ(playedCount("ui_star"), 3);
}

TEST_F(HudScore, TheBarFillsPerStarBandAndHidesTheMarksNotYetEarned) {
    buildBoard();
    GamePanelUI& hud = openHud();
    EXPECT_FLOAT_EQ(hud.scoreFill(), 0); // -0.1 drawn empty
    struct Case {
        int stars;
        float progress;
        float fill;
    };
    // In the band before the first star the values fit a line from -0.1 to 0.1: progress 0.5 gives
    // 0 and progress 1 gives 0.1. In the last band a progress of 7 is held at a full bar.
    for (const Case& c : {Case{0, 0.5f, 0}, Case{0, 1, 0.1f}, Case{1, 0.5f, 0.425f}, Case{2, 0.2f, 0.7f},
                          Case{3, 0.5f, 0.95f}, Case{3, 7, 1}}) {
        hud.UpdateScoreprogressUI(c.stars, c.progress);
        EXPECT_NEAR(hud.scoreFill(), c.fill, 1e-5f) << c.stars << " " << c.progress;
    }
}

TEST_F(HudScore, OneStarShowsOnlyItsMarkAndEachFlyingStarEndsOnItsMark) {
    buildBoard();
    GamePanelUI& fresh = openHud();
    fresh.UpdateStar(1, 0.1f);
    EXPECT_EQ(flyingStars(fresh), std::vector<std::string>{"FlyStar1"});
    clock.advanceSeconds(1.7);
    EXPECT_TRUE(markShown(fresh, 1));
    EXPECT_FALSE(markShown(fresh, 2));
    EXPECT_FALSE(markShown(fresh, 3));
    // The flying star ends on its mark.
    fresh.UpdateStar(2, 0);
    // The star is looked at while its node still exists; by now it lies within 3 units of the mark
    // at about half size.
    clock.advanceSeconds(0.99);
    const Node* flying = fresh.part(GamePanelUI::kStars).findChild("FlyStar2");
    ASSERT_NE(flying, nullptr);
    const Node& mark = *fresh.part(GamePanelUI::kStars).findChild("star2");
    EXPECT_NEAR(flying->position.x, mark.position.x, 3);
    EXPECT_NEAR(flying->position.y, mark.position.y, 3);
    EXPECT_NEAR(flying->scale.x, 0.5f, 0.02f);
}

} // namespace
} // namespace sl::test
