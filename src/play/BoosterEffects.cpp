// The effect objects of the boosters and the spoon and cream, which act on one piece.
#include "play/BoosterEffects.h"

#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CalcScore.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/EffectSpawner.h"
#include "data/DataManager.h"
#include "platform/ClipPlayer.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

namespace {

// Above the pieces and their blasts, below the score bubbles.
constexpr int kEffectOrder = 160;
// The spoon is placed this far above the finger (the dropper and the spray lower, kToolRise).
constexpr float kSpoonRise = 1.0f;
// How long the particle pictures stay, in seconds, as passed to particle.
constexpr double kSpoonParticle = 1.0;
constexpr double kCreamParticle = 2.0;
constexpr float kCreamScale = 1.2f;

} // namespace

// Both flags belong to the caller and come in by reference. Spoon and Cream do not raise them;
// finish and creamChange lower them when an effect is over.
BoosterEffects::BoosterEffects(BoardScene& board, bool& bskill_spoon_Switch, bool& bSkillIng)
    : board_(board), layer_(board.root().createChild("Boosters")), switch_(bskill_spoon_Switch),
      running_(bSkillIng), sequences_(board.sequenceRunner()) {
    layer_.sortingOrder = kEffectOrder;
}

// The order matters: waiting sequences hold this object and raw node pointers, so they stop first.
// The players then let go of their nodes before the layer that owns those nodes is destroyed.
BoosterEffects::~BoosterEffects() {
    sequences_.stopAll();
    for (Played& played : playing_)
        played.player->attach(nullptr);
    playing_.clear();
    board_.root().destroyChild(layer_);
}

std::size_t BoosterEffects::playingCount() const {
    return playing_.size();
}

// Only sets up the node and its player, with the figure naming both the node and the player's
// clips. The caller starts the clip, because its callbacks need the node made here.
BoosterEffects::Played& BoosterEffects::play(const std::string& figure, const std::string& picture, Vec3 at) {
    Node& node = layer_.createChild(figure);
    node.picture = picture;
    node.position = at;
    Played& played = playing_.emplace_back();
    played.node = &node;
    played.player = std::make_unique<ClipPlayer>(board_.clipRunner(), board_.clipTable(), figure);
    played.player->attach(&node);
    return played;
}

// Takes away a node of the layer, whether or not a player runs on it. Figures made by play are
// found in playing_ and lose their player first; particles have no entry there and fall through to
// the parent check at the end.
void BoosterEffects::remove(Node* node) {
    for (auto it = playing_.begin(); it != playing_.end(); ++it) {
        if (it->node != node)
            continue;
        // The player may be the one calling: it is told its node goes, then dropped.
        it->player->attach(nullptr);
        playing_.erase(it);
        layer_.destroyChild(*node);
        return;
    }
    if (node && node->parent() == &layer_)
        layer_.destroyChild(*node);
}

// Shows a still picture at a cell and schedules its own removal. Nobody has to keep the returned
// node, which is gone once the seconds are over.
Node& BoosterEffects::particle(const std::string& picture, int row, int col, double seconds) {
    Node& node = layer_.createChild("Particle");
    node.picture = picture;
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    sequences_.start(removeLater(&node, seconds));
    return node;
}

Sequence BoosterEffects::removeLater(Node* node, double seconds) {
    co_await Wait{seconds};
    remove(node);
}

void BoosterEffects::finish() {
    switch_ = false;
    running_ = false;
}

// --- Spoon: the piece goes when the spoon strikes.

void BoosterEffects::Spoon(CandyObj& piece, Vec3 touch) {
    // The clip takes time and the piece may leave the board meanwhile, so the callbacks carry a
    // PieceRef that is looked up again at the strike, not the reference to the piece.
    const PieceRef target = piece.ref();
    Played& spoon = play("Spoon", "UI/icon/spoon", {touch.x, touch.y + kSpoonRise, kToolZ});
    Node* node = spoon.node;
    // Two separate moments: the clip's "use" event hits the piece and clears the flags, while the
    // end of the clip only removes the spoon's picture.
    ClipCallbacks callbacks;
    callbacks.onEvent = [this, target](const std::string& event) {
        if (event == "use")
            spoonUse(target);
    };
    callbacks.onComplete = [this, node] { remove(node); };
    spoon.player->play("use", ClipLoop::Once, std::move(callbacks));
}

// The use is counted and the sound played even when the piece has gone in the meantime. finish
// also runs either way, so a vanished target cannot leave the flags raised.
void BoosterEffects::spoonUse(PieceRef target) {
    board_.data().SetChallenge("useskill", 1);
    board_.sounds().play("item_spoon", 0);
    if (CandyObj* piece = board_.candies().Find(target)) {
        // The cell is read first because the particle and the score bubble need it, and the piece
        // should not be used after Destroy.
        const int row = piece->candy.Position.r(), col = piece->candy.Position.c();
        particle("Effect/burst/0", row, col, kSpoonParticle);
        board_.effects().CreateScoreBubble(row, col, board_.score().iCandyBase, piece->candy.CandyType);
        // A special fires as its removal runs.
        piece->Destroy();
    }
    finish();
}

// --- Cream: the piece becomes a random special when the spray has played.

SkillType BoosterEffects::CreamSkill(int r) {
    // The bounds are exclusive and tested in rising order: 24 gives H_SKILL, 25 and 49 give
    // V_SKILL, 50 and 79 give L_SKILL, and 80 or more gives T_SKILL.
    if (r < 25)
        return SkillType::H_SKILL;
    if (r < 50)
        return SkillType::V_SKILL;
    if (r < 80)
        return SkillType::L_SKILL;
    return SkillType::T_SKILL;
}

// Unlike the spoon, nothing happens to the piece while the clip plays; its end starts creamChange.
void BoosterEffects::Cream(CandyObj& piece, Vec3 touch) {
    const PieceRef target = piece.ref();
    board_.sounds().play("item_spray", 0);
    Played& spray = play("Cream", "UI/icon/cream", {touch.x, touch.y + kToolRise, kToolZ});
    Node* node = spray.node;
    ClipCallbacks callbacks;
    callbacks.onComplete = [this, node, target] {
        remove(node);
        sequences_.start(creamChange(target));
    };
    spray.player->play("use", ClipLoop::Once, std::move(callbacks));
}

Sequence BoosterEffects::creamChange(PieceRef target) {
    // If the piece is gone, the particle, the random draw and the change are all skipped, but the
    // flags below are still cleared in the same order.
    if (CandyObj* piece = board_.candies().Find(target)) {
        const int row = piece->candy.Position.r(), col = piece->candy.Position.c();
        particle("Effect/cream/0", row, col, kCreamParticle);
        piece->ChangeToSkill(CreamSkill(board_.rules().range(1, 100)), true, false, false);
        // The piece swells to 1.2 times its size and shrinks back to 1, each half taking
        // kCreamGrow, so it ends at normal scale.
        board_.tweens().play(piece->node,
                             Tween::of(TweenStep::scaleTo(kCreamScale, kCreamGrow, Ease::OutQuad))
                                 .then(TweenStep::scaleTo(1.0f, kCreamGrow, Ease::InQuad)));
    }
    // The two flags part here: switch_ drops at once, while running_ stays up for kCreamRunning
    // more seconds. That is why this does not call finish, which clears both together.
    switch_ = false;
    co_await Wait{kCreamRunning};
    running_ = false;
}

} // namespace sl
