/*
 * Checks the praise words shown over the board and the scaling of the display on wide screens.
 * Each word selects a picture, an animation clip and possibly a particle effect, and the clock is
 * stepped to just before and just after the end of each effect.
 */
#include "HudFixture.h"
#include "play/GameScreenUI.h"
#include "play/GameUI.h"

namespace sl::test {
namespace {

using HudWords = HudFixture;

// Gives null when the effect is not on the stage, which is how the tests see that it has ended.
const Node* particles(const GameUI& words, const std::string& effect) {
    return words.root().findChild("Effect_" + effect);
}

TEST_F(HudWords, PraiseWordsShowTheirPictureAnimationAndParticlesForTheirTime) {
    buildBoard();
    openHud();
    ASSERT_NE(GameUI::action, nullptr);
    GameUI& words = *GameUI::action;
    struct Case {
        const char* word;
        const char* clip;
        const char* effect; // "" for none
        double effectSeconds;
    };
    for (const Case& c :
         {Case{"good", "Praise/show1", "", 0}, Case{"nice", "Praise/show1", "great", 3},
          Case{"perfect", "Praise/show2", "amazing", 2}, Case{"wonderful", "Praise/show2", "wonderful", 3}}) {
        words.ShowEffectText(c.word);
        EXPECT_EQ(words.effectText().picture, std::string("Praise/") + c.word);
        EXPECT_TRUE(words.effectText().visible);
        frames(1);
        EXPECT_EQ(words.effectText().clip, c.clip) << c.word;
        if (*c.effect) {
            ASSERT_NE(particles(words, c.effect), nullptr) << c.word;
            // The effect is sampled on both sides of its end: for three seconds, it is still there
            // after about 2.9 and gone after about 3.1.
            clock.advanceSeconds(c.effectSeconds - 0.1);
            EXPECT_NE(particles(words, c.effect), nullptr) << c.word;
            clock.advanceSeconds(0.2);
            EXPECT_EQ(particles(words, c.effect), nullptr) << c.word;
        } else {
            EXPECT_EQ(words.root().children().size(), 3u) << c.word; // mask, word, title only
        }
        clock.advanceSeconds(1.6);
        EXPECT_FALSE(words.effectText().visible) << c.word;
    }
    // An unknown word shows nothing and leaves the last shown word as it was.
    words.ShowEffectText("superb");
    EXPECT_FALSE(words.effectText().visible);
    EXPECT_EQ(words.shownWord(), "wonderful");
}

TEST_F(HudWords, WideScreensDrawTheDisplayAtNineTenths) {
    Node wide("wide"), tall("tall");
    GameScreenUI onWide(wide, {768, 1024});
    GameScreenUI onTall(tall, {540, 960});
    EXPECT_FLOAT_EQ(wide.scale.x, 0.9f);
    EXPECT_FLOAT_EQ(tall.scale.x, 1);
    // The limit lies between a width to height ratio of 0.564 and 0.565, so 540 by 960 (0.5625)
    // keeps full size and 768 by 1024 (0.75) is reduced.
    EXPECT_FALSE(GameScreenUI::isWide({564, 1000}));
    EXPECT_TRUE(GameScreenUI::isWide({565, 1000}));
}

} // namespace
} // namespace sl::test
