#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Particles.h"
#include "platform/Random.h"

#include <cmath>
#include <gtest/gtest.h>

namespace sl {
namespace {

const Burst kSparks{.pictures = {"Particle/spark/1", "Particle/star/0"}, .count = 6, .reach = 1, .life = 0.5};

// A burst throws its particles out from the point, taking its pictures in turn, and every one is gone
// once its life is over; the draws come from the source it was given and from nothing else.
TEST(Particles, ABurstFliesOutAndCleansUpAfterItself) {
    GameClock clock;
    Random presentation(5), untouched(5);
    Particles particles(clock.tweens(), presentation);
    Node parent;
    particles.burst(parent, {2, 3, 0}, kSparks);
    ASSERT_EQ(parent.children().size(), 6u);
    EXPECT_EQ(parent.children()[0]->picture, "Particle/spark/1");
    EXPECT_EQ(parent.children()[1]->picture, "Particle/star/0");
    EXPECT_EQ(particles.live(), 6u);
    EXPECT_NE(presentation.next(), untouched.next()) << "the burst drew from its source";

    clock.advanceSeconds(0.25);
    for (const auto& particle : parent.children()) {
        const float dx = particle->position.x - 2, dy = particle->position.y - 3;
        EXPECT_GT(std::sqrt(dx * dx + dy * dy), 0.2f) << "on its way out";
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), 1.01f);
    }
    clock.advanceSeconds(0.3);
    EXPECT_TRUE(parent.children().empty());
    EXPECT_EQ(particles.live(), 0u);
}

// A cap keeps a board-wide blast light, and particles whose parent goes first stop counting, so the
// cap never locks effects out for good.
TEST(Particles, TheCapHoldsAndParticlesGoneWithTheirParentStopCounting) {
    GameClock clock;
    Random presentation(1);
    Particles particles(clock.tweens(), presentation, 10);
    Node root;
    Node& first = root.createChild("first");
    particles.burst(first, {}, kSparks);
    particles.burst(first, {}, kSparks);
    EXPECT_EQ(first.children().size(), 10u);
    root.destroyChild(first);
    EXPECT_EQ(particles.live(), 0u);
    Node& second = root.createChild("second");
    particles.burst(second, {}, kSparks);
    EXPECT_EQ(second.children().size(), 6u);
    clock.advanceSeconds(1);
    EXPECT_TRUE(second.children().empty());
}

} // namespace
} // namespace sl
