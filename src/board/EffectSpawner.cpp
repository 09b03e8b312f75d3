/*
 * Shows short-lived visuals over the board: portal clips, score bubbles and particle bursts,
 * placed by converting row and column to a layer position. Bubbles and bursts are handed on to
 * their own helpers, while each portal clip gets a node under the shared layer and an entry in
 * effects_. That entry lasts until its clip completes or the spawner is destroyed.
 */
#include "board/EffectSpawner.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/ScoreBubbles.h"
#include "platform/ClipPlayer.h"
#include "platform/Node.h"
#include "platform/Particles.h"
#include "platform/Random.h"

namespace sl {

EffectSpawner::EffectSpawner(BoardScene& scene, Node& layer)
    : scene_(scene), layer_(layer),
      bubbles_(std::make_unique<ScoreBubbles>(scene.level(), scene.sequenceRunner(), scene.tweens(), layer)),
      tips_(scene) {
    Random* presentation = scene.presentation();
    // A scene without a presentation generator gets one seeded with kOwnSeed, held in a member so
    // it outlives the constructor.
    if (presentation == nullptr) {
        ownPresentation_ = std::make_unique<Random>(kOwnSeed);
        presentation = ownPresentation_.get();
    }
    particles_ = std::make_unique<Particles>(scene.tweens(), *presentation, kMostParticles);
    instance = this;
}

EffectSpawner::~EffectSpawner() {
    for (Effect& effect : effects_) {
        // The nodes belong to the layer, which is not destroyed here, so each is removed by hand
        // once its player has let go of it.
        effect.player->attach(nullptr);
        layer_.destroyChild(*effect.node);
    }
    effects_.clear();
    bubbles_.reset();
    particles_.reset();
    // A spawner created later may have taken over instance; its registration must stay.
    if (instance == this)
        instance = nullptr;
}

void EffectSpawner::PlayDoorEffect(int row, int col, int kind) {
    play(row, col, "Portal", kind == kDoorIn ? "enter" : "exit");
}

void EffectSpawner::CreateScoreBubble(int row, int col, int iScore, int iCandyType) {
    bubbles_->CreateScoreBubble(row, col, iScore, iCandyType);
}

std::string EffectSpawner::ParticlePicture(const char* kind, int colourType) {
    // Colours outside 1 to 6 share picture 0: spark with 3 gives Particle/spark/3, with 7
    // Particle/spark/0.
    const int colour = colourType >= 1 && colourType <= 6 ? colourType : 0;
    return std::string("Particle/") + kind + "/" + std::to_string(colour);
}

void EffectSpawner::PieceBurst(int row, int col, int colourType) {
    Burst(GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col)),
          {.pictures = {ParticlePicture("spark", colourType)},
           .count = 4,
           .reach = 0.55f,
           .size = 0.8f,
           .life = 0.4,
           .fall = 0.15f});
}

void EffectSpawner::SpecialBurst(int row, int col, int colourType) {
    Burst(GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col)),
          {.pictures = {ParticlePicture("star", colourType), ParticlePicture("spark", 0)},
           .count = 10,
           .reach = 1.2f,
           .size = 0.9f,
           .life = 0.6,
           .fall = 0.3f,
           .spin = 360});
}

void EffectSpawner::Burst(Vec3 at, const struct Burst& burst) {
    particles_->burst(layer_, at, burst);
}

void EffectSpawner::play(int row, int col, const char* figure, const char* clip) {
    Effect& effect = effects_.emplace_back();
    effect.node = &layer_.createChild(figure);
    effect.node->position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    effect.player = std::make_unique<ClipPlayer>(scene_.clipRunner(), scene_.clipTable(), figure);
    effect.player->attach(effect.node);
    // The callback keeps this iterator until the clip ends, so effects_ must be a container whose
    // iterators survive other effects being added or erased.
    auto it = std::prev(effects_.end());
    ClipCallbacks callbacks;
    callbacks.onComplete = [this, it] {
        Node* node = it->node;
        it->player->attach(nullptr);
        // Taken out of the entry so that erasing it does not destroy the player, which goes last,
        // after its node.
        std::unique_ptr<ClipPlayer> done = std::move(it->player);
        effects_.erase(it);
        layer_.destroyChild(*node);
        done.reset();
    };
    effect.player->play(clip, ClipLoop::Once, std::move(callbacks));
}

} // namespace sl
