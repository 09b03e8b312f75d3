#include "LevelFixture.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/Node.h"
#include "play/GamePanelUI.h"
#include "play/PandaSkill.h"
#include "ui/Button.h"
#include "ui/UICanvas.h"

namespace sl::test {
namespace {

class PandaPower : public LevelTest {
  protected:
    pandaSkill& panda() { return *pandaSkill::action; }
    void tapIcon() {
        seconds(0.6);
        Button* button = hud().canvas().get<Button>(hud().part(GamePanelUI::kPandaIcon));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    bool ready() {
        return runUntil([&] { return panda().skillReady; }, 10);
    }
};

// The level's score fills the meter up to the level's mark; full, the icon is ready and its free
// swap spends it, after which the level's score fills it again from empty.
TEST_F(PandaPower, TheLevelsScoreFillsTheMeterAndTheFreeSwapEmptiesIt) {
    play(oneMoveLevel(10));
    ASSERT_NE(pandaSkill::action, nullptr);
    ASSERT_EQ(level().iPandaScore, 3000);
    EXPECT_FLOAT_EQ(panda().meter(), 0);

    level().AddScore(1500);
    seconds(4);
    EXPECT_FALSE(panda().skillReady);
    EXPECT_NEAR(panda().meter(), 0.5, 0.02);
    EXPECT_FALSE(hud().part(GamePanelUI::kPandaReady).visible);

    level().AddScore(5000);
    ASSERT_TRUE(ready());
    EXPECT_FLOAT_EQ(panda().meter(), 1);
    EXPECT_TRUE(hud().part(GamePanelUI::kPandaReady).visible);

    const int movesBefore = level().iNowMove;
    ASSERT_NO_FATAL_FAILURE(tapIcon());
    EXPECT_TRUE(data().isPanda);
    EXPECT_TRUE(swap(4, 0, MoveType::RIGHT)) << "the free swap needs no line";
    EXPECT_EQ(level().iNowMove, movesBefore);
    EXPECT_FALSE(panda().skillReady);
    EXPECT_FLOAT_EQ(panda().meter(), 0);

    // Scoring more than a full meter fills it once, not more: the next fill starts from empty.
    level().AddScore(3000);
    ASSERT_TRUE(ready());
}

} // namespace
} // namespace sl::test
