/*
 * Runs one-shot clips at board cells, each on its own child of the layer. A list entry owns the
 * player and the layer owns the node, so both teardown paths detach the player before destroying
 * its node. Score bubbles go through a separate helper.
 */
#include "board/EffectSpawner.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/ScoreBubbles.h"
#include "platform/ClipPlayer.h"
#include "platform/Node.h"

namespace sl {

EffectSpawner::EffectSpawner(BoardScene& scene, Node& layer)
    : scene_(scene), layer_(layer),
      bubbles_(std::make_unique<ScoreBubbles>(scene.level(), scene.sequenceRunner(), scene.tweens(), layer)),
      tips_(scene) {
    instance = this;
}

EffectSpawner::~EffectSpawner() {
    for (Effect& effect : effects_) {
        effect.player->attach(nullptr);
        layer_.destroyChild(*effect.node);
    }
    effects_.clear();
    bubbles_.reset();
    // A spawner built later has taken over the slot, so only the current holder clears it.
    if (instance == this)
        instance = nullptr;
}

void EffectSpawner::PlayDoorEffect(int row, int col, int kind) {
    play(row, col, "Portal", kind == kDoorIn ? "enter" : "exit");
}

void EffectSpawner::CreateScoreBubble(int row, int col, int iScore, int iCandyType) {
    bubbles_->CreateScoreBubble(row, col, iScore, iCandyType);
}

void EffectSpawner::play(int row, int col, const char* figure, const char* clip) {
    Effect& effect = effects_.emplace_back();
    effect.node = &layer_.createChild(figure);
    effect.node->position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    effect.player = std::make_unique<ClipPlayer>(scene_.clipRunner(), scene_.clipTable(), figure);
    effect.player->attach(effect.node);
    // List iterators survive other effects being added or erased, so the callback can keep this
    // one.
    auto it = std::prev(effects_.end());
    ClipCallbacks callbacks;
    callbacks.onComplete = [this, it] {
        Node* node = it->node;
        it->player->attach(nullptr);
        // Moved out so that erasing the entry leaves the player alive until the node is gone.
        std::unique_ptr<ClipPlayer> done = std::move(it->player);
        effects_.erase(it);
        layer_.destroyChild(*node);
        done.reset();
    };
    effect.player->play(clip, ClipLoop::Once, std::move(callbacks));
}

} // namespace sl
