#include "HudFixture.h"
#include "play/Bubble.h"
#include "play/BubblePictures.h"
#include "play/WolfUI.h"

#include <cmath>

namespace sl::test {
namespace {

using HudCounters = HudFixture;

struct Drawn {
    std::vector<std::string> pictures; // of the shown slots, left to right
    std::vector<Vec2> at;
    std::vector<Vec2> scale;
};

Drawn drawn(const Bubble& bubble) {
    Drawn out;
    for (int slot = 0; slot < 3; ++slot) {
        const Node& digit = bubble.digit(slot);
        if (!digit.visible)
            continue;
        out.pictures.push_back(digit.picture);
        out.at.push_back({digit.position.x, digit.position.y});
        out.scale.push_back(digit.scale);
    }
    return out;
}

TEST_F(HudCounters, GoalCountsAreDrawnWithOneTwoOrThreeDigitsAndTheFinishedMark) {
    Bubble bubble(world.createChild("Bubble0"), &data);
    struct Case {
        int count;
        std::vector<std::string> pictures;
        std::vector<float> xs;
        float widthRatio; // x scale over y scale
    };
    const std::vector<Case> cases{
        {123, {"UI/goal/1", "UI/goal/2", "UI/goal/3"}, {-0.14f, -0.022f, 0.102f}, 0.8f},
        {45, {"UI/goal/4", "UI/goal/5"}, {-0.08f, 0.08f}, 1},
        {9, {"UI/goal/9"}, {-0.007f}, 1},
        {1, {"UI/goal/1"}, {-0.007f}, 1},
        {0, {"UI/goal/10"}, {-0.007f}, 1},
        {-1, {"UI/goal/10"}, {-0.007f}, 1},
    };
    // From many digits to few and back: a redraw leaves no digit of the count before.
    for (const Case& c : cases) {
        bubble.SetBubbleNumber(c.count);
        const Drawn d = drawn(bubble);
        EXPECT_EQ(bubble.value, c.count);
        EXPECT_EQ(d.pictures, c.pictures) << c.count;
        ASSERT_EQ(d.at.size(), c.xs.size()) << c.count;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_FLOAT_EQ(d.at[i].x, c.xs[i]) << c.count;
            EXPECT_FLOAT_EQ(d.at[i].y, 0.023f) << c.count;
            EXPECT_FLOAT_EQ(d.scale[i].x / d.scale[i].y, c.widthRatio) << c.count;
        }
    }
    bubble.SetBubbleNumber(123);
    EXPECT_TRUE(bubble.digit(0).visible);
    EXPECT_EQ(drawn(bubble).pictures.size(), 3u);
}

TEST_F(HudCounters, GoalPicturesComeFromTheSetOfTheGoalsLayerByItsIndex) {
    struct Case {
        const char* key;
        int kind;
        const char* picture;
    };
    for (const Case& c : {Case{"A", Bubble::kPiece, "Candy/A"},
                          // A variant shows its set's picture for its type: the red candy.
                          Case{"A_B", Bubble::kPiece, "Candy/A"}, Case{"CHO", Bubble::kPiece, "Candy/CHO"},
                          // The jar candies share a type but are counted apart: each keeps its colour.
                          Case{"AF", Bubble::kPiece, "Candy/AF"}, Case{"CF", Bubble::kPiece, "Candy/CF"},
                          // A "special" piece without a special index keeps its own picture.
                          Case{"DG", Bubble::kPiece, "Candy/DG"},
                          Case{"PDB", Bubble::kBarrier, "Barrier/PDB"}, Case{"T", Bubble::kTop, "Top/T"},
                          // Buried objects below 12 share the first picture; 12 … 22 the twelfth.
                          Case{"ICE1", Bubble::kIce, "Ice/ICE1"}, Case{"ICE4", Bubble::kIce, "Ice/ICE1"},
                          Case{"ICE12", Bubble::kIce, "Ice/ICE12"}}) {
        Bubble bubble(world.createChild(c.key), &data);
        bubble.node.scale = {0.3f, 0.3f};
        bubble.SetBubbleStyle(c.key, c.kind);
        EXPECT_EQ(bubble.key, c.key);
        EXPECT_EQ(bubble.picture, c.picture) << c.key;
        EXPECT_EQ(bubble.icon().picture, c.picture) << c.key;
        EXPECT_FLOAT_EQ(bubble.node.scale.x, 1);
        EXPECT_EQ(BubblePictures::ObjTypeOf(data, c.key), c.kind) << c.key;
    }
    EXPECT_EQ(BubblePictures::IceIndex(5), 0);
    EXPECT_EQ(BubblePictures::IceIndex(12), 11);
    EXPECT_EQ(BubblePictures::IceIndex(22), 11);
    EXPECT_EQ(BubblePictures::IceIndex(23), 22);
}

// Steps of exactly 0.03 s, so each frame is one step of the bar.
void step(GameClock& clock, int count) {
    for (int i = 0; i < count; ++i)
        clock.advanceFrameBy(WolfUI::kStep + 1e-6);
}

TEST_F(HudCounters, TheBossBarFallsOneHundredthPerStepAndShowsAtLeastOnePercentUntilEmpty) {
    WolfUI bar(world.createChild("WolfUI"), clock.sequences());
    int left = 0;
    bar.onEmpty = [&] { ++left; };
    EXPECT_EQ(bar.txtwolfBlood().text, "100%");
    step(clock, 3);
    EXPECT_FLOAT_EQ(bar.f_aspirine, 1); // nothing falls before it is told

    bar.SetBlood(1, 0.5f);
    bar.UpdateBlood();
    EXPECT_EQ(bar.static_fBlood, "50%");
    float before = bar.f_aspirine;
    for (int s = 0; s < 50; ++s) {
        step(clock, 1);
        EXPECT_NEAR(before - bar.f_aspirine, 0.01f, 1e-4f) << "step " << s;
        before = bar.f_aspirine;
    }
    EXPECT_FLOAT_EQ(bar.f_aspirine, 0.5f);
    EXPECT_FALSE(bar.isUpdateSwtich);
    step(clock, 5);
    EXPECT_FLOAT_EQ(bar.f_aspirine, 0.5f);
    EXPECT_NEAR(bar.wolfBlood().scale.x, 0.5f, 1e-5f);
    EXPECT_EQ(bar.txtwolfBlood().text, "50%");

    bar.SetBlood(1, 0.004f);
    EXPECT_EQ(bar.static_fBlood, "1%");
    // Hit points gone: the text stays at 1 % while the bar still runs down, 0 % at the end.
    bar.SetBlood(0, 0.3f);
    bar.UpdateBlood();
    for (int s = 0; s < 49; ++s) {
        step(clock, 1);
        EXPECT_EQ(bar.txtwolfBlood().text, "1%");
        EXPECT_GT(bar.f_aspirine, 0);
    }
    EXPECT_EQ(left, 0);
    step(clock, 1);
    EXPECT_EQ(bar.txtwolfBlood().text, "0%");
    EXPECT_TRUE(bar.emptied);
    EXPECT_FALSE(bar.node.visible);
    EXPECT_EQ(left, 1);
    step(clock, 10);
    EXPECT_EQ(left, 1);
}

} // namespace
} // namespace sl::test
