// A ground layer hit by a removal on its cell.
#include "board/BarrierObj.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "data/DataManager.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

namespace {

// The layer's picture stays a moment after it leaves the grid, under its removal effect.
constexpr double kDeleteDelay = 0.03;
constexpr double kCrackTime = 0.2;
// The cookie tile, whose breaking the daily tasks count.
constexpr const char* kCookie = "CO1";

} // namespace

void BarrierObj::CheckRemove() {
    if (!kind->iseffect)
        return;
    if (!kind->sound.empty())
        scene_.sounds().play(kind->sound, 0);
    scene_.logic().removeObj(GameLogic::kGround, *this, barrier.Key);
    if (barrier.Key == kCookie)
        scene_.data().SetChallenge("killbg", 1);
    if (!kind->nextlevel.empty()) {
        // The layer cracks and shows its next level.
        scene_.tweens().play(node, Tween::of(TweenStep::punchScale({0.2f, 0.2f}, kCrackTime)));
        kind = &scene_.kinds().barrier(kind->nextlevel);
        barrier.Key = kind->key;
        barrier.Type = kind->type;
        node.picture = "Barrier/" + barrier.Key;
        // The next level is a new layer for the goals.
        isFly = false;
        return;
    }
    const int row = barrier.Position.r(), col = barrier.Position.c();
    GribSpawner& grib = scene_.grib();
    // The layer fades under its removal while it is kept the last moment.
    scene_.tweens().play(node, Tween::of(TweenStep::fade(0, kDeleteDelay, Ease::Linear)));
    scene_.remove().DeleteLater(grib.BarrierArray.take(row, col), kDeleteDelay);
    grib.CheckBuried(row, col);
}

} // namespace sl
