/*
 * Throws short-lived child nodes from a point and leaves their whole motion to tweens. A burst
 * creates each node, draws its size, direction, reach and spin at random, then hands one tween to
 * the runner. That tween's completion callback removes the node and holds the token that counts
 * it, so the count shared by all bursts needs no per-frame update.
 */
#include "platform/Particles.h"

#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <cmath>
#include <numbers>

namespace sl {

namespace {

// Counts one particle for as long as its completion callback lives: the callback goes when the
// particle ends or when its node is destroyed with its parent first.
struct Flying {
    explicit Flying(std::shared_ptr<std::size_t> live) : live(std::move(live)) { ++*this->live; }
    ~Flying() { --*live; }
    Flying(const Flying&) = delete;
    Flying& operator=(const Flying&) = delete;
    std::shared_ptr<std::size_t> live;
};

} // namespace

Particles::Particles(TweenRunner& tweens, Random& presentation, std::size_t most)
    : tweens_(tweens), presentation_(presentation), most_(most), live_(std::make_shared<std::size_t>(0)) {}

Particles::~Particles() = default;

void Particles::burst(Node& parent, Vec3 at, const Burst& burst) {
    if (burst.pictures.empty())
        return;
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    // A life of 0.5 gives 0.325 flying out and 0.175 sinking and fading.
    const double flight = burst.life * 0.65, sink = burst.life - flight;
    // The live count rises with each token made below, so the cap can end a burst partway.
    for (int i = 0; i < burst.count && *live_ < most_; ++i) {
        Node& particle = parent.createChild("Particle");
        particle.picture = burst.pictures[static_cast<std::size_t>(i) % burst.pictures.size()];
        particle.position = at;
        particle.sortingOrder = burst.sortingOrder;
        const float size = burst.size * presentation_.range(0.7f, 1.15f);
        particle.scale = {size, size};
        // Spread evenly round the fan, each shaken a little, so a small burst still looks round.
        const float share = burst.count > 1 ? static_cast<float>(i) / static_cast<float>(burst.count) : 0.5f;
        // Dividing by the count keeps a full circle from doubling its first direction: with fan
        // 180 and 8 particles the angles run from -90 to 225 before the shake. A lone particle's
        // share of 0.5 points it straight up.
        const float angle =
            (90 - burst.fan + 2 * burst.fan * share + presentation_.range(-12.0f, 12.0f)) * kDegrees;
        const float reach = burst.reach * presentation_.range(0.5f, 1.0f);
        const Vec3 out{std::cos(angle) * reach, std::sin(angle) * reach, 0};
        const float spin = burst.spin * presentation_.range(-1.0f, 1.0f);
        tweens_.play(particle, Tween::of(TweenStep::moveBy(out, flight, Ease::OutQuad))
                                   .then(TweenStep::moveBy({0, -burst.fall, 0}, sink, Ease::InQuad))
                                   .at(0, TweenStep::rotateBy(spin, burst.life, Ease::Linear))
                                   .at(0, TweenStep::scaleTo(size / 3, burst.life, Ease::InQuad))
                                   .at(flight, TweenStep::fade(0, sink, Ease::Linear))
                                   .forShow()
                                   .onComplete([flying = std::make_shared<Flying>(live_), node = &particle] {
                                       (void)flying;
                                       // The raw pointer holds because a node destroyed earlier
                                       // ends its tweens without callbacks.
                                       node->parent()->destroyChild(*node);
                                   }));
    }
}

} // namespace sl
