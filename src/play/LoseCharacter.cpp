/*
 * Puts a character under the goal counters' bar, loops a clip on it and runs a timed sequence of
 * particle bursts from the same node. Play builds all of it once, with node_ doubling as the mark
 * that it has run. The node belongs to the bar and is held here by a bare pointer, so the bar must
 * still exist when the destructor runs.
 */
#include "play/LoseCharacter.h"

#include "board/BoardScene.h"
#include "board/EffectSpawner.h"
#include "platform/ClipPlayer.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Particles.h"
#include "play/LevelGoals.h"
#include "play/LevelRun.h"

namespace sl {

namespace {

// Right of the goal counters, level with them (world units from the counters' bar).
constexpr Vec3 kBesideGoals{2.75f, 0.2f, -0.02f};
constexpr float kScale = 0.9f;

} // namespace

LoseCharacter::LoseCharacter(LevelRun& run) : run_(run), sequences_(run.clock().sequences()) {}

LoseCharacter::~LoseCharacter() {
    // The sequence bursts from node_ and the clip is attached to it, so both let go before the
    // node is destroyed.
    sequences_.stopAll();
    if (clip_)
        clip_->attach(nullptr);
    clip_.reset();
    if (node_ != nullptr && node_->parent() != nullptr)
        node_->parent()->destroyChild(*node_);
}

void LoseCharacter::Play() {
    if (node_ != nullptr)
        return;
    Node& bar = run_.goals().bar();
    node_ = &bar.createChild("LoseCharacter");
    node_->picture = "Character/panda";
    node_->position = kBesideGoals;
    node_->scale = {kScale, kScale};
    node_->sortingOrder = 5;
    clip_ = std::make_unique<ClipPlayer>(run_.board().clipRunner(), run_.board().clipTable(), "Girl");
    clip_->attach(node_);
    clip_->play("lose", ClipLoop::Forever);
    sequences_.start(tears());
}

Sequence LoseCharacter::tears() {
    // The bursts come at 0, 0.5 and so on to 2.5 s, and the sequence ends after 3 s while the clip
    // loops on.
    for (int i = 0; i < kTears; ++i) {
        // From under its eyes, falling past its cheeks.
        run_.board().effects().particles().burst(*node_, {0, 0.1f, 0},
                                                 {.pictures = {EffectSpawner::ParticlePicture("tear", 0)},
                                                  .count = 2,
                                                  .reach = 0.35f,
                                                  .size = 0.6f,
                                                  .life = 0.9,
                                                  .fall = 0.5f,
                                                  .spin = 20,
                                                  .fan = 100,
                                                  .sortingOrder = 1});
        co_await Wait{kTearBeat};
    }
}

} // namespace sl
