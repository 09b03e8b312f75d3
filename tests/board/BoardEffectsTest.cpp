// The particles the board throws as pieces go and specials fire, and that they never touch the game.
#include "SpecialHelpers.h"
#include "board/EffectSpawner.h"
#include "platform/Node.h"
#include "platform/Particles.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace sl::test {
namespace {

std::set<std::string> particlePictures(BoardFixture& f) {
    std::set<std::string> pictures;
    for (const auto& child : f.board().effects().layer().children())
        if (child->name() == "Particle")
            pictures.insert(child->picture);
    return pictures;
}

// Runs frames until the board's particles show, at most two seconds; what they showed.
std::set<std::string> firstParticles(BoardFixture& f) {
    for (int frame = 0; frame < 120; ++frame) {
        f.frames(1);
        if (auto shown = particlePictures(f); !shown.empty())
            return shown;
    }
    return {};
}

TEST(BoardEffects, APieceThatGoesThrowsSparksOfItsColourAndAFiredSpecialThrowsStars) {
    BoardFixture plain;
    written(plain, "C D B\nB A C\nA C A");
    plain.start();
    ASSERT_TRUE(plain.swap(1, 1, MoveType::DOWN));
    EXPECT_EQ(firstParticles(plain), (std::set<std::string>{"Particle/spark/1"})) << "red sparks for red A";

    BoardFixture special;
    written(special, "B C A/2 D C");
    special.candies().CandyAt(0, 2)->Destroy();
    std::set<std::string> shown;
    for (int frame = 0; frame < 120 && !shown.contains("Particle/star/1"); ++frame) {
        special.frames(1);
        shown.merge(particlePictures(special));
    }
    EXPECT_TRUE(shown.contains("Particle/star/1")) << "the striped A going off";
    ASSERT_TRUE(special.settle());
    special.seconds(1);
    EXPECT_EQ(special.board().effects().particles().live(), 0u) << "every particle ends";
}

// The same swap on the same seed leaves the same board and score whatever the effects drew: they
// take their chances from the presentation source alone.
TEST(BoardEffects, EffectsNeverShiftTheGame) {
    auto play = [](std::uint64_t presentationSeed) {
        BoardFixture f;
        f.randoms.presentation.reseed(presentationSeed);
        written(f, "C D B C\nB A C B\nA C A A");
        f.start();
        EXPECT_TRUE(f.swap(1, 1, MoveType::DOWN));
        EXPECT_TRUE(f.settle());
        return f.text() + " " + std::to_string(f.level.LevelScore);
    };
    EXPECT_EQ(play(1), play(999));
}

} // namespace
} // namespace sl::test
