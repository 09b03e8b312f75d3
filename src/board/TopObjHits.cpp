// The hits a top layer takes from removals on and next to its cell and from blasts passing it, the
// levels it loses and when it leaves the board; and the fleas' jump at the end of a move.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/GameLogic.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "platform/ClipTable.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

namespace {

// A broken lock and an opened cage stay this long before they leave the cell.
constexpr double kLockBreak = 1.0;
constexpr double kCageOpen = 0.8;
// A big flea splits this long after its hit.
constexpr double kSplitTime = 0.3;
// The picture of a top that left at once fades for this long.
constexpr double kFadeTime = 0.3;
constexpr const char* kFleaFigure = "Flea";
constexpr const char* kRemoveClip = "remove";

} // namespace

void TopObj::ChangeKey(const std::string& key) {
    top.Key = key;
    BoardChanges::note();
    kind = &scene_.kinds().top(key);
    node.picture = "Top/" + key;
    scene_.tweens().play(node, Tween::of(TweenStep::punchScale({0.15f, 0.15f}, 0.25)));
}

void TopObj::Leave(double delay) {
    isRemove = true;
    scene_.logic().removeObj(GameLogic::kTop, *this, top.Key);
    TopSpawner& tops = scene_.tops();
    if (delay > 0) {
        // It keeps its cell while its removal plays, and the board is not at rest until it has gone
        // (the piece under it may line up then).
        isDrop = true;
        scene_.tweens().play(node, Tween::of(TweenStep::fade(0, delay, Ease::InQuad)));
        tops.RemoveTopLater(*this, delay);
        return;
    }
    scene_.tweens().play(node, Tween::of(TweenStep::fade(0, kFadeTime, Ease::Linear)));
    tops.RemoveTopNow(*this, kFadeTime);
}

void TopObj::Split() {
    isRemove = true;
    jumplock = true;
    isDrop = true;
    scene_.logic().removeObj(GameLogic::kTop, *this, top.Key);
    scene_.tops().SplitLater(*this, kSplitTime);
}

namespace {

// A flea caught by a removal: it plays its removal and goes when that has played.
double fleaRemoval(const BoardScene& scene, Node& node) {
    const Clip* clip = scene.clipTable().find(kFleaFigure, kRemoveClip);
    node.clip = std::string(kFleaFigure) + "/" + kRemoveClip;
    node.clipProgress = 0;
    return clip ? clip->length : kFadeTime;
}

} // namespace

void TopObj::TakeHit() {
    const std::string key = top.Key;
    if (!kind->sound.empty())
        scene_.sounds().play(kind->sound, 0);
    if (key == "T") {
        scene_.data().SetChallenge("killtz", 1);
        scene_.sounds().play("flea_jump_to_remove", 0);
        Leave(fleaRemoval(scene_, node));
    } else if (key == "T2") {
        Split();
    } else if (key == "Z") {
        Leave(kLockBreak);
    } else if (key == "X1") {
        Leave(kCageOpen);
    } else if (key == "X2") {
        ChangeKey("X1");
    } else if (key == "bgdj3") {
        ChangeKey("bgdj2");
    } else if (key == "bgdj2") {
        ChangeKey("bgdj1");
    } else {
        // Chained tops, and any top collected for the goals, go at once.
        Leave(0);
    }
    // One hit per detection pass.
    xzlock = true;
}

bool TopObj::CheckRemove() {
    if (LockTop || isRemove || xzlock || jumplock || isJump || !kind->iseffect)
        return false;
    TakeHit();
    return true;
}

void TopObj::CheckByGroundRemove() {
    if (!kind->isground || LockTop || isRemove || xzlock || jumplock || isJump)
        return;
    const std::string& key = top.Key;
    if (key != "T" && key != "T2" && key != "X1" && key != "X2" && key != "bgdj1")
        return; // the other tops do not take a hit from next door
    TakeHit();
}

void TopObj::RemoveTopBySuo() {
    if (isRemove || !isChained(top.Key))
        return;
    if (!kind->sound.empty())
        scene_.sounds().play(kind->sound, 0);
    if (top.Key == "bgdj1")
        Leave(0);
    else if (top.Key == "bgdj2")
        ChangeKey("bgdj1");
    else
        ChangeKey("bgdj2");
}

bool TopObj::jump() {
    if (!isFlea(top.Key) || isRemove || isJump || jumplock)
        return false;
    if (noJump) {
        noJump = false;
        return false;
    }
    TopSpawner& tops = scene_.tops();
    const std::vector<TopSpawner::CellRef> free = tops.FleaTargets(top.Position.r(), top.Position.c());
    if (free.empty())
        return false;
    const TopSpawner::CellRef to =
        free[static_cast<std::size_t>(scene_.rules().range(0, static_cast<int>(free.size())))];
    scene_.sounds().play("flea_jump_to_candy", 0);
    tops.MoveTop(*this, to.row, to.col);
    return true;
}

} // namespace sl
